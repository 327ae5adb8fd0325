#include "render_qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace kaznel {

void InstallFontSubstitutions() {
  // Where the IPA fonts are missing, Noto CJK is the likeliest other Japanese font.
  const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")};
  const QStringList pMincho{QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")};
  const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")};
  const QStringList pGothic{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), pMincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), pGothic);
  // The grid labels' "System" face is a gothic one too; the proportional face that the
  // controls use already serves it, so no further font file has to be loaded at start.
  QFont::insertSubstitutions(QStringLiteral("System"), pGothic);
}

QString InstalledFamily(const QString& family) {
  // The list of families, not hasFamily(): that one resolves aliases through a fontconfig
  // substitution, which costs as much as the search that the installed name avoids.
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(family, Qt::CaseInsensitive)) return family;
  for (const QString& substitute : QFont::substitutes(family)) {
    if (installed.contains(substitute, Qt::CaseInsensitive)) return substitute;
  }
  return family;
}

}  // namespace kaznel
