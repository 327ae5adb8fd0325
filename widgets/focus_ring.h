#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace kaznel {

// A clear ring around whichever control inside `area` has the keyboard focus, the same for
// every kind of control, drawn over the controls (never into them) and transparent to the
// mouse. It follows the focus, and the control when a zoom moves or resizes it.
class FocusRing final : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* area);

  // The control the ring surrounds; none while the focus is outside `area`.
  QWidget* Target() const { return target_; }
  // Surrounds `label` too whenever `control` has the focus: an option's mark and its text.
  void Join(QWidget* control, QWidget* label);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QPointer<QWidget> target_;
  std::vector<std::pair<QWidget*, QWidget*>> joined_;
};

// The keyboard cursor of a picture box: a square around one point of its surface, drawn over
// the picture and removed without a trace (the surface's pixels are never touched). Covers the
// box's drawing area; positions are in the surface's design pixels, `designWidth` across.
class CursorOverlay final : public QWidget {
  Q_OBJECT

 public:
  CursorOverlay(QWidget* box, int designWidth);

  void ShowAt(bool shown, QPointF designPoint);
  bool Shown() const { return shown_; }
  // The cursor's centre in the overlay's own pixels.
  QPointF Centre() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int designWidth_;
  bool shown_ = false;
  QPointF point_;
};

}  // namespace kaznel
