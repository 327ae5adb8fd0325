#pragma once

#include <QPixmap>
#include <QString>

namespace kaznel {

// A PNG picture of the program's own, read by Qt's PNG reader alone. Read by name, a picture
// first asks every installed image plugin whether it can read the file, which loads them all
// into the program; the program's pictures are all PNG. A null pixmap where the file cannot
// be read.
QPixmap PngPicture(const QString& path);

}  // namespace kaznel
