#pragma once
// Paints a Pending card of the print scheduler from its task (a RowListModel<TaskRow> row): the
// status badge and id, the name and description in two lines each, the due day and the units;
// the card whose start-print panel is open eases into the selected look as the page says.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz {

class PendingTaskCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kGap = 12;

    // `selectionOf` gives how far a task's card is in the selected look, 0 to 1.
    PendingTaskCardDelegate(ScreenTheme theme, std::function<qreal(int taskId)> selectionOf, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
    std::function<qreal(int)> m_selectionOf;
};

} // namespace oz
