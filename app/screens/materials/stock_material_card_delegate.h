#pragma once
// Paints the cards of the phone-style stock list: the material's name with a capital, its
// description on one line (or "No description") and its stock badge, then "Current Stock" and
// "Min Level" with their figures and unit either side of a thin divider. Cards stand 12 points
// apart; the last leaves room under it for the page's floating buttons.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

namespace oz {

inline constexpr int kStockCardHeight = 118;
inline constexpr int kStockCardGap = 12;
inline constexpr int kStockCardLastRoom = 45;

class StockMaterialCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StockMaterialCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
