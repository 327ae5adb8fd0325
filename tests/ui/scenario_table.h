#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

namespace kaznel::testing {

// How a run presses the grid, clicks the controls and answers with the keyboard.
enum class Input { Mouse, Touch, Keys };

// One scenario of tests/scenarios/*.json at one zoom, by one input.
struct ScenarioRun {
  std::string name;  // the scenario's name with the zoom and the input, a test's name
  QJsonArray steps;
  int zoomPercent = 100;
  Input input = Input::Mouse;
};
// A failing run names itself rather than its bytes.
inline void PrintTo(const ScenarioRun& run, std::ostream* os) { *os << run.name; }

// Every run of every scenario in `folder`: each scenario at 100 and 200 %, by mouse, touch
// and keys, unless it names its own "inputs" or "scales".
std::vector<ScenarioRun> ScenarioRuns(const QString& folder);

// A point of a curve, in grid units.
struct CurvePoint {
  double x;
  double y;
};

// Where the shown pixels of the curve y = a(x - p)² + q of `curve` ({"a", "p", "q"}, with
// "from" and "to" for a domain) are sampled: x three or five eighths past a whole unit, inside
// the grid and the domain, where y is at least a fifth of a unit from every grid line and a
// unit from the x axis (its labels). The page's driver samples at the same points.
// `others`: the other curves the step names; a point where one of them passes within a third
// of a unit is no sample, since the two could not be told apart there.
std::vector<CurvePoint> CurveSamples(const QJsonObject& curve, const QJsonArray& others = {});

}  // namespace kaznel::testing
