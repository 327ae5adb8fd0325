#pragma once

#include <QFont>
#include <QObject>
#include <QRect>

class QWidget;

namespace kaznel {

// The zoom levels of the program's windows, smallest first: 100 %, 150 %, 200 % and 300 %.
inline constexpr double kZoomLevels[] = {1.0, 1.5, 2.0, 3.0};

// A designed rectangle at `zoom`: both edges scaled and rounded, so neighbouring controls
// stay neighbours.
QRect ZoomRect(const QRect& design, double zoom);

// Scales a window that was built at its designed size (100 %): the place and size of every
// control that no layout places, fixed sizes, and the fonts of the window, of each control
// that has a font of its own and of the menus and other windows inside it. The designed
// values are taken the first time a window is zoomed, so the window must be at 100 % then;
// zooming again starts from them, so 150 % after 200 % is 150 % of the design. Does nothing
// when the window already has this zoom.
void ZoomWindow(QWidget* window, double zoom);

// The zoom that ZoomWindow last gave `window`, or else its parent window (which zooms the
// windows inside it); 1 when neither was ever zoomed.
double ZoomOf(const QWidget* window);

// The font `widget` has once its window is zoomed to `zoom`, as ZoomWindow gives it.
QFont FontAtZoom(const QWidget* widget, double zoom);

// Moves a top-level window so that its frame lies on its screen's available area, as far as
// it fits, its top-left corner first.
void KeepOnScreen(QWidget* window);

// A window with this property set true places itself (the help beside the main window):
// WindowZoom leaves its place alone.
inline constexpr const char* kPlacesItself = "kaznelPlacesItself";

// Centres the dialog `window` over the window of `owner` (their client areas), kept on the
// screen.
void CenterOver(QWidget* window, const QWidget* owner);

// Zooms every top-level window of the program as it is about to be shown for the first time
// (the load and save dialogs, message boxes, Qt's own dialogs) and centres each dialog over the
// window it belongs to, at every zoom. Windows that already exist are zoomed by their owner.
class WindowZoom final : public QObject {
 public:
  // Watches the application's events for as long as it lives.
  explicit WindowZoom(QObject* parent = nullptr);
  // The style's marks go back to their designed size.
  ~WindowZoom() override;

  // Also scales what the style draws at a fixed size (the marks of option buttons and check
  // boxes, the thickness of scroll bars), for every window at once.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  double zoom_ = 1.0;
};

}  // namespace kaznel
