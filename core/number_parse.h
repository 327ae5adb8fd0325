#pragma once

#include <optional>
#include <string_view>

namespace kaznel {

// Reads a whole decimal text as a float in the "C" conventions whatever the locale: an
// optional "-", digits with an optional "." and an optional exponent ("E+07", "e-8"), or
// "inf", "infinity" and "nan" in any case. Rounds to the nearest float (ties to even), so the
// result is exact and the same on every platform. nullopt when the text is empty, holds
// anything else (blanks and "+" included), or denotes a finite value that the float range
// cannot hold: beyond the largest float, or non-zero yet below the smallest.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace kaznel
