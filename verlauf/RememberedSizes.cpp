// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedSizes.h"

#include <QModelIndex>

namespace {

// Room for every text of a full list at a few widths, before the memory starts afresh.
constexpr qsizetype remembered = 4000;

} // namespace

QSize RememberedSizes::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    if (option.font != font || sizes.size() > remembered) {
        sizes.clear();
        font = option.font;
    }
    const std::pair key(option.rect.width(), index.data(Qt::DisplayRole).toString());
    const auto known = sizes.constFind(key);
    if (known != sizes.constEnd()) {
        return *known;
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes.insert(key, size);
    return size;
}
