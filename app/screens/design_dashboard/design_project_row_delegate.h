#pragma once
// Paints a project row of the design sidebar from its entry: an 8-point dot in the project's
// colour, the name (bright and semi-bold when selected, dimmed otherwise, elided) and the count
// at the right; a white tint when selected and a fainter one under the pointer.
#include "components/row_list_model.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <optional>

namespace oz {

struct DesignProjectEntry {
    std::optional<QString> projectId; // none: "All projects"
    QString label;
    QColor dot;
    int count = 0;
    bool selected = false;
    friend bool operator==(const DesignProjectEntry &, const DesignProjectEntry &) = default;
};

using DesignProjectRows = RowListModel<DesignProjectEntry, QString>;

class DesignProjectRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace oz
