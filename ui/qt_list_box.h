#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <string>

#include "core/list_box.h"

namespace kaznel {

// ListBox over a QListWidget that the window owns. The click notification `onClick` runs for
// a mouse click on an entry (also on the entry already selected), for a selection moved by
// the keyboard unless `onKeySelect` is set, and inside Select() before it returns; it never runs
// twice for one click.
class QtListBox final : public QObject, public ListBox {
  Q_OBJECT

 public:
  explicit QtListBox(QListWidget& widget);

  int Count() const override;
  std::string Text(int index) const override;
  // Appends an entry; its tooltip is its whole text.
  void Append(const std::string& text) override;
  void Remove(int index) override;
  void Clear() override;
  int SelectedIndex() const override;
  // Selects the entry and scrolls it into view, also when it was selected already.
  void Select(int index) override;
  // Select without the click notification: the list shows a selection the program made. -1
  // shows none.
  void ShowSelection(int index);
  // The index of the first visible row, 0 for an empty list. Lays the rows out first, so
  // that an entry appended just before counts.
  int TopIndex() const override;
  // Scrolls so that `index` is the first visible row, as far as the rows below allow, and
  // repaints the list at once.
  void SetTopIndex(int index) override;

  std::function<void()> onClick;
  // When set: runs in place of onClick for a selection that the keyboard moved.
  std::function<void()> onKeySelect;
  // When set: sees each key pressed on the list first; when it returns true the list does
  // nothing more with the key.
  std::function<bool(const QKeyEvent&)> onKey;
  // Runs when the user leaves no entry selected (a Ctrl+click on the selected entry); never
  // for the program's own changes.
  std::function<void()> onSelectionCleared;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Notify();

  QListWidget& widget_;
  // Set while the program itself moves the selection, so only Select() raises the click.
  bool selectingByProgram_ = false;
  // Whether the selection changed since the mouse button last went down on the list.
  bool selectionChangedByPress_ = false;
  // Whether the user's last input to the list was a key rather than a mouse button.
  bool lastInputByKey_ = false;
};

// TextLabel over a QLabel. `onSetText` (optional) sees every text written through it.
class QtLabel final : public TextLabel {
 public:
  explicit QtLabel(QLabel& label) : label_(label) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;

  std::function<void(const std::string&)> onSetText;

 private:
  QLabel& label_;
};

}  // namespace kaznel
