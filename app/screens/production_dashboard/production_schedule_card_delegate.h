#pragma once
// Paints a card of today's schedule from its task (a RowListModel<TaskRow> row): the status
// badge in the status colour on that colour at 10 %, the start on the clock at its right when
// it applies, the task's name, and a line with the printer label and the time label. The page
// hands over the printers the labels are looked up in; the time label is read as it paints.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QStyledItemDelegate>

#include <vector>

namespace oz {

class ProductionScheduleCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardHeight = 110;
    static constexpr int kGap = 10;

    explicit ProductionScheduleCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void setPrinters(std::vector<Printer> printers) { m_printers = std::move(printers); }
    [[nodiscard]] const std::vector<Printer> &printers() const { return m_printers; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
    std::vector<Printer> m_printers;
};

} // namespace oz
