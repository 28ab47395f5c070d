#pragma once
// Paints a printer card of the phone fleet list from its printer (a RowListModel<Printer> row):
// the status tile, nickname, model, status and section with a chevron, then after thin
// dividers, as they apply: the job in progress under a moving bar, the maintenance band, the
// blocked band with its "Unblock" button, and the job count of an available printer. The page
// names the current jobs and moves the bar.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace oz {

class Printer;

class FleetPrinterCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kGap = 12;

    // `jobNameOf` names a current job by its task id.
    FleetPrinterCardDelegate(ScreenTheme theme, std::function<QString(int taskId)> jobNameOf, QObject *parent = nullptr);

    // The moving bar's place, 0 to 1, as the page's animation gives it.
    void setBarPhase(qreal phase) { m_phase = phase; }
    // Where the "Unblock" button of a blocked printer's card in `row` sits.
    [[nodiscard]] std::optional<QRectF> unblockRect(const Printer &printer, const QRect &row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
    std::function<QString(int)> m_jobNameOf;
    qreal m_phase = 0;
};

} // namespace oz
