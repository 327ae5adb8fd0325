#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/formula_record.h"
#include "core/fraction.h"

namespace kaznel {

// Whether a record's working could be built.
enum class WorkingStatus {
  Ok,
  // dx = 0 or dy = 0: the record is no parabola (its formula text is empty).
  NoCurve,
  // A value that the formula text cannot carry exactly: a NaN or huge value, or a coefficient
  // that the text rounds away from what the stored points give. Only records read from files
  // can be like this.
  NotExact,
};

enum class DomainKind {
  Whole,
  Closed,    // low ≦ x ≦ high
  FromLow,   // x ≧ low
  UpToHigh,  // x ≦ high
};

// One line of the working: a short Japanese lead-in ("点(4,2)を通るので", may be empty) and a
// formula in the program's one-line notation ("2=a(4-3)^2+1"), which the formula strip's
// typesetter can set with stacked fractions and raised exponents.
struct WorkingStep {
  std::string note;
  std::string formula;

  friend bool operator==(const WorkingStep&, const WorkingStep&) = default;
};

// A greatest or least value of y on the domain and where it is reached. `otherX` is set when
// the same value is reached at a second place (both ends of a domain symmetric about p).
struct Extreme {
  Fraction value;
  Fraction x;
  std::optional<Fraction> otherX;
};

// The working (導出) of one formula: from the stored points to a, then the range of y on the
// domain. All numbers are exact; values taken from the record are the ones its formula text
// writes.
struct Working {
  WorkingStatus status = WorkingStatus::NoCurve;
  std::string formula;  // BuildFormulaText of the record
  Fraction a;
  Fraction p;
  Fraction q;
  // From the vertex and the point to a, ending with "よって" and the formula.
  std::vector<WorkingStep> steps;

  DomainKind domain = DomainKind::Whole;
  Fraction domainLow;      // set for Closed and FromLow
  Fraction domainHigh;     // set for Closed and UpToHigh
  std::string domainText;  // "-1≦x≦3", "x≧-2", "x≦3"; empty for the whole domain
  // y at the ends of the domain and at the vertex where it lies inside, in order of x.
  std::vector<WorkingStep> rangeSteps;
  std::string rangeText;            // yの変域: "0≦y≦18", "y≧-4", "y≦0"
  std::optional<Extreme> greatest;  // 最大値; none where y is unbounded above
  std::optional<Extreme> least;     // 最小値; none where y is unbounded below
};

// The working of `record`. Bounds given in descending order are taken in order, as the
// formula text takes them. Never fails: a record without a curve or without an exact working
// gives its status and nothing else (steps and range empty). Pure; no allocation beyond the
// result's texts.
Working BuildWorking(const FormulaRecord& record);

// Whether x lies in the working's domain (ends included).
bool InDomain(const Working& working, Fraction x);

// Every line of the working in reading order, each a lead-in and a formula in the one-line
// notation: the steps, the domain (xの変域), the y at its ends, yの変域, 最大値 and 最小値
// ("なし" where there is none). A record without a working gives one line whose note says why.
std::vector<WorkingStep> WorkingLines(const Working& working);

// The working as plain text for screen readers and for paper: one line per step ("note
// formula"), then the domain, the y at its ends, yの変域, 最大値 and 最小値 ("なし" where there
// is none); lines end with "\n". A record without a working gives one line that says why.
std::string WorkingText(const Working& working);

}  // namespace kaznel
