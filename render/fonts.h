#pragma once

namespace kaznel {

// Maps the font names of the program's windows ("ＭＳ 明朝", "ＭＳ Ｐゴシック", "System", ...)
// to the IPA fonts, which have the same metrics class and the Japanese glyphs. Call once after
// the QGuiApplication exists and before any text is drawn; calling again changes nothing.
void InstallFontSubstitutions();

}  // namespace kaznel
