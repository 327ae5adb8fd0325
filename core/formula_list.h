#pragma once

#include <string>
#include <vector>

#include "core/formula_record.h"
#include "core/list_box.h"
#include "core/shared_state.h"

namespace kaznel {

// One entry of the formula list: its one-line text and the record it was built from. The two
// always travel together.
struct Formula {
  std::string text;
  FormulaRecord record;

  friend bool operator==(const Formula&, const Formula&) = default;
};

// What shows the formula list (the list box lstShiki on each face). Told after every change, so
// that it shows the list again; it never changes the list itself.
class FormulaListObserver {
 public:
  enum class Change {
    Entries,    // entries were added, removed or replaced; the selection may have changed
    Selection,  // only the selected entry changed
    TopIndex,   // only the first visible row changed
  };
  virtual ~FormulaListObserver() = default;
  virtual void FormulaListChanged(Change change) = 0;
};

// The formula list: at most kFormulaCapacity formulas in order, the selected entry and the
// first visible row. The one copy of the list that both faces show.
class FormulaList {
 public:
  // How many rows a list box shows; the top index pages by it.
  static constexpr int kVisibleRows = 15;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Full() const { return Count() >= kFormulaCapacity; }
  // Preconditions: 0 <= index < Count().
  const Formula& At(int index) const { return entries_.at(static_cast<size_t>(index)); }
  const std::string& Text(int index) const { return At(index).text; }
  const FormulaRecord& Record(int index) const { return At(index).record; }
  // Drawing a record puts its bounds in order in the list itself.
  FormulaRecord& MutableRecord(int index) { return entries_.at(static_cast<size_t>(index)).record; }
  const std::vector<Formula>& Entries() const { return entries_; }

  // Appends; false (nothing changes) when the list is full.
  bool Add(Formula formula);
  // Precondition: 0 <= index < Count(). The selection is dropped.
  void Remove(int index);
  void Clear();
  // The whole list at once (a load): at most kFormulaCapacity entries are kept, no selection,
  // top index 0.
  void Replace(std::vector<Formula> entries);

  // The selected entry, -1 when none. Selecting by program is not a click: nothing runs.
  int Selected() const { return selected_; }
  void Select(int index);

  // The first visible row, kept within 0..max(0, Count() - kVisibleRows).
  int TopIndex() const { return top_; }
  void SetTopIndex(int index);

  void SetObserver(FormulaListObserver* observer) { observer_ = observer; }

 private:
  void Notify(FormulaListObserver::Change change);

  std::vector<Formula> entries_;
  int selected_ = -1;
  int top_ = 0;
  FormulaListObserver* observer_ = nullptr;
};

// Appends one formula as a completed input does: the entry, the new count in lblNline, the
// new entry selected; sets ListClickEnabled and Modified. Does nothing at all when the list is
// full.
void AddFormula(SharedState& state, FormulaList& formulas, TextLabel& lblNline,
                const std::string& text, const FormulaRecord& record);

}  // namespace kaznel
