#pragma once

class QString;

namespace kaznel {

// Maps the font names of the program's windows ("ＭＳ 明朝", "ＭＳ Ｐゴシック", "System", ...)
// to the IPA fonts, which have the same metrics class and the Japanese glyphs. Call once after
// the QGuiApplication exists and before any text is drawn; calling again changes nothing.
void InstallFontSubstitutions();

// The installed family that a name of the program's windows maps to (the first of its
// substitutes that is installed), else the name itself. A font asked for by a name that no
// font has costs a full fontconfig sort for each script it writes, though a substitute then
// draws it: fonts made with the installed family draw the same glyphs without that search.
QString InstalledFamily(const QString& family);

}  // namespace kaznel
