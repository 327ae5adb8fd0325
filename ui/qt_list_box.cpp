#include "ui/qt_list_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace kaznel {

QtListBox::QtListBox(QListWidget& widget) : widget_(widget) {
  widget_.setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows scroll one at a time, so the scroll bar's value is the top index.
  widget_.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  widget_.viewport()->installEventFilter(this);
  widget_.installEventFilter(this);
  // A press that selects another row is reported once the selection has changed (so the
  // handler reads the new selection); a click that changes nothing, as on the selected row,
  // is reported by itemClicked instead.
  connect(&widget_, &QListWidget::itemSelectionChanged, this, [this] {
    if (selectingByProgram_) return;
    selectionChangedByPress_ = true;
    if (SelectedIndex() >= 0) {
      if (lastInputByKey_ && onKeySelect) {
        onKeySelect();
      } else {
        Notify();
      }
    } else if (onSelectionCleared) {
      onSelectionCleared();
    }
  });
  connect(&widget_, &QListWidget::itemClicked, this, [this] {
    if (!selectionChangedByPress_) Notify();
  });
}

bool QtListBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    selectionChangedByPress_ = false;
    lastInputByKey_ = false;
  }
  if (event->type() == QEvent::KeyPress && watched == &widget_) {
    lastInputByKey_ = true;
    if (onKey && onKey(*static_cast<QKeyEvent*>(event))) return true;
  }
  return QObject::eventFilter(watched, event);
}

void QtListBox::Notify() {
  if (onClick) onClick();
}

int QtListBox::Count() const { return widget_.count(); }

std::string QtListBox::Text(int index) const { return widget_.item(index)->text().toStdString(); }

void QtListBox::Append(const std::string& text) {
  widget_.addItem(QString::fromStdString(text));
  // The list may be narrower than a long unit title or formula: the whole text on hovering.
  widget_.item(widget_.count() - 1)->setToolTip(QString::fromStdString(text));
}

void QtListBox::Remove(int index) {
  selectingByProgram_ = true;
  delete widget_.takeItem(index);
  widget_.setCurrentRow(-1);
  selectingByProgram_ = false;
}

void QtListBox::Clear() {
  selectingByProgram_ = true;
  widget_.clear();
  selectingByProgram_ = false;
}

int QtListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = widget_.selectedItems();
  return selected.isEmpty() ? -1 : widget_.row(selected.front());
}

void QtListBox::Select(int index) {
  selectingByProgram_ = true;
  widget_.setCurrentRow(index);
  // Selecting the entry that is already selected does not scroll; the selection must show.
  if (QListWidgetItem* item = widget_.item(index)) widget_.scrollToItem(item);
  selectingByProgram_ = false;
  Notify();
}

void QtListBox::ShowSelection(int index) {
  selectingByProgram_ = true;
  if (index < 0) {
    widget_.clearSelection();
    widget_.setCurrentRow(-1);
  } else {
    widget_.setCurrentRow(index);
    if (QListWidgetItem* item = widget_.item(index)) widget_.scrollToItem(item);
  }
  selectingByProgram_ = false;
}

int QtListBox::TopIndex() const {
  if (widget_.count() == 0) return 0;
  widget_.doItemsLayout();
  return widget_.verticalScrollBar()->value();
}

void QtListBox::SetTopIndex(int index) {
  widget_.doItemsLayout();
  widget_.verticalScrollBar()->setValue(index);
  widget_.viewport()->repaint();
}

std::string QtLabel::Text() const { return label_.text().toStdString(); }

void QtLabel::SetText(const std::string& text) {
  label_.setText(QString::fromStdString(text));
  if (onSetText) onSetText(text);
}

}  // namespace kaznel
