/*
 * Checks SaveNameFor against a table of typed names. Each row gives the file name that gets
 * written and whether the user is told before saving. The rows in the first group are only tidied
 * without telling the user. The rows in the second group are changed in a way the user is told
 * about.
 */
#include "app/save_name.h"

#include <gtest/gtest.h>

#include <string>

namespace kaznel {
namespace {

// One table row. `name` becomes the generated test's suffix, so every row needs a distinct name
// made only of letters, digits or underscores.
struct SaveNameRow {
  const char* name;
  std::string typed;
  // The expected result, compared whole with EXPECT_EQ: the name to write and the flag for asking
  // first.
  SaveName saved;
};

class SaveNameRule : public ::testing::TestWithParam<SaveNameRow> {};

TEST_P(SaveNameRule, GivesTheNameWrittenAndWhetherToAsk) {
  EXPECT_EQ(SaveNameFor(GetParam().typed), GetParam().saved);
}

// As the rows show, ".usd" and ".dat" endings are kept in any letter case, and any other ending
// gets ".usd" added. For "../evil", the leading dots are dropped and the slash becomes "_", giving
// "_evil.usd" with the flag set. Blank and empty input both give an empty name without asking.
INSTANTIATE_TEST_SUITE_P(
    SaveName, SaveNameRule,
    ::testing::Values(
        // Silent: blanks around the name and the missing type.
        SaveNameRow{"Plain", "lesson", {"lesson.usd", false}},
        SaveNameRow{"TypeKept", "lesson.usd", {"lesson.usd", false}},
        SaveNameRow{"DatKept", "unit.dat", {"unit.dat", false}},
        SaveNameRow{"TypeInCapitals", "LESSON.USD", {"LESSON.USD", false}},
        SaveNameRow{"OtherTypeGetsUsd", "b.txt", {"b.txt.usd", false}},
        SaveNameRow{"UsdInsideTheName", "a.usd.bak", {"a.usd.bak.usd", false}},
        SaveNameRow{"Blanks", " \t lesson  ", {"lesson.usd", false}},
        SaveNameRow{"IdeographicSpaces", "\u3000二次関数\u3000", {"二次関数.usd", false}},
        SaveNameRow{"InnerBlanksKept", "my lesson", {"my lesson.usd", false}},
        SaveNameRow{"Japanese", "放物線のまとめ", {"放物線のまとめ.usd", false}},
        SaveNameRow{"DotInside", "v1.2", {"v1.2.usd", false}},
        SaveNameRow{"Blank", "   ", {"", false}}, SaveNameRow{"Empty", "", {"", false}},
        // Said before saving: a path, characters no name keeps, a hidden name.
        SaveNameRow{"ParentFolder", "../evil", {"_evil.usd", true}},
        SaveNameRow{"AbsolutePath", "/etc/passwd", {"_etc_passwd.usd", true}},
        SaveNameRow{"WindowsPath", "C:\\work\\a.usd", {"C__work_a.usd", true}},
        SaveNameRow{"Reserved", "a*b?c\"d<e>f|g~h", {"a_b_c_d_e_f_g_h.usd", true}},
        SaveNameRow{"Hidden", ".lesson", {"lesson.usd", true}},
        SaveNameRow{"DotsThenBlanks", ". . lesson", {"lesson.usd", true}},
        SaveNameRow{"DotsAlone", "...", {"", true}},
        SaveNameRow{"ControlCharacters", "a\tb\x01", {"a_b_.usd", true}},
        SaveNameRow{"RightToLeftOverride", "gpj\u202Eevil", {"gpj_evil.usd", true}},
        SaveNameRow{"ZeroWidthSpace", "a\u200Bb", {"a_b.usd", true}},
        SaveNameRow{"NotUtf8", "a\xFF", {"a_.usd", true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
