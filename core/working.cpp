#include "core/working.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/formula_text.h"
#include "core/number_format.h"

namespace kaznel {

namespace {

constexpr const char* kNoCurveLine = "この式は放物線になりません。";
constexpr const char* kNotExactLine = "この式の導出は分数で正確に表せません。";

// Joins the pieces with one allocation.
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

bool AllDefined(std::initializer_list<Fraction> values) {
  for (const Fraction& value : values) {
    if (!value.IsDefined()) return false;
  }
  return true;
}

std::string PointText(float x, float y) {
  return Cat({"(", FormatTrimmed(x), ",", FormatTrimmed(y), ")"});
}

// A negative number squared is written in brackets: (-2)^2, not -2^2.
std::string SquaredNumber(const std::string& number) {
  return number.front() == '-' ? Cat({"(", number, ")^2"}) : Cat({number, "^2"});
}

// k·a in school notation: "a" for k = 1, else "9a" or "1/4a".
std::string TimesA(Fraction k) { return k == Fraction(1) ? "a" : Cat({k.Text(), "a"}); }

Fraction ValueAt(const Working& w, Fraction x) { return w.a * (x - w.p) * (x - w.p) + w.q; }

// y1 = a(x1 - p)^2 + q solved for a, one line per school step.
void AddCoefficientSteps(const FormulaRecord& r, Fraction x1, Fraction y1, Working& w) {
  const bool origin = r.VertexX == 0.0f && r.VertexY == 0.0f;
  w.steps.reserve(6);
  const std::string constant = ConstantText(r.VertexY);
  w.steps.push_back(
      {origin ? "頂点が原点なので" : Cat({"頂点が", PointText(r.VertexX, r.VertexY), "なので"}),
       Cat({"y=a", SquareText("x", r.VertexX), constant})});

  const std::string x1Text = FormatTrimmed(r.PointX);
  const std::string y1Text = FormatTrimmed(r.PointY);
  const std::string square =
      r.VertexX == 0.0f ? Cat({"×", SquaredNumber(x1Text)}) : SquareText(x1Text, r.VertexX);
  w.steps.push_back({Cat({"点", PointText(r.PointX, r.PointY), "を通るので"}),
                     Cat({y1Text, "=a", square, constant})});

  const Fraction k = (x1 - w.p) * (x1 - w.p);
  const bool qZero = w.q == Fraction(0);
  const bool kOne = k == Fraction(1);
  if (!(kOne && qZero)) w.steps.push_back({"", Cat({y1Text, "=", TimesA(k), constant})});
  if (!qZero && !kOne) w.steps.push_back({"", Cat({TimesA(k), "=", (y1 - w.q).Text()})});
  w.steps.push_back({"", Cat({"a=", w.a.Text()})});
  w.steps.push_back({"よって", w.formula});
}

// The extreme on the vertex's side of the curve: at the vertex when it lies in the domain,
// else at the end nearer to it.
Extreme NearExtreme(const Working& w, bool hasLow, bool hasHigh) {
  if (hasLow && w.p < w.domainLow) return {ValueAt(w, w.domainLow), w.domainLow, std::nullopt};
  if (hasHigh && w.domainHigh < w.p) return {ValueAt(w, w.domainHigh), w.domainHigh, std::nullopt};
  return {w.q, w.p, std::nullopt};
}

// The extreme away from the vertex's side, which only a closed domain has: the end farther
// from p, or both ends when they are equally far.
Extreme FarExtreme(const Working& w) {
  const Fraction yLow = ValueAt(w, w.domainLow);
  const Fraction yHigh = ValueAt(w, w.domainHigh);
  const bool upward = w.a > Fraction(0);
  if (yLow == yHigh) {
    std::optional<Fraction> other;
    if (w.domainLow != w.domainHigh) other = w.domainHigh;
    return {yLow, w.domainLow, other};
  }
  const bool lowWins = upward ? yLow > yHigh : yLow < yHigh;
  return lowWins ? Extreme{yLow, w.domainLow, std::nullopt}
                 : Extreme{yHigh, w.domainHigh, std::nullopt};
}

// False when y does not fit the fraction type.
bool AddRangeStep(Working& w, Fraction x) {
  const Fraction y = ValueAt(w, x);
  w.rangeSteps.push_back({Cat({"x=", x.Text(), "のとき"}), Cat({"y=", y.Text()})});
  return y.IsDefined();
}

// Fills the domain, the y values worth showing, yの変域 and the two extremes. False when a
// value does not fit the fraction type.
bool AddRange(const FormulaRecord& r, Working& w) {
  float low = r.DomainLow;
  float high = r.DomainHigh;
  if (low > high) std::swap(low, high);
  const bool hasLow = low != kNoLowerBound;
  const bool hasHigh = high != kNoUpperBound;
  w.domain = hasLow ? (hasHigh ? DomainKind::Closed : DomainKind::FromLow)
                    : (hasHigh ? DomainKind::UpToHigh : DomainKind::Whole);
  if (hasLow) w.domainLow = StoredValue(low);
  if (hasHigh) w.domainHigh = StoredValue(high);
  if (!AllDefined({w.domainLow, w.domainHigh})) return false;
  w.domainText = DomainText(low, high);

  w.rangeSteps.reserve(3);
  bool defined = true;
  if (hasLow) defined &= AddRangeStep(w, w.domainLow);
  const bool vertexStrictlyInside =
      (!hasLow || w.domainLow < w.p) && (!hasHigh || w.p < w.domainHigh);
  if (vertexStrictlyInside) defined &= AddRangeStep(w, w.p);
  if (hasHigh && !(hasLow && w.domainHigh == w.domainLow)) {
    defined &= AddRangeStep(w, w.domainHigh);
  }
  if (!defined) return false;

  const Extreme near = NearExtreme(w, hasLow, hasHigh);
  std::optional<Extreme> far;
  if (hasLow && hasHigh) far = FarExtreme(w);
  const bool upward = w.a > Fraction(0);
  w.least = upward ? std::optional<Extreme>(near) : far;
  w.greatest = upward ? far : std::optional<Extreme>(near);

  if ((w.least && !w.least->value.IsDefined()) || (w.greatest && !w.greatest->value.IsDefined())) {
    return false;
  }
  if (w.least && w.greatest) {
    w.rangeText = w.least->value == w.greatest->value
                      ? Cat({"y=", w.least->value.Text()})
                      : Cat({w.least->value.Text(), "≦y≦", w.greatest->value.Text()});
  } else if (w.least) {
    w.rangeText = Cat({"y≧", w.least->value.Text()});
  } else {
    w.rangeText = Cat({"y≦", w.greatest->value.Text()});
  }
  return true;
}

WorkingStep ExtremeLine(const char* label, const std::optional<Extreme>& extreme) {
  if (!extreme) return {label, "なし"};
  std::string where = extreme->value.Text() + " (x=" + extreme->x.Text();
  if (extreme->otherX) where += ", " + extreme->otherX->Text();
  return {label, where + "のとき)"};
}

}  // namespace

Working BuildWorking(const FormulaRecord& record) {
  // Nothing but the status, for a record without an exact working.
  const auto without = [](WorkingStatus status) {
    Working empty;
    empty.status = status;
    return empty;
  };
  Working w;
  if (!IsValid(record)) return without(WorkingStatus::NoCurve);
  w.a = WrittenCoefficient(record);
  w.p = StoredValue(record.VertexX);
  w.q = StoredValue(record.VertexY);
  const Fraction x1 = StoredValue(record.PointX);
  const Fraction y1 = StoredValue(record.PointY);
  // The written coefficient must be the one the written points give, or the steps would not
  // add up.
  const Fraction check = w.a * (x1 - w.p) * (x1 - w.p) + w.q;
  if (!AllDefined({w.a, w.p, w.q, x1, y1, check}) || check != y1)
    return without(WorkingStatus::NotExact);

  w.formula = BuildFormulaText(record);
  AddCoefficientSteps(record, x1, y1, w);
  if (!AddRange(record, w)) return without(WorkingStatus::NotExact);
  w.status = WorkingStatus::Ok;
  return w;
}

bool InDomain(const Working& working, Fraction x) {
  switch (working.domain) {
    case DomainKind::Whole:
      return true;
    case DomainKind::Closed:
      return working.domainLow <= x && x <= working.domainHigh;
    case DomainKind::FromLow:
      return working.domainLow <= x;
    case DomainKind::UpToHigh:
      return x <= working.domainHigh;
  }
  return false;
}

std::vector<WorkingStep> WorkingLines(const Working& working) {
  switch (working.status) {
    case WorkingStatus::NoCurve:
      return {{kNoCurveLine, ""}};
    case WorkingStatus::NotExact:
      return {{kNotExactLine, ""}};
    case WorkingStatus::Ok:
      break;
  }
  std::vector<WorkingStep> lines = working.steps;
  if (!working.domainText.empty()) lines.push_back({"xの変域", working.domainText});
  lines.insert(lines.end(), working.rangeSteps.begin(), working.rangeSteps.end());
  lines.push_back({"yの変域", working.rangeText});
  lines.push_back(ExtremeLine("最大値", working.greatest));
  lines.push_back(ExtremeLine("最小値", working.least));
  return lines;
}

std::string WorkingText(const Working& working) {
  std::string text;
  for (const WorkingStep& line : WorkingLines(working)) {
    text += line.note;
    if (!line.note.empty() && !line.formula.empty()) text += " ";
    text += line.formula + "\n";
  }
  return text;
}

}  // namespace kaznel
