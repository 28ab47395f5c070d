/*
 * Paints a themed band with a one-pixel line along its top edge and offers an empty row for the
 * page to fill with buttons.
 */
#include "screens/materials/stock_entry_bottom_bar.h"

#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>

namespace oz {

StockEntryBottomBar::StockEntryBottomBar(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("stockEntryBottomBar"));
    // The extra pixel on top makes room for the border line, so the space under it equals the
    // bottom margin.
    m_row->setContentsMargins(space::k16, space::k12 + 1, space::k16, space::k12);
    m_row->setSpacing(space::k12);
}

void StockEntryBottomBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
