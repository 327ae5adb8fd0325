#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/list_box.h"

namespace kaznel {

// ListBox kept in memory. `onClick` is the click notification; Select calls it before
// returning. The top index behaves like that of a list box showing `visibleRows` rows: it is
// kept within 0..max(0, Count() - visibleRows), and Select scrolls the selected entry into
// view, as a real list box does.
class MemoryListBox final : public ListBox {
 public:
  explicit MemoryListBox(int visibleRows = 15) : visibleRows_(visibleRows) {}

  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Text(int index) const override { return entries_.at(static_cast<size_t>(index)); }
  void Append(const std::string& text) override { entries_.push_back(text); }
  void Remove(int index) override;
  void Clear() override;
  int SelectedIndex() const override { return selected_; }
  void Select(int index) override;
  int TopIndex() const override { return top_; }
  void SetTopIndex(int index) override;

  std::function<void()> onClick;

 private:
  std::vector<std::string> entries_;
  int selected_ = -1;
  int top_ = 0;
  int visibleRows_;
};

class MemoryLabel final : public TextLabel {
 public:
  explicit MemoryLabel(std::string text = {}) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace kaznel
