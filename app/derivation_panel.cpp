#include "app/derivation_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/formula_strip.h"

namespace kaznel {

namespace {

constexpr float kPlainLineHeight = 24.0f;
constexpr float kFractionLineHeight = 44.0f;
constexpr float kMargin = 4.0f;
constexpr float kColumnGap = 16.0f;
// The strip typesets its one line 16 pixels down; a plain line moves up to use that room.
constexpr float kPlainLineLift = 12.0f;
constexpr float kLetterWidth = 8.0f;
// The strip's separator: ends a number and prints nothing.
constexpr const char* kNumberEnd = "･";

// The strip's typesetter working on a part of the panel: everything it draws is moved by
// (dx, dy), its clearing is the panel's business, and the right edge it reaches is kept.
class PlacedCanvas final : public TextCanvas {
 public:
  explicit PlacedCanvas(TextCanvas* target) : target_(target) {}

  void Place(float dx, float dy) {
    dx_ = dx;
    dy_ = dy;
  }
  float Right() const { return right_; }

  void Clear() override {}
  void MoveTo(float x, float y) override {
    x_ = x;
    if (target_ != nullptr) target_->MoveTo(x + dx_, y + dy_);
  }
  void PrintText(const std::string& text) override {
    // The strip's cells: a full-width character takes two of them.
    float width = 0.0f;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) width += kLetterWidth;
      if (byte >= 0xC0) width += 2 * kLetterWidth;
    }
    right_ = std::max(right_, dx_ + x_ + width);
    if (target_ != nullptr) target_->PrintText(text);
  }
  void SetFontSize(float points) override {
    if (target_ != nullptr) target_->SetFontSize(points);
  }

 private:
  TextCanvas* target_;
  float dx_ = 0.0f;
  float dy_ = 0.0f;
  float x_ = 0.0f;
  float right_ = 0.0f;
};

// The line as the typesetter takes it: lead-in and formula a space apart, and every number
// finished before an exponent, since the working squares numbers ("1^2") where the strip's
// formulas only square x.
std::string Typeset(const WorkingStep& line) {
  std::string text = line.note;
  if (!text.empty() && !line.formula.empty()) text += ' ';
  for (const char c : line.formula) {
    if (c == '^') text += kNumberEnd;
    text += c;
  }
  return text;
}

float LineHeight(const WorkingStep& line) {
  return line.formula.find('/') != std::string::npos ? kFractionLineHeight : kPlainLineHeight;
}

// Typesets `lines` downwards from the top at `left`; returns the right edge they reach.
float TypesetColumn(TextCanvas* target, const std::vector<WorkingStep>& lines, float left) {
  PlacedCanvas canvas(target);
  FormulaStrip typesetter(canvas);
  float top = kMargin;
  for (const WorkingStep& line : lines) {
    const float height = LineHeight(line);
    if (top + height > kDerivationPanelHeight) break;
    canvas.Place(left, height == kPlainLineHeight ? top - kPlainLineLift : top);
    typesetter.TypesetFormula(Typeset(line));
    top += height;
  }
  return canvas.Right();
}

}  // namespace

void TypesetWorking(TextCanvas& canvas, const Working& working) {
  ClearWorking(canvas);
  std::vector<WorkingStep> lines = WorkingLines(working);
  const auto rangeStart = lines.begin() + static_cast<std::ptrdiff_t>(working.steps.size());
  const std::vector<WorkingStep> steps(lines.begin(), rangeStart);
  const std::vector<WorkingStep> range(rangeStart, lines.end());
  // The range column starts right of the longest step, measured without drawing.
  const float stepsRight = TypesetColumn(nullptr, steps, 0.0f);
  TypesetColumn(&canvas, steps, 0.0f);
  const float rangeLeft = std::min(stepsRight + kColumnGap, kDerivationPanelWidth * 0.6f);
  TypesetColumn(&canvas, range, rangeLeft);
}

void ClearWorking(TextCanvas& canvas) { canvas.Clear(); }

SurfaceSettings DerivationSurfaceSettings() {
  SurfaceSettings settings = StripSurfaceSettings();
  settings.width = kDerivationPanelWidth - 2 * kSurfaceFrameWidth;
  settings.height = kDerivationPanelHeight - 2 * kSurfaceFrameWidth;
  return settings;
}

}  // namespace kaznel
