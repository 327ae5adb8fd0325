/*
 * Scales windows by a zoom factor. A window's first zoom records each widget's designed font,
 * fixed size and unlaid-out geometry as dynamic properties, and every zoom rescales from those
 * records. WindowZoom, an application event filter, zooms each top-level window at its first
 * Polish when the zoom is not 1, and centres parented dialogs over their owner as they show.
 * SetZoom installs a ZoomStyle proxy the first time it is needed, so metrics the style draws
 * itself scale by the same shared factor.
 */
#include "widgets/window_zoom.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kaznel {

namespace {

// Dynamic properties that keep each widget's designed values and a window's current zoom.
constexpr const char* kZoomProperty = "kaznelZoom";
constexpr const char* kDesignFont = "kaznelDesignFont";
constexpr const char* kDesignRect = "kaznelDesignRect";
constexpr const char* kDesignFixedSize = "kaznelDesignFixedSize";

// Rounds halves away from zero: 15 at 1.5 is 22.5, giving 23.
int Scaled(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

bool PlacedByLayout(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return parent != nullptr && parent->layout() != nullptr &&
         parent->layout()->indexOf(const_cast<QWidget*>(widget)) >= 0;
}

bool HasFixedSize(const QWidget* widget) {
  // Equal minimum and maximum mark a fixed size; a size with a zero side is not counted as fixed.
  return widget->minimumSize() == widget->maximumSize() && !widget->minimumSize().isEmpty();
}

void RecordDesign(QWidget* widget, const QWidget* window) {
  // A widget already carrying any record is skipped, so later zooms scale from the design, never
  // from an already zoomed value.
  if (widget->property(kDesignFont).isValid() || widget->property(kDesignRect).isValid() ||
      widget->property(kDesignFixedSize).isValid()) {
    return;
  }
  // Controls without a font of their own take the scaled font of their parent.
  if (widget == window || widget->isWindow() || widget->testAttribute(Qt::WA_SetFont)) {
    widget->setProperty(kDesignFont, widget->font());
  }
  if (HasFixedSize(widget)) widget->setProperty(kDesignFixedSize, widget->minimumSize());
  if (!widget->isWindow() && !PlacedByLayout(widget)) {
    // Geometry is kept in parent coordinates; windows keep their own place.
    widget->setProperty(kDesignRect, widget->geometry());
  }
}

QFont ScaledFont(QFont font, double zoom) {
  // Pixel sizes round, never below 1; point sizes scale exactly: 11 px at 1.5 is 17 px, 9 pt is
  // 13.5 pt. A font with neither size stays unchanged.
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), zoom)));
  } else if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

void ApplyZoom(QWidget* widget, double zoom) {
  const QVariant font = widget->property(kDesignFont);
  if (font.isValid()) widget->setFont(ScaledFont(font.value<QFont>(), zoom));
  const QVariant fixed = widget->property(kDesignFixedSize);
  if (fixed.isValid()) {
    const QSize size = fixed.toSize();
    widget->setFixedSize(Scaled(size.width(), zoom), Scaled(size.height(), zoom));
  }
  const QVariant rect = widget->property(kDesignRect);
  if (rect.isValid()) widget->setGeometry(ZoomRect(rect.toRect(), zoom));
}

// The application's style with the sizes it draws by itself scaled by the zoom.
class ZoomStyle final : public QProxyStyle {
 public:
  // One factor shared by every window; SetZoom sets it and ~WindowZoom puts it back to 1.
  double zoom = 1.0;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // The listed metrics scale; every other metric passes through unchanged.
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing:
      // The print preview's tool bar and the icons of Qt's own dialogs.
      case PM_ToolBarIconSize:
      case PM_SmallIconSize:
      case PM_ButtonIconSize:
        return Scaled(size, zoom);
      default:
        return size;
    }
  }
};

// Null until SetZoom installs a ZoomStyle, or once another style replaces it.
ZoomStyle* InstalledZoomStyle() { return dynamic_cast<ZoomStyle*>(QApplication::style()); }

}  // namespace

QRect ZoomRect(const QRect& design, double zoom) {
  const int left = Scaled(design.left(), zoom);
  const int top = Scaled(design.top(), zoom);
  // Sizes come from scaled edges, so neighbours stay touching: left 1, width 1 at 1.5 becomes left
  // 2, width 1, ending where a neighbour at design left 2 now starts, at 3.
  return QRect(left, top, Scaled(design.left() + design.width(), zoom) - left,
               Scaled(design.top() + design.height(), zoom) - top);
}

void ZoomWindow(QWidget* window, double zoom) {
  // The negated test also rejects NaN.
  if (window == nullptr || !(zoom > 0.0)) return;
  const QVariant current = window->property(kZoomProperty);
  if (current.isValid() && current.toDouble() == zoom) return;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  // All records are taken before any scaling, so none picks up a value already changed in this
  // pass.
  for (QWidget* widget : widgets) RecordDesign(widget, window);
  for (QWidget* widget : widgets) ApplyZoom(widget, zoom);
  // Only the window carries the zoom; ZoomOf finds it from any widget inside.
  window->setProperty(kZoomProperty, zoom);
}

double ZoomOf(const QWidget* window) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
    const QVariant zoom = w->window()->property(kZoomProperty);
    if (zoom.isValid()) return zoom.toDouble();
    // Each pass reads the enclosing window, then the loop steps to that window's parent, climbing
    // window by window: a message box parented to the main window takes its zoom.
    w = w->window();
  }
  return 1.0;
}

QFont FontAtZoom(const QWidget* widget, double zoom) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant design = w->property(kDesignFont);
    if (design.isValid()) return ScaledFont(design.value<QFont>(), zoom);
    // A window or widget with its own font ends the search, since no font passes down past it.
    if (w->isWindow() || w->testAttribute(Qt::WA_SetFont)) break;
  }
  // Not zoomed yet: the font it has now is the designed one.
  return ScaledFont(widget->font(), zoom);
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  // When the frame is wider than the area the max wins: area 0 to 1919 and a 2000-wide frame give
  // left 0.
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) window->move(left, top);
}

void CenterOver(QWidget* window, const QWidget* owner) {
  if (window == nullptr || owner == nullptr) return;
  QRect placed = window->geometry();
  placed.moveCenter(owner->window()->geometry().center());
  // geometry().topLeft() - pos() is the frame's offset from the client area; subtracting it turns
  // the centred client corner into the frame corner move() expects.
  window->move(placed.topLeft() - (window->geometry().topLeft() - window->pos()));
  KeepOnScreen(window);
}

WindowZoom::WindowZoom(QObject* parent) : QObject(parent) {
  // Without an application object nothing is filtered; SetZoom still scales the style.
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->installEventFilter(this);
}

WindowZoom::~WindowZoom() {
  // Only the factor is reset; the ZoomStyle stays installed.
  if (ZoomStyle* style = InstalledZoomStyle()) style->zoom = 1.0;
}

void WindowZoom::SetZoom(double zoom) {
  zoom_ = zoom;
  ZoomStyle* style = InstalledZoomStyle();
  // At 100 % the designed style serves, and the program starts without a second one.
  if (style == nullptr && zoom == 1.0) return;
  if (style == nullptr) {
    style = new ZoomStyle;
    // QApplication takes ownership of the style passed to setStyle.
    QApplication::setStyle(style);
  }
  style->zoom = zoom;
  // update only repaints; it does not rerun layouts.
  for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  // Polish comes once, just before a widget is first shown.
  if (event->type() == QEvent::Polish && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // Windows already zoomed, by their owner or before, carry the property and are skipped.
    if (widget->isWindow() && !widget->property(kZoomProperty).isValid() && zoom_ != 1.0) {
      // Keeping the old centre makes the window grow about the place it would have shown.
      const QPoint centre = widget->geometry().center();
      ZoomWindow(widget, zoom_);
      QRect placed = widget->geometry();
      placed.moveCenter(centre);
      widget->move(placed.topLeft());
      KeepOnScreen(widget);
    }
  }
  // A dialog comes up where the class looks, over the window it belongs to, whatever the zoom.
  // Only once shown is its size final (a message box sizes itself to its text as it shows).
  if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // Centred at every show, unless the dialog has no parent or is marked kPlacesItself.
    if (widget->isWindow() && widget->windowType() == Qt::Dialog &&
        widget->parentWidget() != nullptr && !widget->property(kPlacesItself).toBool()) {
      CenterOver(widget, widget->parentWidget());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kaznel
