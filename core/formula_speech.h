#pragma once

#include <string>

namespace kaznel {

// Texts for reading aloud: what a screen reader is given in place of the school notation of
// the formula strip and the bare numbers of the coordinate label. All texts are UTF-8.
//
// The reading follows how a teacher says a formula in class: "=" is イコール, "+" プラス, every
// minus sign マイナス, a fraction n/d "d分のn", "^2" "の2乗", each parenthesis かっこ. A minus
// sign that stands for a negative number is joined to it ("マイナス1"); one between two terms
// stands apart ("x マイナス 3"). Numbers keep their digits; a number written without a zero
// before its point (".5") is read with one ("0.5").

// The reading of a formula text, as BuildFormulaText makes it or a formula file brings it:
//   "y=1/2(x-3)^2+1"     -> "y イコール 2分の1 かっこ x マイナス 3 かっこ の2乗 プラス 1"
//   "y=-x^2 (-1≦x≦3)"    -> "y イコール マイナス x の2乗、x は マイナス1 以上 3 以下"
//   "y=x^2 (x≧-1)"       -> "y イコール x の2乗、x は マイナス1 以上"
// A domain suffix " (a≦x≦b)", " (x≧a)" or " (x≦b)" is read as a condition on x after "、".
// Any other text is read piece by piece: characters it does not know are passed on as they
// are, so a screen reader still hears them. The empty text (an invalid record) reads as "".
std::string SpeakFormula(const std::string& formulaText);

// The reading of a formula list entry: SpeakFormula of its text, followed by "、非表示" when
// the formula is hidden from the grid.
std::string SpeakFormulaEntry(const std::string& formulaText, bool hidden);

// A grid point for reading aloud, "(1, マイナス2)", and for showing, "(1, −2)" with the minus
// sign U+2212. Numbers as FormatTrimmed writes them, with a zero before a leading point.
std::string SpeakPoint(float x, float y);
std::string DisplayPoint(float x, float y);

// One number for reading aloud, "マイナス2", and for showing, "−2"; as for the points.
std::string SpeakNumber(float value);
std::string DisplayNumber(float value);

}  // namespace kaznel
