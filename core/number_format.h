#pragma once

#include <cstdint>
#include <string>

namespace kaznel {

// The program's one number-to-text convention: a leading space for values >= 0, "-" for
// negatives, whole numbers without a point, at most 7 significant digits, "." as the decimal
// point whatever the locale, no zero before the point (" .5"), exponent form for magnitudes
// of 1E+07 and more (" 1.234568E+07") and for very small ones. Every text written for a float
// reads back (strtof) to the value the text denotes. NaN gives " NaN", infinities " Inf" and
// "-Inf". The kind of the argument selects the rule, so pass the exact type.
//
// Floats are first rounded to 7 significant decimal digits (to nearest, ties to even, from
// the exact binary value). After rounding:
//   - magnitude >= 1E+07                   -> exponent form, " 1.234568E+07", " 1E+07";
//   - 1E-04 <= magnitude < 1E+07           -> fixed form, " 2.5", " .0001", " 1234567";
//   - 0 < magnitude < 1E-04                -> exponent form, " 9.999999E-05", " 1.401298E-45".
// The exponent has a sign and at least two digits (floats never need three). Negative zero
// is written " 0". Reading a text back with strtof gives the float nearest the 7-digit value,
// and formatting that float again gives the same text.
std::string FormatNumber(std::int16_t value);
std::string FormatNumber(std::int32_t value);
std::string FormatNumber(float value);

// FormatNumber without the leading space of non-negative values.
std::string FormatTrimmed(std::int16_t value);
std::string FormatTrimmed(std::int32_t value);
std::string FormatTrimmed(float value);

}  // namespace kaznel
