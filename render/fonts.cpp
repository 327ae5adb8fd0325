#include "render/fonts.h"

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
  if (QFontDatabase::hasFamily(family)) return family;
  for (const QString& substitute : QFont::substitutes(family)) {
    if (QFontDatabase::hasFamily(substitute)) return substitute;
  }
  return family;
}

}  // namespace kaznel
