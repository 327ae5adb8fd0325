#pragma once

#include <QStyledItemDelegate>

namespace kaznel {

// Rows of lstShiki share the list's height evenly among kLegendRows rows, so that exactly
// that many are visible and the top index pages like the legend.
class FixedRowDelegate final : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_);
  }
  // A zoom changes the list's height: the rows follow at once.
  void SetRowHeight(int rowHeight) {
    rowHeight_ = rowHeight;
    emit sizeHintChanged(QModelIndex());
  }

 private:
  int rowHeight_;
};

}  // namespace kaznel
