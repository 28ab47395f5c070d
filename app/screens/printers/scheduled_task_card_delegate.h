#pragma once
// Paints a Scheduled card of the print scheduler from its task (a RowListModel<TaskRow> row) and
// the printers the page last read: the status and "Scheduled" badges with the id, the name, the
// printer, duration, runs and quantity cells and, when the task has one, its start time.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QStyledItemDelegate>

#include <vector>

namespace oz {

class ScheduledTaskCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kGap = 16;

    explicit ScheduledTaskCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    // The printers a card names its task's printer from.
    void setPrinters(std::vector<Printer> printers) { m_printers = std::move(printers); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintDetail(QPainter &painter, const QRectF &cell, const char *icon, const QString &label, const QString &value) const;

    ScreenTheme m_theme;
    std::vector<Printer> m_printers;
};

} // namespace oz
