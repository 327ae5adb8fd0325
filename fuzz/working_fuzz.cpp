// The exact arithmetic, the working and the practice checker. Fraction arithmetic undoes
// itself wherever it is defined; a working adds up (its a through its point gives its y) and
// its extremes are values of the curve inside the domain; an answer judged right enters the
// task's curve.

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/formula_record.h"
#include "core/formula_text.h"
#include "core/fraction.h"
#include "core/practice.h"
#include "core/working.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

// The first draw gives the low half and the second the high half. memcpy reinterprets the unsigned
// bits as signed, so every int64 can occur, and missing bytes make zeros.
std::int64_t Int64(fuzz::InputCursor& input) {
  const std::uint64_t bits =
      static_cast<std::uint64_t>(input.Bits()) | static_cast<std::uint64_t>(input.Bits()) << 32;
  std::int64_t value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Each inverse is tried only where its first step is defined. An undefined result on the way back
// is accepted; only a defined result that differs from x fails.
void CheckArithmetic(Fraction x, Fraction y) {
  const Fraction sum = x + y;
  if (sum.IsDefined()) {
    const Fraction back = sum - y;
    Check(!back.IsDefined() || back == x, "(x + y) - y is x");
  }
  const Fraction product = x * y;
  if (product.IsDefined() && y.Sign() != 0) {
    const Fraction back = product / y;
    Check(!back.IsDefined() || back == x, "(x * y) / y is x");
  }
  if (x.IsDefined() && y.IsDefined()) {
    // The three comparisons add as bools, so exactly one of them must hold.
    Check((x < y) + (x == y) + (x > y) == 1, "defined values are ordered");
    const Fraction difference = x - y;
    if (difference.IsDefined())
      Check((x < y) == (difference.Sign() < 0), "order agrees with x - y");
    Check(x.Den() > 0, "the sign stands in the numerator");
  } else {
    // Reached when either value is undefined. Every comparison is then false, even an undefined
    // value compared with itself.
    Check(!(x == y) && !(x < y) && !(x > y), "the undefined value is unordered");
  }
}

void CheckExtreme(const Working& w, const std::optional<Extreme>& extreme) {
  if (!extreme) return;
  // Without a second x, value_or makes the first x be checked twice.
  for (const Fraction x : {extreme->x, extreme->otherX.value_or(extreme->x)}) {
    Check(InDomain(w, x), "an extreme is reached inside the domain");
    // The value is worked out in fractions from a, p and q, so it must match exactly.
    Check(w.a * (x - w.p) * (x - w.p) + w.q == extreme->value, "an extreme is a value of y");
  }
}

void CheckWorking(const FormulaRecord& record, const Working& w) {
  Check((w.status == WorkingStatus::NoCurve) == !IsValid(record), "no curve exactly when invalid");
  Check(!WorkingText(w).empty(), "every working has a text");
  // Every status other than Ok, NoCurve included, must come with no steps at all.
  if (w.status != WorkingStatus::Ok) {
    Check(w.steps.empty() && w.rangeSteps.empty(), "no steps without a working");
    return;
  }
  Check(w.a == WrittenCoefficient(record), "a is the coefficient the text shows");
  Check(!w.steps.empty() && w.steps.back().formula == BuildFormulaText(record),
        "the steps end with the formula");
  // The point's stored values must lie exactly on the vertex form a(x - p)² + q.
  const Fraction dx = StoredValue(record.PointX) - w.p;
  Check(w.a * dx * dx + w.q == StoredValue(record.PointY), "the working adds up");
  Check(w.least.has_value() || w.greatest.has_value(), "y is bounded on at least one side");
  CheckExtreme(w, w.least);
  CheckExtreme(w, w.greatest);
  if (w.least && w.greatest) Check(w.least->value <= w.greatest->value, "least <= greatest");
}

class InputRandom final : public RandomSource {
 public:
  explicit InputRandom(fuzz::InputCursor& input) : input_(input) {}
  // Gives the next byte modulo the bound, or 0 once the input runs out; for example, byte 7 with
  // bound 3 gives 1.
  int UniformBelow(int bound) override { return input_.Byte() % bound; }

 private:
  fuzz::InputCursor& input_;
};

void CheckAnswers(const FormulaRecord& record, fuzz::InputCursor& input) {
  InputRandom random(input);
  for (const TaskKind kind : {TaskKind::Graph, TaskKind::Reading}) {
    for (const PracticeTask& task : BuildTasks({record}, kind, TaskOrder::Shuffled, random)) {
      // From none to three clicks per task.
      std::vector<GridPoint> clicks(input.Byte() % 4);
      for (GridPoint& click : clicks) {
        // Each coordinate runs from -10 to 10; for example, byte 255 gives 255 % 21 = 3, so -7.
        click = {input.Byte() % 21 - 10, input.Byte() % 21 - 10};
      }
      // Qualified so as to call the practice checker rather than fuzz::Check.
      const Verdict verdict = kaznel::Check(task, clicks);
      Check(!verdict.feedback.empty(), "every verdict has feedback");
      if (!verdict.right) continue;
      // The record is rebuilt from the clicks alone, and its working must give the task's a, p and
      // q.
      const std::optional<FormulaRecord> answer = AnswerRecord(task.mode, clicks);
      Check(answer.has_value(), "a right answer has its clicks");
      const Working answered = BuildWorking(*answer);
      Check(answered.a == task.working.a && answered.p == task.working.p &&
                answered.q == task.working.q,
            "a right answer enters the task's curve");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputCursor input(data, size);
  const FormulaRecord record = fuzz::ReadRecord(input);
  const Working working = BuildWorking(record);
  CheckWorking(record, working);
  // The answers consume a varying number of bytes, so the four numbers below are read from
  // whatever input is left after them.
  CheckAnswers(record, input);

  const std::int64_t n1 = Int64(input), d1 = Int64(input), n2 = Int64(input), d2 = Int64(input);
  CheckArithmetic(Fraction::Of(n1, d1), Fraction::Of(n2, d2));
  // The stored forms of two record fields are checked as well.
  CheckArithmetic(StoredValue(record.VertexX), StoredValue(record.PointY));
  return 0;
}
