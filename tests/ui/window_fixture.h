#pragma once

#include <gtest/gtest.h>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/formula_list.h"
#include "core/formula_strip.h"
#include "render/plotter.h"
#include "render_qt/image_surface.h"
#include "support/fake_message_service.h"
#include "support/temp_dir.h"
#include "ui/fake_window_actions.h"
#include "ui/main_window.h"

namespace kaznel::testing {

// A main window on the offscreen platform over a temporary program directory, with scripted
// boxes and recorded windows.
class WindowFixture : public ::testing::Test {
 protected:
  // XDG_DATA_DIRS and XDG_DATA_HOME name folders "data-dirs" and "data-home" of the program
  // directory, which hold no units unless a test puts them there: units installed on the
  // machine stay out of the tests.
  WindowFixture();
  // Writes `bytes` as the file `name` of the program directory.
  void WriteFile(const std::string& name, const std::string& bytes);
  // Writes a formula file of the program directory through the program's own writer.
  void WriteFormulaFile(const std::string& name, const std::vector<Formula>& formulas);
  std::string ProgramDirectory() const { return dir_.path(); }
  // Creates and shows the window; call after the program directory holds its files.
  void OpenWindow();

  template <typename T = QWidget>
  T* Child(const char* name) {
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  void Click(const char* name);
  void Trigger(const char* menuItem);
  // Moves the pointer over grid point (x, y) of pctCood, then presses there.
  void PressGrid(int x, int y);
  QListWidget* Formulas() { return Child<QListWidget>("lstShiki"); }
  std::string LabelText(const char* name);

  TempDir dir_;
  FakeMessageService messages_;
  FakeWindowActions actions_;
  std::unique_ptr<MainWindow> window_;
};

// Compares two pictures pixel by pixel; on a difference, says how many pixels differ and
// where the first one is.
::testing::AssertionResult SamePicture(const QImage& actual, const QImage& expected);

// Pictures drawn outside the window, to compare the window's surfaces with.
class ReferencePictures {
 public:
  ReferencePictures();
  ImageSurface grid{GridSurfaceSettings()};
  ImageSurface strip{StripSurfaceSettings()};
  FakeMessageService messages;
  Plotter plotter{grid};
  FormulaStrip Strip();
  // Draws `records` on the grid as a full redraw does: each curve, and the dotted rest of a
  // curve with a bound.
  void DrawAll(std::vector<FormulaRecord> records);
};

}  // namespace kaznel::testing
