#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/text_canvas.h"

namespace kaznel {

// A text canvas whose surface `make` provides at the first drawing, for a picture that most
// runs never show: until then it holds no pixels. Clearing it before that does nothing, since
// a new surface is clear already.
class LazyTextCanvas final : public TextCanvas {
 public:
  explicit LazyTextCanvas(std::function<TextCanvas&()> make) : make_(std::move(make)) {}

  void Clear() override {
    if (made_ != nullptr) made_->Clear();
  }
  void MoveTo(float x, float y) override { Made().MoveTo(x, y); }
  void PrintText(const std::string& text) override { Made().PrintText(text); }
  void SetFontSize(float points) override { Made().SetFontSize(points); }

 private:
  TextCanvas& Made() {
    if (made_ == nullptr) made_ = &make_();
    return *made_;
  }

  std::function<TextCanvas&()> make_;
  TextCanvas* made_ = nullptr;
};

}  // namespace kaznel
