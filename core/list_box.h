#pragma once

#include <string>

namespace kaznel {

// A list of texts in insertion order, as the window shows it (the formula list lstShiki,
// the lesson-unit list lstTangen). The window implements it on a real list widget; the core
// and the tests use MemoryListBox.
class ListBox {
 public:
  virtual ~ListBox() = default;

  virtual int Count() const = 0;
  // Precondition: 0 <= index < Count().
  virtual std::string Text(int index) const = 0;
  virtual void Append(const std::string& text) = 0;
  // Precondition: 0 <= index < Count(). The selection is dropped.
  virtual void Remove(int index) = 0;
  virtual void Clear() = 0;

  // The selected entry, -1 when none is selected.
  virtual int SelectedIndex() const = 0;
  // Selects the entry and raises the list's click notification before it returns, exactly
  // as a click by the user would.
  virtual void Select(int index) = 0;

  // Index of the first visible row.
  virtual int TopIndex() const = 0;
  virtual void SetTopIndex(int index) = 0;
};

// A one-line text shown by the window (lblNline, lblCood, lblFileName).
class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace kaznel
