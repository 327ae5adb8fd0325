/*
 * Turns a message-box style number into the buttons, default answer, close answer and icon that a
 * face shows. The style's remainder by 16 picks the button set, and the rest of the style picks
 * the icon, so the two parts are read independently.
 */
#include "app/box_rules.h"

namespace kaznel {

namespace {

constexpr BoxButton kOk{"OK", msg::kOk};
constexpr BoxButton kCancel{"キャンセル", msg::kCancel};
constexpr BoxButton kYes{"はい(&Y)", msg::kYes};
constexpr BoxButton kNo{"いいえ(&N)", msg::kNo};
constexpr BoxButton kRetry{"再試行(&R)", msg::kRetry};

constexpr BoxButton kOkOnly[] = {kOk};
constexpr BoxButton kOkCancel[] = {kOk, kCancel};
constexpr BoxButton kYesNoCancel[] = {kYes, kNo, kCancel};
constexpr BoxButton kYesNo[] = {kYes, kNo};
constexpr BoxButton kRetryCancel[] = {kRetry, kCancel};

BoxIcon IconOf(int style) {
  // Rounding down to a multiple of 16 keeps only the icon part of a non-negative style. For
  // example, style 35 gives 32 here and 3 in BoxRuleFor.
  switch (style / 16 * 16) {
    case msg::kIconStop:
      return BoxIcon::Stop;
    case msg::kIconQuestion:
      return BoxIcon::Question;
    case msg::kIconExclamation:
      return BoxIcon::Exclamation;
  }
  return BoxIcon::None;
}

}  // namespace

BoxRule BoxRuleFor(int style) {
  const BoxIcon icon = IconOf(style);
  switch (style % 16) {
    case msg::kOkCancel:
      return {kOkCancel, msg::kOk, msg::kCancel, icon};
    case msg::kYesNoCancel:
      return {kYesNoCancel, msg::kYes, msg::kCancel, icon};
    case msg::kYesNo:
      return {kYesNo, msg::kYes, msg::kClosed, icon};
    case msg::kRetryCancel:
      return {kRetryCancel, msg::kRetry, msg::kCancel, icon};
  }
  return {kOkOnly, msg::kOk, msg::kOk, icon};
}

}  // namespace kaznel
