#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace kaznel {

// The platform's style with one difference: the arrow of a menu bar's (or a tool bar's)
// extension button comes from Qt's own PNG pictures read as PNG. The style itself names them
// by file, and an icon made from a file name first asks every installed image plugin whether
// it reads the file, which loads them all, with their libraries, when the menu bar is made at
// start. Where Qt has no such pictures, the style's own icon.
class ProgramStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QIcon horizontal_;
  mutable QIcon horizontalRightToLeft_;
  mutable QIcon vertical_;
};

}  // namespace kaznel
