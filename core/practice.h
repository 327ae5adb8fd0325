#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/formula_record.h"
#include "core/shared_state.h"
#include "core/working.h"

namespace kaznel {

// A grid point the pupil clicked (whole coordinates, -10..10 on the grid).
struct GridPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// A source of uniform random integers, injected so that a shuffled order can be repeated.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer drawn uniformly from 0..bound-1; bound is at least 1.
  virtual int UniformBelow(int bound) = 0;
};

enum class TaskKind {
  // The curve is drawn without its formula; the pupil answers with the clicks of the task's
  // mode, as if entering the formula.
  Graph,
  // The formula is shown; the pupil clicks its vertex, then one point of its graph.
  Reading,
};

enum class TaskOrder { AsInUnit, Shuffled };

// One practice task. `working` is the working of `record` (always WorkingStatus::Ok), shown
// with a right answer or when the pupil asks for the answer.
struct PracticeTask {
  int number = 0;  // 1-based position of the formula in the unit
  TaskKind kind = TaskKind::Graph;
  Mode mode = Mode::ModeZeniki;  // the clicks the answer takes
  FormulaRecord record;
  Working working;
};

// The click mode in which a record is entered: ModeZeniki for a vertex at the origin over the
// whole domain, ModeChuou for a closed domain, ModeHanbun for a half-line, ModeChouten for a
// vertex elsewhere over the whole domain; none for a vertex off the origin with a domain.
std::optional<Mode> ModeForRecord(const FormulaRecord& record);

// The number of clicks an answer takes: 1 ModeZeniki, 2 ModeChouten, 3 ModeChuou/ModeHanbun.
int ClicksFor(Mode mode);

// The word for the prompt before click number `clicksTaken` + 1 of an answer in `mode`:
// "頂点", "通過点", "変域", or "向き" for the side of a half-line.
std::string AnswerPromptWord(Mode mode, int clicksTaken);

// The tasks of a unit, one per record that `kind` can ask, numbered by their place in
// `records`, in that order or shuffled with `random` (Fisher-Yates, one draw per place from
// the last to the second). Left out: records without an exact working (no curve, or values
// the text cannot carry), and for Graph tasks records that no click mode enters.
std::vector<PracticeTask> BuildTasks(const std::vector<FormulaRecord>& records, TaskKind kind,
                                     TaskOrder order, RandomSource& random);

// The record that the clicks make in `mode`, as the click sequencer makes it: ModeZeniki the
// point; ModeChouten the vertex, then the point; ModeChuou the point, then the two bounds in
// the order clicked; ModeHanbun the point, the bound, then a click left of the bound for x≦
// or right of it for x≧. None when the number of clicks is not ClicksFor(mode). The record
// may be invalid, or have equal bounds, where the sequencer would have refused a click.
std::optional<FormulaRecord> AnswerRecord(Mode mode, std::span<const GridPoint> clicks);

// What is wrong with an answer, the first that applies in this order.
enum class Mistake {
  None,
  Incomplete,          // not the number of clicks the mode takes
  SignOfP,             // the vertex clicked at (-p, q)
  SwappedPQ,           // the vertex clicked at (q, p)
  WrongVertex,         // any other wrong vertex
  NoCurve,             // the point on the vertex's row or column
  SignOfA,             // the point on the mirrored curve: a for -a
  PointOffCurve,       // the point on neither curve
  PointOutsideDomain,  // reading task: on the curve but outside the formula's domain
  NoDomain,            // both domain clicks at the same x
  DomainEndOffByOne,   // the domain's kind right, each end at most 1 away
  WrongDomain,         // any other wrong domain
};

struct Verdict {
  bool right = false;
  Mistake mistake = Mistake::Incomplete;
  std::string feedback;         // the text for lblFeedback
  std::string answeredFormula;  // the formula text of the answer; empty when it is no curve
};

// The feedback text for lblFeedback: "正解" for Mistake::None, a sentence naming the mistake
// for every other kind.
std::string FeedbackText(Mistake mistake);

// Checks the clicks against the task with exact fractions. A graph task is right when the
// clicks enter the same curve and domain, by any point of the curve; a reading task when the
// vertex is the formula's and the point lies on its graph (within its domain).
Verdict Check(const PracticeTask& task, std::span<const GridPoint> clicks);

// The outcome of one task for the summary and the teacher's file.
struct TaskResult {
  int number = 0;
  std::string formula;          // the task's formula text
  std::string answeredFormula;  // the pupil's last answer
  bool reached = false;         // the task was shown
  bool right = false;           // answered right before asking for the answer
  int tries = 0;                // answers checked, incomplete ones not counted; 0: never tried
  double seconds = 0.0;         // from showing the task until it was settled
};

// One pupil's run through a task list. Time is given by the caller in seconds on any steady
// clock; nothing here reads a clock.
class PracticeSession {
 public:
  // Shows the first task at `now`. An empty list is finished at once.
  PracticeSession(std::string pupilName, std::vector<PracticeTask> tasks, double now);

  bool Finished() const { return current_ >= tasks_.size(); }
  // The task on show. Precondition: !Finished().
  const PracticeTask& Current() const { return tasks_[current_]; }
  // True once the task on show is answered right or its answer was asked for.
  bool Settled() const;

  // Checks an answer to the task on show. Counts a try unless it is incomplete; the first
  // right answer settles the task with the seconds since it was shown. Answers to a settled
  // task are checked but change nothing; after the last task every answer is incomplete.
  Verdict Submit(std::span<const GridPoint> clicks, double now);
  // The pupil asks for the answer: settles the task on show as not right (a task already
  // answered right stays right) and returns the working to show.
  const Working& RevealAnswer(double now);
  // Shows the next task; the one on show is settled first as by RevealAnswer.
  void Next(double now);

  const std::string& PupilName() const { return pupilName_; }
  const std::vector<TaskResult>& Results() const { return results_; }
  int RightCount() const;
  // "正解数 3/問題数 5": right answers over all tasks of the list.
  std::string SummaryText() const;

 private:
  void Settle(double now);

  std::string pupilName_;
  std::vector<PracticeTask> tasks_;
  std::vector<TaskResult> results_;
  std::vector<bool> settled_;
  std::size_t current_ = 0;
  double shownAt_ = 0.0;
};

// A date and time to the minute on the local wall clock.
struct LocalDateTime {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// What tells one pupil's results apart from the others a teacher collects.
struct PracticeRun {
  std::string pupilName;
  int unitNumber = 0;     // the unit's 1-based place in the unit list
  std::string unitTitle;  // the unit's title as the unit list shows it
  LocalDateTime started;  // when practice began
};

// The results as a CSV file for the teacher: UTF-8 with a byte-order mark (so that Japanese
// Excel reads it as UTF-8), lines ending CR LF, the header
// 名前,単元,日時,番号,問題,答えた式,正誤,回数,秒 and one row per task. 単元 is the unit's
// title, not its number: a teacher who merges a class's files reads each row without the unit
// list at hand, and the number, which sorts the files, is in their names. 日時 is the start as
// "2026-12-14 09:05"; 正誤 is 正, 誤, or 未 for a task never tried (shown without an answer, or
// never shown); seconds are rounded to whole seconds. A text field starting with = + - @, a tab or
// a CR gets a leading apostrophe so that a spreadsheet shows it rather than computing it; fields
// holding a comma, a quote or a line break are quoted, quotes doubled.
std::string ResultsCsv(const PracticeRun& run, const std::vector<TaskResult>& results);

// The name to save the results under: 練習結果_<unit number>_<pupil name>_<yyyymmdd>.csv, so
// that the files of a class differ and sort by unit. Characters no file name may hold
// (/ \ : * ? " < > | and control characters) become _; an empty name leaves its part out.
std::string ResultsFileName(const PracticeRun& run);

}  // namespace kaznel
