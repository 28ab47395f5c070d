/*
 * Paints each row of the stock list straight onto the view's painter, without a widget per card.
 * The sizeHint method reserves the card's height plus the room beneath it, and paint fills only
 * the card's part, which leaves the gap between cards unpainted. Within a card the badge is
 * measured first, because its width decides how much is left for the name and description. The two
 * figures are placed from the bottom edge upwards.
 */
#include "screens/materials/stock_material_card_delegate.h"

#include "core/theme/theme_tokens.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_stock_rules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

// Draws the caption in the top 16 pixels of the cell and the figure from 18 to 38, so a cell has
// to be 38 high. A figure too wide for the cell is cut with an ellipsis. The painter keeps the
// last font and pen, so the caller has to restore them.
void paintStockFigure(QPainter &painter, const QRect &cell, const QString &caption, const QString &figure, const ScreenTheme &theme)
{
    painter.setFont(type::caption());
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRect(cell.left(), cell.top(), cell.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, caption);
    const QFont font = type::heading();
    painter.setFont(font);
    painter.setPen(theme(colours::kInk));
    painter.drawText(QRect(cell.left(), cell.top() + 18, cell.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(figure, Qt::ElideRight, cell.width()));
}

} // namespace

StockMaterialCardDelegate::StockMaterialCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

void StockMaterialCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const MaterialModel *material = MaterialTableModel::rowAt(index);
    // Leaves before save(), so the save and restore calls stay paired.
    if (!material)
        return;
    // The view uses one painter for many rows; without save and restore, this card's font, pen and
    // antialiasing would carry over to the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The height comes from the constant and not from option.rect, which also holds the room below
    // the card: 118 of 130 for a row that is not the last.
    const QRect card(option.rect.left() + space::k16, option.rect.top(), option.rect.width() - 2 * space::k16, kStockCardHeight);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter->fillPath(outline, m_theme(option.state & QStyle::State_MouseOver ? colours::kSurfaceMuted : colours::kSurface));
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->drawPath(outline);

    const QRect inner = card.adjusted(space::k16, space::k16, -space::k16, -space::k16);
    const StockBadge badge = stockBadgeOf(*material);
    const QFont badgeFont = type::badge();
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(badge.text) + 2 * space::k10;
    // QRect::right() is the last pixel inside, hence the + 1. With inner from 0 to 299 and a badge
    // 60 wide, the badge starts at 240 and ends at 299.
    const QRect badgeRect(inner.right() - badgeWidth + 1, inner.top() + 2, badgeWidth, 24);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(badgeRect), radius::k12, radius::k12);
    painter->fillPath(pill, faded(m_theme(badge.colour), 0.1));
    painter->setFont(badgeFont);
    painter->setPen(m_theme(badge.colour));
    painter->drawText(badgeRect, Qt::AlignCenter, badge.text);

    const int textWidth = badgeRect.left() - space::k12 - inner.left();
    const QFont nameFont = AppFonts::ui(16, 600);
    painter->setFont(nameFont);
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(QRect(inner.left(), inner.top(), textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(nameFont).elidedText(material->name(), Qt::ElideRight, textWidth));
    const QFont descriptionFont = type::bodySmall();
    painter->setFont(descriptionFont);
    painter->setPen(m_theme(colours::kInkMuted));
    // A missing description and one of blanks alone both take the fallback text, so the
    // dereference is reached only when there is a value.
    const QString description = material->description.value_or(QString()).trimmed().isEmpty() ? QStringLiteral("No description") : *material->description;
    // The simplified() call turns line breaks and runs of blanks into single spaces, which keeps
    // the description on its one line before it is elided.
    painter->drawText(QRect(inner.left(), inner.top() + 22, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(descriptionFont).elidedText(description.simplified(), Qt::ElideRight, textWidth));

    // As bottom() is the last pixel inside, 37 above it starts a strip of 38 that ends exactly on
    // the inner edge.
    const int figuresTop = inner.bottom() - 37;
    // One pixel is set aside for the divider: an inner width of 301 gives halves of 150 with the
    // divider at offset 150.
    const int half = (inner.width() - 1) / 2;
    paintStockFigure(*painter, QRect(inner.left(), figuresTop, half - space::k12, 38), QStringLiteral("Current Stock"),
                     stockFigureWithUnit(*material, material->currentStock), m_theme);
    painter->fillRect(QRect(inner.left() + half, figuresTop + 2, 1, 34), m_theme(colours::kBorder));
    paintStockFigure(*painter, QRect(inner.left() + half + space::k16, figuresTop, half - space::k16, 38), QStringLiteral("Min Level"),
                     stockFigureWithUnit(*material, material->minStockLevel), m_theme);
    painter->restore();
}

QSize StockMaterialCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The last row is 118 + 45 = 163 high, the others 118 + 12 = 130. The index has to be valid,
    // since its model is asked for the row count.
    const bool last = index.row() == index.model()->rowCount() - 1;
    return {option.rect.width(), kStockCardHeight + (last ? kStockCardLastRoom : kStockCardGap)};
}

} // namespace oz
