// The box table that both faces build their message boxes from.
#include "app/box_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/captions.h"

namespace kaznel {
namespace {

// One expected row: the style passed to BoxRuleFor, the button captions in order, the answer of
// the focused button, the answer when the box is closed, and the icon; name becomes the test's
// suffix.
struct BoxRow {
  const char* name;
  int style;
  std::vector<std::string> captions;
  int defaultAnswer;
  int closeAnswer;
  BoxIcon icon;
};

class BoxRules : public ::testing::TestWithParam<BoxRow> {};

// The captions are copied into strings so that the whole list compares in one EXPECT_EQ, and a
// mismatch prints both lists.
TEST_P(BoxRules, ButtonsFocusCloseAndIcon) {
  const BoxRule rule = BoxRuleFor(GetParam().style);
  std::vector<std::string> captions;
  for (const BoxButton& button : rule.buttons) captions.emplace_back(button.caption);
  EXPECT_EQ(captions, GetParam().captions);
  EXPECT_EQ(rule.defaultAnswer, GetParam().defaultAnswer);
  EXPECT_EQ(rule.closeAnswer, GetParam().closeAnswer);
  EXPECT_EQ(rule.icon, GetParam().icon);
}

// Each style is a button-set number plus an icon number, so 1 + 48 pairs OK and キャンセル with the
// exclamation icon. Style 2 and style 0 both expect a lone OK with no icon.
INSTANTIATE_TEST_SUITE_P(
    Styles, BoxRules,
    ::testing::Values(
        BoxRow{"NoStyleIsOkAlone", 0, {"OK"}, msg::kOk, msg::kOk, BoxIcon::None},
        BoxRow{
            "OkCancel", 1 + 48, {"OK", "キャンセル"}, msg::kOk, msg::kCancel, BoxIcon::Exclamation},
        BoxRow{"YesNoCancelClosesAsCancel",
               3 + 32,
               {"はい(&Y)", "いいえ(&N)", "キャンセル"},
               msg::kYes,
               msg::kCancel,
               BoxIcon::Question},
        // Escape on "delete everything?" or "restore?" must not count as either answer.
        BoxRow{"YesNoClosesAsNeither",
               4 + 32,
               {"はい(&Y)", "いいえ(&N)"},
               msg::kYes,
               msg::kClosed,
               BoxIcon::Question},
        BoxRow{"RetryCancel",
               5 + 16,
               {"再試行(&R)", "キャンセル"},
               msg::kRetry,
               msg::kCancel,
               BoxIcon::Stop},
        BoxRow{"UnknownSetIsOkAlone", 2, {"OK"}, msg::kOk, msg::kOk, BoxIcon::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Mnemonic gives the letter after the ampersand. The third caption has no ampersand, so it gives
// '\0'.
TEST(BoxRules, AccessLettersFollowTheAmpersand) {
  const BoxRule rule = BoxRuleFor(msg::kYesNoCancel);
  EXPECT_EQ(Mnemonic(rule.buttons[0].caption), 'Y');
  EXPECT_EQ(Mnemonic(rule.buttons[1].caption), 'N');
  EXPECT_EQ(Mnemonic(rule.buttons[2].caption), '\0');
}

}  // namespace
}  // namespace kaznel
