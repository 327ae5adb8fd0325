/*
 * Turns a unit's formula records into practice tasks, rebuilds a formula record from a pupil's
 * grid clicks, and grades it exactly against the task's Working. BuildTasks keeps records whose
 * working is Ok and, for graph tasks, that some click mode enters. Check runs AnswerRecord, then
 * FindMistake, then FeedbackText. PracticeSession moves a cursor through the tasks, keeping one
 * TaskResult and one settled flag per task; Settle is the only place that records seconds, and it
 * does so at most once per task. ResultsCsv and ResultsFileName format a run for the teacher.
 */
#include "core/practice.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/formula_text.h"

namespace kaznel {

namespace {

// UTF-8 byte-order mark, written ahead of the CSV header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

float ToFloat(int value) { return static_cast<float>(value); }

struct Bounds {
  float low;
  float high;
};

// Returns the two bounds in ascending order, whichever field the click order put each one in.
Bounds OrderedBounds(const FormulaRecord& record) {
  return record.DomainLow > record.DomainHigh ? Bounds{record.DomainHigh, record.DomainLow}
                                              : Bounds{record.DomainLow, record.DomainHigh};
}

// The pupil's domain from the domain clicks of ModeChuou or ModeHanbun, in the same terms as
// a Working's domain.
struct AnswerDomain {
  DomainKind kind;
  Fraction low;
  Fraction high;
};

// A record with neither bound falls through to UpToHigh. FindMistake only calls this for ModeChuou
// and ModeHanbun answers, and AnswerRecord gives those at least one bound.
AnswerDomain DomainOf(const FormulaRecord& answer) {
  const Bounds b = OrderedBounds(answer);
  const bool hasLow = b.low != kNoLowerBound;
  const bool hasHigh = b.high != kNoUpperBound;
  if (hasLow && hasHigh) return {DomainKind::Closed, StoredValue(b.low), StoredValue(b.high)};
  if (hasLow) return {DomainKind::FromLow, StoredValue(b.low), Fraction()};
  return {DomainKind::UpToHigh, Fraction(), StoredValue(b.high)};
}

// Inclusive at both ends: 4 against 3 gives d = 1 and counts as near; 5 against 3 gives d = 2 and
// does not.
bool WithinOne(Fraction x, Fraction y) {
  const Fraction d = x - y;
  return Fraction(-1) <= d && d <= Fraction(1);
}

// The kind must match first; then only the ends that kind has are compared. For a task -2≦x≦3, the
// answer -1≦x≦3 gives DomainEndOffByOne, and -1≦x≦5 gives WrongDomain.
Mistake DomainMistake(const Working& task, const AnswerDomain& answer) {
  if (answer.kind != task.domain) return Mistake::WrongDomain;
  const bool lowMatters = answer.kind != DomainKind::UpToHigh;
  const bool highMatters = answer.kind != DomainKind::FromLow;
  const bool lowRight = !lowMatters || answer.low == task.domainLow;
  const bool highRight = !highMatters || answer.high == task.domainHigh;
  if (lowRight && highRight) return Mistake::None;
  const bool lowNear = !lowMatters || WithinOne(answer.low, task.domainLow);
  const bool highNear = !highMatters || WithinOne(answer.high, task.domainHigh);
  return lowNear && highNear ? Mistake::DomainEndOffByOne : Mistake::WrongDomain;
}

// Only ModeChouten clicks a vertex. The other modes give the origin, and ModeForRecord picks those
// modes only for tasks whose vertex is at the origin.
Mistake FindMistake(const PracticeTask& task, const FormulaRecord& answer) {
  const Working& w = task.working;
  if (task.mode == Mode::ModeChouten) {
    const Fraction vx = StoredValue(answer.VertexX);
    const Fraction vy = StoredValue(answer.VertexY);
    // For a task vertex (2,3), a click at (-2,3) gives SignOfP and a click at (3,2) gives
    // SwappedPQ. When p is 0, or p equals q, these cases are already the right vertex.
    if (!(vx == w.p && vy == w.q)) {
      if (vx == -w.p && vy == w.q) return Mistake::SignOfP;
      if (vx == w.q && vy == w.p) return Mistake::SwappedPQ;
      return Mistake::WrongVertex;
    }
  }
  if (!IsValid(answer)) return Mistake::NoCurve;
  // The vertex is the task's by now, so the point alone decides a.
  const Fraction dx = StoredValue(answer.PointX) - w.p;
  // For the task y=2(x-1)^2+3 and the point (3,11): dx = 2 and a = 8/4 = 2, which matches. The
  // point (3,-5) gives a = -2, so SignOfA.
  const Fraction a = (StoredValue(answer.PointY) - w.q) / (dx * dx);
  if (a != w.a) return a == -w.a ? Mistake::SignOfA : Mistake::PointOffCurve;

  // A reading task ends here: its point only has to lie in the formula's own domain.
  switch (task.kind) {
    case TaskKind::Reading:
      return InDomain(w, StoredValue(answer.PointX)) ? Mistake::None : Mistake::PointOutsideDomain;
    case TaskKind::Graph:
      break;
  }
  // ModeZeniki and ModeChouten cover the whole domain, so a matching a already settles a graph
  // task.
  switch (task.mode) {
    case Mode::ModeZeniki:
    case Mode::ModeChouten:
      return Mistake::None;
    case Mode::ModeChuou:
    case Mode::ModeHanbun:
      break;
  }
  // This happens when both ModeChuou domain clicks share an x, or when the ModeHanbun side click
  // lands on the bound's x.
  if (answer.DomainLow == answer.DomainHigh) return Mistake::NoDomain;
  return DomainMistake(w, DomainOf(answer));
}

// A CSV field a spreadsheet shows as written: a leading = + - @, tab or CR would make it a
// formula (or start one), so an apostrophe goes first; then it is quoted where it must be.
std::string CsvField(std::string_view field) {
  // The apostrophe goes in before the quoting check: "-3" becomes '-3, and a,b becomes "a,b" with
  // quotes.
  std::string text;
  if (!field.empty() &&
      std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
    text = "'";
  }
  text += field;
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A number of at least `width` digits, zeros in front.
std::string Padded(int value, int width) {
  // With value 9 and width 2 the result is 09; with 2026 and width 4 it is unchanged.
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

// The date as year, month and day with `separator` between them.
std::string DateText(const LocalDateTime& t, std::string_view separator) {
  const std::string sep(separator);
  return Padded(t.year, 4) + sep + Padded(t.month, 2) + sep + Padded(t.day, 2);
}

// A name's characters that no file name may hold (on any system a teacher collects on)
// replaced by _.
std::string FileNamePart(std::string_view name) {
  std::string part(name);
  for (char& c : part) {
    // Unsigned, so bytes of multi-byte UTF-8 characters (0x80 and up) are kept; as signed char
    // they would be negative and pass the < 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  return part;
}

}  // namespace

std::optional<Mode> ModeForRecord(const FormulaRecord& record) {
  const Bounds b = OrderedBounds(record);
  const bool hasLow = b.low != kNoLowerBound;
  const bool hasHigh = b.high != kNoUpperBound;
  const bool origin = record.VertexX == 0.0f && record.VertexY == 0.0f;
  // With no bounds, only the vertex decides the mode; a vertex off the origin with any bound gets
  // no mode.
  if (!hasLow && !hasHigh) return origin ? Mode::ModeZeniki : Mode::ModeChouten;
  if (!origin) return std::nullopt;
  return hasLow && hasHigh ? Mode::ModeChuou : Mode::ModeHanbun;
}

int ClicksFor(Mode mode) {
  switch (mode) {
    case Mode::ModeZeniki:
      return 1;
    case Mode::ModeChouten:
      return 2;
    case Mode::ModeChuou:
    case Mode::ModeHanbun:
      return 3;
  }
  // Reached only for a Mode value outside the enumerators.
  return 1;
}

std::string AnswerPromptWord(Mode mode, int clicksTaken) {
  switch (mode) {
    case Mode::ModeChouten:
      // ModeChouten asks for the vertex first. The other modes start with the passing point,
      // matching the click order in AnswerRecord.
      return clicksTaken == 0 ? "頂点" : "通過点";
    case Mode::ModeZeniki:
      return "通過点";
    case Mode::ModeChuou:
      return clicksTaken == 0 ? "通過点" : "変域";
    case Mode::ModeHanbun:
      return clicksTaken == 0 ? "通過点" : clicksTaken == 1 ? "変域" : "向き";
  }
  return "通過点";
}

std::vector<PracticeTask> BuildTasks(const std::vector<FormulaRecord>& records, TaskKind kind,
                                     TaskOrder order, RandomSource& random) {
  std::vector<PracticeTask> tasks;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Working working = BuildWorking(records[i]);
    if (working.status != WorkingStatus::Ok) continue;
    // Reading tasks are always ModeChouten: the pupil clicks the vertex, then a point, whatever
    // the formula's domain.
    std::optional<Mode> mode = Mode::ModeChouten;
    switch (kind) {
      case TaskKind::Graph:
        mode = ModeForRecord(records[i]);
        break;
      case TaskKind::Reading:
        break;
    }
    if (!mode) continue;
    // number is the record's index plus 1, so skipped records leave gaps and shuffling keeps each
    // task's unit number.
    tasks.push_back({static_cast<int>(i) + 1, kind, *mode, records[i], std::move(working)});
  }
  switch (order) {
    case TaskOrder::AsInUnit:
      break;
    case TaskOrder::Shuffled:
      // Fisher-Yates from the last place down to the second. Three tasks draw twice, with bounds 3
      // then 2; zero or one task draws nothing.
      for (std::size_t i = tasks.size(); i > 1; --i) {
        const int j = random.UniformBelow(static_cast<int>(i));
        std::swap(tasks[i - 1], tasks[static_cast<std::size_t>(j)]);
      }
      break;
  }
  return tasks;
}

std::optional<FormulaRecord> AnswerRecord(Mode mode, std::span<const GridPoint> clicks) {
  // This check comes before any clicks[] index, so short spans are never read past their end.
  if (static_cast<int>(clicks.size()) != ClicksFor(mode)) return std::nullopt;
  // The ModeZeniki answer: vertex at the origin, point from click 0, no bounds. ModeChuou and
  // ModeHanbun amend it below.
  FormulaRecord r{0.0f,          0.0f,         ToFloat(clicks[0].x), ToFloat(clicks[0].y),
                  kNoLowerBound, kNoUpperBound};
  switch (mode) {
    case Mode::ModeZeniki:
      break;
    case Mode::ModeChouten:
      r = {ToFloat(clicks[0].x), ToFloat(clicks[0].y), ToFloat(clicks[1].x),
           ToFloat(clicks[1].y), kNoLowerBound,        kNoUpperBound};
      break;
    case Mode::ModeChuou:
      r.DomainLow = ToFloat(clicks[1].x);
      r.DomainHigh = ToFloat(clicks[2].x);
      break;
    case Mode::ModeHanbun:
      // With the bound at x=2, a side click at x=-1 gives x≦2, and a side click at x=5 gives x≧2.
      if (clicks[2].x < clicks[1].x) {
        r.DomainHigh = ToFloat(clicks[1].x);
      } else if (clicks[2].x > clicks[1].x) {
        r.DomainLow = ToFloat(clicks[1].x);
      } else {
        // No side: kept as equal bounds, which the checker reports as no domain.
        r.DomainLow = r.DomainHigh = ToFloat(clicks[1].x);
      }
      break;
  }
  return r;
}

std::string FeedbackText(Mistake mistake) {
  switch (mistake) {
    case Mistake::None:
      return "正解";
    case Mistake::Incomplete:
      return "クリックが足りません。";
    case Mistake::SignOfP:
      return "頂点のx座標の符号が逆です。y=a(x-p)^2+q の頂点は(p,q)です。";
    case Mistake::SwappedPQ:
      return "頂点のx座標とy座標が入れかわっています。";
    case Mistake::WrongVertex:
      return "頂点の位置がちがいます。";
    case Mistake::NoCurve:
      return "その点では線が引けません。頂点と同じたての線や横の線の上にない点をクリックしましょう"
             "。";
    case Mistake::SignOfA:
      return "グラフの向きが逆です。aの符号をたしかめましょう。";
    case Mistake::PointOffCurve:
      return "クリックした点はグラフの上にありません。";
    case Mistake::PointOutsideDomain:
      return "クリックした点は変域の外にあります。";
    case Mistake::NoDomain:
      return "変域が決まりません。変域は両はしを別の点でクリックしましょう。";
    case Mistake::DomainEndOffByOne:
      return "変域のはしが1つずれています。";
    case Mistake::WrongDomain:
      return "変域がちがいます。";
  }
  return {};
}

Verdict Check(const PracticeTask& task, std::span<const GridPoint> clicks) {
  const std::optional<FormulaRecord> answer = AnswerRecord(task.mode, clicks);
  Verdict verdict;
  // With a wrong click count there is no record, so answeredFormula stays empty.
  verdict.mistake = answer ? FindMistake(task, *answer) : Mistake::Incomplete;
  verdict.right = verdict.mistake == Mistake::None;
  verdict.feedback = FeedbackText(verdict.mistake);
  if (answer) verdict.answeredFormula = BuildFormulaText(*answer);
  return verdict;
}

// Members are initialised in declaration order, and tasks_ comes before results_ and settled_, so
// both are sized from the moved-in list.
PracticeSession::PracticeSession(std::string pupilName, std::vector<PracticeTask> tasks, double now)
    : pupilName_(std::move(pupilName)),
      tasks_(std::move(tasks)),
      results_(tasks_.size()),
      settled_(tasks_.size(), false),
      shownAt_(now) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    results_[i].number = tasks_[i].number;
    results_[i].formula = tasks_[i].working.formula;
  }
  if (!results_.empty()) results_[0].reached = true;
}

// The Finished() guard keeps settled_ from being indexed past its end.
bool PracticeSession::Settled() const { return !Finished() && settled_[current_]; }

void PracticeSession::Settle(double now) {
  // A second Settle keeps the first time; a clock reading earlier than shownAt_ counts as 0
  // seconds.
  if (Finished() || settled_[current_]) return;
  settled_[current_] = true;
  results_[current_].seconds = std::max(0.0, now - shownAt_);
}

Verdict PracticeSession::Submit(std::span<const GridPoint> clicks, double now) {
  if (Finished()) return {false, Mistake::Incomplete, FeedbackText(Mistake::Incomplete), ""};
  Verdict verdict = Check(Current(), clicks);
  // Settled tasks and incomplete clicks are still graded for feedback, but tries and
  // answeredFormula stay untouched.
  if (settled_[current_] || verdict.mistake == Mistake::Incomplete) return verdict;
  TaskResult& result = results_[current_];
  ++result.tries;
  result.answeredFormula = verdict.answeredFormula;
  if (verdict.right) {
    result.right = true;
    // Only the first right answer reaches here; later answers return early above.
    Settle(now);
  }
  return verdict;
}

// Requires !Finished(), because Current() indexes tasks_ directly. The task is settled without
// setting right, so the time runs to the reveal.
const Working& PracticeSession::RevealAnswer(double now) {
  Settle(now);
  return Current().working;
}

// Leaving an untried task settles it with tries 0, which the CSV marks 未.
void PracticeSession::Next(double now) {
  if (Finished()) return;
  Settle(now);
  ++current_;
  shownAt_ = now;
  if (!Finished()) results_[current_].reached = true;
}

int PracticeSession::RightCount() const {
  return static_cast<int>(
      std::count_if(results_.begin(), results_.end(), [](const TaskResult& r) { return r.right; }));
}

std::string PracticeSession::SummaryText() const {
  // The divisor counts every task, including those never reached.
  return "正解数 " + std::to_string(RightCount()) + "/問題数 " + std::to_string(results_.size());
}

std::string ResultsCsv(const PracticeRun& run, const std::vector<TaskResult>& results) {
  std::string csv(kByteOrderMark);
  csv += "名前,単元,日時,番号,問題,答えた式,正誤,回数,秒\r\n";
  const LocalDateTime& t = run.started;
  const std::string dateTime =
      DateText(t, "-") + " " + Padded(t.hour, 2) + ":" + Padded(t.minute, 2);
  // The lead is the same for every row, so it is built once. The date-time holds only digits, "-",
  // ":" and a space, so it skips CsvField.
  const std::string lead =
      CsvField(run.pupilName) + "," + CsvField(run.unitTitle) + "," + dateTime + ",";
  for (const TaskResult& r : results) {
    // A task shown and left, or never shown, says nothing of what the pupil knows.
    const char* mark = r.tries == 0 ? "未" : r.right ? "正" : "誤";
    csv += lead + std::to_string(r.number) + "," + CsvField(r.formula) + "," +
           CsvField(r.answeredFormula) + "," + mark + "," + std::to_string(r.tries) + "," +
           std::to_string(std::llround(r.seconds)) + "\r\n";
  }
  return csv;
}

std::string ResultsFileName(const PracticeRun& run) {
  std::string name = "練習結果_" + std::to_string(run.unitNumber) + "_";
  // For example, a pupil named a/b becomes a_b in the file name; the date follows as yyyymmdd with
  // no separator.
  if (!run.pupilName.empty()) name += FileNamePart(run.pupilName) + "_";
  return name + DateText(run.started, "") + ".csv";
}

}  // namespace kaznel
