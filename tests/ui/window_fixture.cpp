/*
 * Builds a main window over a temporary program directory, with a fake message service and fake
 * window actions. Tests write their files first, then call OpenWindow, then drive children by
 * object name. Reference pictures are drawn by the same plotter outside the window for pixel
 * comparisons.
 */
#include "ui/window_fixture.h"

#include <QAction>
#include <QLabel>

#include "core/formula_record.h"
#include "files/formula_file.h"

namespace kaznel::testing {

// Set in the constructor, before any window is made, so that anything the window reads from these
// variables sees only the temporary folders.
WindowFixture::WindowFixture() {
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(dir_.File("data-dirs")));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir_.File("data-home")));
}

void WindowFixture::WriteFile(const std::string& name, const std::string& bytes) {
  WriteBytes(dir_.File(name), bytes);
}

void WindowFixture::WriteFormulaFile(const std::string& name,
                                     const std::vector<Formula>& formulas) {
  // A failed ASSERT here returns only from this helper, and the calling test goes on.
  ASSERT_FALSE(kaznel::WriteFormulaFile(dir_.File(name), formulas).Failed()) << name;
}

void WindowFixture::OpenWindow() {
  window_ = std::make_unique<MainWindow>(messages_, actions_, ProgramDirectory());
  window_->show();
  // Waits only until the window is exposed, not until it is active.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowFixture::Click(const char* name) { QTest::mouseClick(Child(name), Qt::LeftButton); }

void WindowFixture::Trigger(const char* menuItem) { Child<QAction>(menuItem)->trigger(); }

// Uses design pixels with no zoom factor, so it is correct only at 100 %. For example, (2, −3)
// maps to (192, 208) plus the frame.
void WindowFixture::PressGrid(int x, int y) {
  QWidget* grid = Child("pctCood");
  // Grid point (x, y) lies at pixel (16x + 160, 160 - 16y) of the drawing area, which starts
  // inside the one-pixel frame.
  const QPoint at(16 * x + 160 + kSurfaceFrameWidth, 160 - 16 * y + kSurfaceFrameWidth);
  // The window system drops a movement to where the pointer already is (as after the last
  // test), so come from the neighbouring pixel, which snaps to the same point.
  QTest::mouseMove(grid, at + QPoint(1, 1));
  QTest::mouseMove(grid, at);
  QTest::mouseClick(grid, Qt::LeftButton, {}, at);
}

std::string WindowFixture::LabelText(const char* name) {
  return Child<QLabel>(name)->text().toStdString();
}

::testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << "sizes differ";
  }
  int differing = 0;
  QPoint first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      // The alpha byte is masked off, so only colour counts.
      if ((actual.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF)) continue;
      // The first differing pixel is recorded, and later ones only add to the count.
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
         << "): " << std::hex << (actual.pixel(first) & 0xFFFFFF) << " instead of "
         << (expected.pixel(first) & 0xFFFFFF);
}

// The grid is drawn when the object is built, as the window's surface starts with it.
ReferencePictures::ReferencePictures() { plotter.DrawGrid(); }

void ReferencePictures::DrawAll(std::vector<FormulaRecord> records) {
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    FormulaRecord& record = records[static_cast<size_t>(i)];
    plotter.DrawParabola(record, i);
    // A curve with either bound also gets its dotted rest.
    if (HasLowerBound(record) || HasUpperBound(record)) plotter.DrawDottedParabola(record, i);
  }
}

FormulaStrip ReferencePictures::Strip() { return FormulaStrip(strip); }

}  // namespace kaznel::testing
