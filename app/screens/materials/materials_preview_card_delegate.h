#pragma once
// Paints the cards of the CSV review: the row's position in a small square, the name with a
// capital and the description on one line when there is one, a green check, and a grey box
// with "Initial Stock" and "Min Stock Level", each with its figure and unit.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

namespace oz {

inline constexpr int kPreviewCardHeight = 142;
inline constexpr int kPreviewCardGap = 12;

class MaterialsPreviewCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MaterialsPreviewCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
