/*
 * Reads UI scenarios from the JSON files of a folder and expands each one into a run for every
 * zoom and input it allows. It also picks sample points on parabolas whose y is away from whole
 * numbers and from the other curves given. ScenarioRuns reads the files in name order;
 * CurveSamples works only on the curve objects it is passed.
 */
#include "ui/scenario_table.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <cmath>

namespace kaznel::testing {
namespace {

// Pairs each input with the name that is used both in the run's name and in the JSON lists.
struct InputName {
  Input input;
  const char* name;
};
constexpr InputName kInputs[] = {
    {Input::Mouse, "mouse"}, {Input::Touch, "touch"}, {Input::Keys, "keys"}};

// A missing key allows every value; a present key allows only the values in its array, so an empty
// array allows none.
bool Allows(const QJsonObject& scenario, const char* key, const QJsonValue& value) {
  return !scenario.contains(QLatin1String(key)) ||
         scenario[QLatin1String(key)].toArray().contains(value);
}

}  // namespace

std::vector<ScenarioRun> ScenarioRuns(const QString& folder) {
  std::vector<ScenarioRun> runs;
  const QDir dir(folder);
  for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    QFile in(dir.filePath(file));
    // A file that cannot be opened is skipped; malformed JSON yields an empty array and so adds no
    // runs.
    if (!in.open(QIODevice::ReadOnly)) continue;
    for (const QJsonValue& value : QJsonDocument::fromJson(in.readAll()).array()) {
      const QJsonObject scenario = value.toObject();
      // Scale 1 and 2 become zoom 100 and 200, both in the run's name and in the run itself.
      for (const int scale : {1, 2}) {
        for (const InputName& input : kInputs) {
          // "desktopInputs" narrows the inputs on the desktop alone, where its "why" says so.
          if (!Allows(scenario, "scales", scale) ||
              !Allows(scenario, "inputs", QString::fromLatin1(input.name)) ||
              !Allows(scenario, "desktopInputs", QString::fromLatin1(input.name))) {
            continue;
          }
          // A scenario named "open" at scale 2 with touch becomes "open_zoom200_touch".
          runs.push_back({scenario[QLatin1String("name")].toString().toStdString() + "_zoom" +
                              std::to_string(100 * scale) + "_" + input.name,
                          scenario[QLatin1String("steps")].toArray(), 100 * scale, input.input});
        }
      }
    }
  }
  return runs;
}

namespace {

// The curve in vertex form a(x-p)^2+q; a missing key reads as 0.
double CurveY(const QJsonObject& curve, double x) {
  const double a = curve[QLatin1String("a")].toDouble();
  const double p = curve[QLatin1String("p")].toDouble();
  const double q = curve[QLatin1String("q")].toDouble();
  return a * (x - p) * (x - p) + q;
}

}  // namespace

std::vector<CurvePoint> CurveSamples(const QJsonObject& curve, const QJsonArray& others) {
  // The range defaults to -10 to 10 when the curve gives none.
  const double from = curve[QLatin1String("from")].toDouble(-10);
  const double to = curve[QLatin1String("to")].toDouble(10);
  std::vector<CurvePoint> samples;
  // Samples lie at 3/8 and 5/8 of each unit from -10 to 9, so x is never a whole number; n = -1
  // gives -0.625 and -0.375.
  for (int n = -10; n < 10; ++n) {
    for (const double x : {n + 3 / 8.0, n + 5 / 8.0}) {
      const double y = CurveY(curve, x);
      // A point is kept only if y is at least 0.2 from a whole number and 1 <= |y| <= 9.5; y =
      // 2.25 passes, y = 2.1 does not.
      bool clear = std::abs(y - std::round(y)) >= 0.2 && std::abs(y) >= 1 && std::abs(y) <= 9.5;
      for (const QJsonValue other : others) {
        // The curve itself is skipped by comparing objects, so an identical duplicate in others is
        // skipped too; any other curve within 1/3 in y at this x rejects the point.
        if (other.toObject() != curve && std::abs(CurveY(other.toObject(), x) - y) < 1 / 3.0) {
          clear = false;
        }
      }
      // The 0.2 margin keeps samples inside the curve's range; with from = 0, x = 0.375 is kept
      // and x = 0.125 is not.
      if (clear && x >= from + 0.2 && x <= to - 0.2) samples.push_back({x, y});
    }
  }
  return samples;
}

}  // namespace kaznel::testing
