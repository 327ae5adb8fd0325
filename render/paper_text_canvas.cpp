#include "render/paper_text_canvas.h"

#include <algorithm>

#include "render/raster_surface.h"

namespace kaznel {

namespace {

// The strip gives a character with its following space two cells of 8 pixels. A full-width
// sign such as "≦" is wider than that in a Mincho face and would run into the next character,
// so on paper it is narrowed to the two cells, less a pixel of air.
constexpr double kTwoCells = 16.0;
constexpr double kAir = 1.0;

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// `text` without the spaces (ASCII or ideographic) and tabs at its ends.
std::string Trimmed(const std::string& text) {
  static const std::string kIdeographicSpace = "\u3000";
  std::size_t begin = 0;
  std::size_t end = text.size();
  for (;;) {
    if (begin < end && (text[begin] == ' ' || text[begin] == '\t')) {
      ++begin;
    } else if (end - begin >= 3 && text.compare(begin, 3, kIdeographicSpace) == 0) {
      begin += 3;
    } else {
      break;
    }
  }
  for (;;) {
    if (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
      --end;
    } else if (end - begin >= 3 && text.compare(end - 3, 3, kIdeographicSpace) == 0) {
      end -= 3;
    } else {
      break;
    }
  }
  return text.substr(begin, end - begin);
}

// The horizontal squeeze that keeps `line` ("≦ ", a character and its space) within its
// cells; 1 for any other text.
double Squeeze(const TextMeasurer& measurer, const PaperFont& font, const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (CodePoints(trimmed) != 1 || CodePoints(line) < 2) return 1.0;
  const double width = measurer.Measure(trimmed, font).width;
  return width > kTwoCells - kAir ? (kTwoCells - kAir) / width : 1.0;
}

}  // namespace

PaperTextCanvas::PaperTextCanvas(PaperCanvas* canvas, const TextMeasurer& measurer, PaperFace face,
                                 float points, Rgb colour)
    : canvas_(canvas), measurer_(measurer), colour_(colour) {
  font_.face = face;
  font_.bold = true;
  SetFontSize(points);
}

void PaperTextCanvas::Clear() {
  x_ = 0.0;
  y_ = 0.0;
}

void PaperTextCanvas::MoveTo(float x, float y) {
  x_ = x;
  y_ = y;
}

void PaperTextCanvas::PrintText(const std::string& text) {
  std::size_t begin = 0;
  for (;;) {
    const std::size_t lineBreak = text.find("\r\n", begin);
    const std::size_t end = lineBreak == std::string::npos ? text.size() : lineBreak;
    const std::string line = text.substr(begin, end - begin);
    const TextExtent extent = measurer_.Measure(line, font_);
    if (!line.empty()) {
      const double squeeze = Squeeze(measurer_, font_, line);
      right_ = std::max(right_, x_ + squeeze * extent.width);
      if (canvas_ != nullptr) {
        canvas_->Save();
        canvas_->Translate(x_, y_ + extent.ascent);
        canvas_->Scale(squeeze, 1.0);
        canvas_->DrawText({0.0, 0.0}, line, font_, colour_);
        canvas_->Restore();
      }
    }
    x_ = 0.0;
    y_ += extent.lineSpacing;
    if (lineBreak == std::string::npos) break;
    begin = lineBreak + 2;
  }
}

void PaperTextCanvas::SetFontSize(float points) { font_.pixels = DesignPixelSize(points); }

}  // namespace kaznel
