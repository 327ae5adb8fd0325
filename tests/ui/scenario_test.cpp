// The scenarios of tests/scenarios/ fed to the real main window through Qt's events, at 100 and
// 200 %, by mouse, touch and keys. The page's driver (web/tests/scenarios.test.mjs) feeds the
// same table to the page. The window's boxes are the real ones, answered with a click on the
// caption they show or with Escape.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "dialogs/message_boxes.h"
#include "render_qt/surface_widget.h"
#include "ui/scenario_table.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

QString Key(const QJsonObject& step, const char* key) {
  return step[QLatin1String(key)].toString();
}

std::vector<std::string> Strings(const QJsonValue& value) {
  std::vector<std::string> strings;
  for (const QJsonValue& item : value.toArray()) strings.push_back(item.toString().toStdString());
  return strings;
}

QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// A key of the table ("ArrowDown", "Shift+ArrowUp", "Enter", ...) as Qt's key and modifiers.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(QString name) {
  Qt::KeyboardModifiers modifiers;
  if (name.startsWith(QLatin1String("Shift+"))) {
    modifiers = Qt::ShiftModifier;
    name = name.mid(6);
  }
  const std::pair<const char*, Qt::Key> keys[] = {
      {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up},
      {"ArrowDown", Qt::Key_Down}, {"Home", Qt::Key_Home},        {"End", Qt::Key_End},
      {"Enter", Qt::Key_Return},   {"Space", Qt::Key_Space},      {"Delete", Qt::Key_Delete},
      {"Escape", Qt::Key_Escape}};
  for (const auto& [text, key] : keys) {
    if (name == QLatin1String(text)) return {key, modifiers};
  }
  ADD_FAILURE() << "no key " << name.toStdString();
  return {Qt::Key_unknown, modifiers};
}

// Answers the boxes that an event opens with the box steps that follow it in the table: a
// "box" step checks the box on show, an "answer" step clicks the button of that caption or
// presses Escape. The boxes are modal: they are answered from a timer inside their own loop.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  }
  void Expect(std::deque<QJsonObject> steps) {
    steps_ = std::move(steps);
    timer_.start();
  }
  // After the event: every planned step has met its box.
  void Finish() {
    timer_.stop();
    for (const QJsonObject& step : steps_) {
      ADD_FAILURE() << "no box for " << QJsonDocument(step).toJson().toStdString();
    }
    steps_.clear();
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (steps_.empty()) {
      ADD_FAILURE() << "a box nobody expected: " << box->text().toStdString();
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    while (!steps_.empty()) {
      const QJsonObject step = steps_.front();
      steps_.pop_front();
      if (step.contains(QLatin1String("box"))) Check(*box, step[QLatin1String("box")].toObject());
      if (step.contains(QLatin1String("answer"))) {
        Answer(*box, Key(step, "answer"));
        return;
      }
    }
  }
  static QStringList Captions(const QMessageBox& box) {
    QStringList captions;
    // The buttons one sees, in the box table's order (a box whose Escape answers none of them
    // has a hidden one more that takes Escape).
    for (QAbstractButton* button : box.buttons()) {
      if (button->isVisibleTo(&box)) captions.push_back(button->text().remove(QLatin1Char('&')));
    }
    return captions;
  }
  static void Check(const QMessageBox& box, const QJsonObject& expected) {
    EXPECT_EQ(box.text().toStdString(), Key(expected, "text").toStdString());
    if (expected.contains(QLatin1String("buttons"))) {
      EXPECT_EQ(Captions(box), expected[QLatin1String("buttons")].toVariant().toStringList());
    }
  }
  static void Answer(QMessageBox& box, const QString& caption) {
    if (caption == QLatin1String("Escape")) {
      QTest::keyClick(&box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* button : box.buttons()) {
      if (button->text().remove(QLatin1Char('&')) == caption) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << caption.toStdString() << " in "
                  << Captions(box).join(QLatin1Char(' ')).toStdString();
    QTest::keyClick(&box, Qt::Key_Escape);
  }

  QTimer timer_;
  std::deque<QJsonObject> steps_;
};

class ScenarioTest : public WindowFixture, public ::testing::WithParamInterface<ScenarioRun> {
 protected:
  void SetUp() override {
    // The shipped lesson units, as the program finds them beside itself.
    for (const auto& entry : std::filesystem::directory_iterator(KAZNEL_UNIT_FOLDER)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".dat") || name == "index.ind") {
        std::filesystem::copy_file(entry.path(), dir_.File(name));
      }
    }
    window_ = std::make_unique<MainWindow>(boxes_, actions_, ProgramDirectory());
    window_->SetZoom(GetParam().zoomPercent / 100.0);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  Input input() const { return GetParam().input; }

  QPoint lastTap_;
  QElapsedTimer sinceTap_;

  // A click, or a tap by finger, in the middle of `widget` or at `at`.
  void Point(QWidget* widget, std::optional<QPoint> at = {}) {
    const QPoint where = at.value_or(widget->rect().center());
    if (input() == Input::Touch) {
      // A touch screen's events go to the active window; a box that closed left none here.
      if (!window_->isActiveWindow()) {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
      }
      // A finger taps again on the same place only after a person's pause: two quick taps
      // there are a double tap.
      const QPoint global = widget->mapToGlobal(where);
      const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
      if ((global - lastTap_).manhattanLength() < 8 && sinceTap_.isValid() &&
          sinceTap_.elapsed() < interval) {
        QTest::qWait(interval - static_cast<int>(sinceTap_.elapsed()) + 20);
      }
      QTest::touchEvent(widget, TouchScreen()).press(0, where, widget);
      QTest::touchEvent(widget, TouchScreen()).release(0, where, widget);
      lastTap_ = global;
      sinceTap_.start();
    } else {
      QTest::mouseMove(widget, where + QPoint(1, 1));
      QTest::mouseMove(widget, where);
      QTest::mouseClick(widget, Qt::LeftButton, {}, where);
    }
  }

  void Keys(QWidget* widget, const std::vector<std::string>& keys) {
    // Under the offscreen platform no window is active again after a box has closed, as on a
    // desktop without a window manager; a person's desktop gives the window the keys back.
    if (!window_->isActiveWindow()) {
      window_->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    widget->setFocus();
    for (const std::string& name : keys) {
      const auto [key, modifiers] = QtKey(QString::fromStdString(name));
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
  }

  // A press on grid point (x, y): a click or a tap there, or the cursor moved there from the
  // origin by keys and Enter.
  void Press(int x, int y) {
    auto* grid = Child<SurfaceWidget>("pctCood");
    if (input() != Input::Keys) {
      const double zoom = window_->Zoom();
      Point(grid, QPoint(grid->frameWidth() + static_cast<int>((16 * x + 160 + 0.5) * zoom),
                         grid->frameWidth() + static_cast<int>((160 - 16 * y + 0.5) * zoom)));
      return;
    }
    std::vector<std::string> keys{"Home"};
    for (auto [steps, right, left] : {std::tuple{x, "Right", "Left"}, {y, "Up", "Down"}}) {
      const std::string arrow = std::string("Arrow") + (steps > 0 ? right : left);
      for (int n = std::abs(steps); n > 0; n -= n >= 5 ? 5 : 1) {
        keys.push_back(n >= 5 ? "Shift+" + arrow : arrow);
      }
    }
    keys.push_back("Enter");
    Keys(grid, keys);
  }

  void Row(const QJsonArray& row) {
    auto* list = Child<QListWidget>(row[0].toString().toLatin1().constData());
    QListWidgetItem* item = list->item(row[1].toInt());
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    Point(list->viewport(), list->visualItemRect(item).center());
  }

  // A command button: pointed at, or by keys focused and Space.
  void Command(const QString& name) {
    QWidget* control = Child(name.toLatin1().constData());
    if (input() == Input::Keys) {
      Keys(control, {"Space"});
    } else {
      Point(control);
    }
  }

  void Perform(const QJsonObject& step) {
    if (step.contains(QLatin1String("press"))) {
      const QJsonArray at = step[QLatin1String("press")].toArray();
      Press(at[0].toInt(), at[1].toInt());
    } else if (step.contains(QLatin1String("key"))) {
      Keys(Child(Key(step, "on").toLatin1().constData()), Strings(step[QLatin1String("key")]));
    } else if (step.contains(QLatin1String("command"))) {
      Command(Key(step, "command"));
    } else if (step.contains(QLatin1String("mode"))) {
      Point(Child(Key(step, "mode").toLatin1().constData()));
    } else if (step.contains(QLatin1String("menu"))) {
      Child<QAction>(Key(step, "menu").toLatin1().constData())->trigger();
    } else if (step.contains(QLatin1String("row"))) {
      Row(step[QLatin1String("row")].toArray());
    }
  }

  std::string Accessible(const char* name, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(Child(name))->text(text).toStdString();
  }

  // Whether the curve's colour is shown within two design pixels of each sample point.
  void CheckCurve(const QImage& shown, const QJsonObject& curve, const QJsonArray& others) {
    const QJsonArray rgb = curve[QLatin1String("colour")].toArray();
    const QRgb colour = qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
    const bool expected = curve[QLatin1String("shown")].toBool(true);
    const double ratio = shown.width() / 321.0;
    const std::vector<CurvePoint> samples = CurveSamples(curve, others);
    ASSERT_GE(samples.size(), 2u) << "too few clear points on the curve";
    for (const CurvePoint& sample : samples) {
      const double px = 160 + 16 * sample.x;
      const double py = 160 - 16 * sample.y;
      bool found = false;
      for (int y = static_cast<int>((py - 2) * ratio); y < (py + 3) * ratio && !found; ++y) {
        for (int x = static_cast<int>((px - 2) * ratio); x < (px + 3) * ratio && !found; ++x) {
          found = (shown.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
      }
      EXPECT_EQ(found, expected) << "y=" << curve[QLatin1String("a")].toDouble() << "(x-"
                                 << curve[QLatin1String("p")].toDouble() << ")^2+"
                                 << curve[QLatin1String("q")].toDouble() << " at x=" << sample.x;
    }
  }

  void Check(const QJsonObject& step) {
    if (step.contains(QLatin1String("list"))) {
      std::vector<std::string> texts;
      for (int i = 0; i < Formulas()->count(); ++i) {
        texts.push_back(Formulas()->item(i)->text().toStdString());
      }
      EXPECT_EQ(texts, Strings(step[QLatin1String("list")]));
    }
    if (step.contains(QLatin1String("count"))) {
      EXPECT_EQ(LabelText("lblNline"), Key(step, "count").toStdString());
    }
    const QJsonObject labels = step[QLatin1String("label")].toObject();
    for (auto label = labels.begin(); label != labels.end(); ++label) {
      EXPECT_EQ(LabelText(label.key().toLatin1().constData()), label->toString().toStdString());
    }
    if (step.contains(QLatin1String("strip"))) {
      EXPECT_EQ(Accessible("pctShiki", QAccessible::Name), Key(step, "strip").toStdString());
    }
    if (step.contains(QLatin1String("spoken"))) {
      EXPECT_EQ(Accessible("pctShiki", QAccessible::Description),
                Key(step, "spoken").toStdString());
    }
    if (step.contains(QLatin1String("heard"))) {
      EXPECT_EQ(Accessible("pctCood", QAccessible::Description), Key(step, "heard").toStdString());
    }
    if (step.contains(QLatin1String("selected"))) {
      const QJsonArray selected = step[QLatin1String("selected")].toArray();
      EXPECT_EQ(Child<QListWidget>(selected[0].toString().toLatin1().constData())->currentRow(),
                selected[1].toInt());
    }
    for (const char* key : {"enabled", "disabled"}) {
      for (const std::string& name : Strings(step[QLatin1String(key)])) {
        EXPECT_EQ(Child(name.c_str())->isEnabled(), key == std::string("enabled")) << name;
      }
    }
    if (step.contains(QLatin1String("curves"))) {
      auto* grid = Child<SurfaceWidget>("pctCood");
      const QImage shown =
          grid->grab(grid->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
      const QJsonArray curves = step[QLatin1String("curves")].toArray();
      for (const QJsonValue& curve : curves) CheckCurve(shown, curve.toObject(), curves);
    }
  }

  QtMessageService boxes_{nullptr};
  BoxAnswerer answerer_;
};

TEST_P(ScenarioTest, Runs) {
  const QJsonArray& steps = GetParam().steps;
  for (qsizetype i = 0; i < steps.size(); ++i) {
    const QJsonObject step = steps[i].toObject();
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": " +
                 QJsonDocument(step).toJson(QJsonDocument::Compact).toStdString());
    if (step.contains(QLatin1String("box")) || step.contains(QLatin1String("answer"))) {
      ADD_FAILURE() << "a box step must follow the event that opens the box";
      continue;
    }
    // The boxes this event opens, and the pupil's name it asks for, come in the next steps.
    std::deque<QJsonObject> boxSteps;
    for (qsizetype j = i + 1; j < steps.size(); ++j) {
      const QJsonObject next = steps[j].toObject();
      if (next.contains(QLatin1String("pupil"))) {
        actions_.pupilName = Key(next, "pupil").toStdString();
      } else if (next.contains(QLatin1String("box")) || next.contains(QLatin1String("answer"))) {
        boxSteps.push_back(next);
      } else {
        break;
      }
      i = j;
    }
    answerer_.Expect(std::move(boxSteps));
    Perform(step);
    QApplication::processEvents();
    answerer_.Finish();
    Check(step);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box is left open";
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest,
                         ::testing::ValuesIn(ScenarioRuns(QStringLiteral(KAZNEL_SCENARIO_FOLDER))),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kaznel::testing
