// SPDX-License-Identifier: GPL-3.0-or-later
// A list's item delegate that works out each wrapped item's size once. A list of items of
// different heights lays out all of them again for every item put in front, and wrapping a text
// is what that costs: a thousand entries took 17 ms for each new one.
#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <utility>

class RememberedSizes : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    // By width and text, for one font: the list asks at two widths, with and without its
    // scroll bar.
    mutable QHash<std::pair<int, QString>, QSize> sizes;
    mutable QFont font;
};
