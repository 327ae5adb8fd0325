/*
 * Keeps entries, selection and top row in memory. Each change to the entries goes through
 * SetTopIndex, which keeps the top within what visibleRows_ rows can show.
 */
#include "core/memory_list_box.h"

#include <algorithm>

namespace kaznel {

void MemoryListBox::Remove(int index) {
  entries_.erase(entries_.begin() + index);
  selected_ = -1;
  // Re-clamps against the smaller count: with 20 entries, 15 rows and top 5, removing one gives
  // top 4.
  SetTopIndex(top_);
}

void MemoryListBox::Clear() {
  entries_.clear();
  selected_ = -1;
  top_ = 0;
}

void MemoryListBox::Select(int index) {
  selected_ = index;
  if (index < top_) {
    SetTopIndex(index);
  } else if (index >= top_ + visibleRows_) {
    // With 15 rows and top 0, selecting 20 scrolls to top 6, showing rows 6 to 20.
    SetTopIndex(index - visibleRows_ + 1);
  }
  if (onClick) onClick();
}

void MemoryListBox::SetTopIndex(int index) {
  const int highest = std::max(0, Count() - visibleRows_);
  top_ = std::clamp(index, 0, highest);
}

}  // namespace kaznel
