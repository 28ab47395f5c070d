#pragma once
// Paints a printer card of the production dashboard's fleet from its printer (a
// RowListModel<Printer> row): the print icon in the state colour on its light colour, the name,
// a dot with the status and the section, the job line of a printer with a job (its number, and
// the progress figure and bar under "Coming Soon"), and a chevron.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

namespace oz {

class ProductionPrinterCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardHeight = 76;
    static constexpr int kJobLineHeight = 40;
    static constexpr int kGap = 10;

    explicit ProductionPrinterCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
};

// The card's rounded face, shared by the dashboard's painted cards.
void paintProductionCardFace(QPainter &painter, const QRectF &card, const ScreenTheme &theme);

} // namespace oz
