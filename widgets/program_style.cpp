#include "widgets/program_style.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleOption>

#include "widgets/png_picture.h"

namespace kaznel {

namespace {

// Every size of Qt's picture `name` ("toolbar-ext-h" and so on): the files name-SIZE.png.
// Matched by hand and unsorted: a wildcard would compile a regular expression (and load its
// library), and sorting would compare the names through the locale.
QIcon QtPictures(const QString& name) {
  const QDir folder(QStringLiteral(":/qt-project.org/styles/commonstyle/images"));
  const QString prefix = name + QLatin1Char('-');
  QIcon icon;
  for (const QString& file : folder.entryList(QDir::Files, QDir::NoSort)) {
    if (!file.startsWith(prefix) || !file.endsWith(QLatin1String(".png"))) continue;
    bool isSize = false;
    file.mid(prefix.size(), file.size() - prefix.size() - 4).toInt(&isSize);
    if (!isSize) continue;
    const QPixmap picture = PngPicture(folder.filePath(file));
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
  QIcon* made = nullptr;
  QString name;
  if (which == SP_ToolBarHorizontalExtensionButton) {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    made = rightToLeft ? &horizontalRightToLeft_ : &horizontal_;
    name = rightToLeft ? QStringLiteral("toolbar-ext-h-rtl") : QStringLiteral("toolbar-ext-h");
  } else if (which == SP_ToolBarVerticalExtensionButton) {
    made = &vertical_;
    name = QStringLiteral("toolbar-ext-v");
  }
  if (made == nullptr) return QProxyStyle::standardIcon(which, option, widget);
  if (made->isNull()) *made = QtPictures(name);
  return made->isNull() ? QProxyStyle::standardIcon(which, option, widget) : *made;
}

}  // namespace kaznel
