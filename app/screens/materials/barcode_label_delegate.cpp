/*
 * Draws a code as a bordered rounded card with the barcode label inside, at the cell size the list
 * view sets. That size is also the size hint, so it has to be set before the view lays out its
 * items.
 */
#include "screens/materials/barcode_label_delegate.h"

#include "components/product_barcode.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {

BarcodeLabelDelegate::BarcodeLabelDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
    , m_font(type::body())
{
}

void BarcodeLabelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    ++m_painted;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The inset is spent in two halves, 8 around the card and 8 between card and label: a cell of
    // 350 by 122 gives a card of 334 by 106 and a label of 318 by 90.
    const QRectF card = QRectF(option.rect).adjusted(kLabelInset / 2.0, kLabelInset / 2.0, -kLabelInset / 2.0, -kLabelInset / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(card, radius::k8, radius::k8);
    // White in both looks: the label is what a scanner reads.
    painter->fillPath(outline, Qt::white);
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->drawPath(outline);
    // Smoothing is for the round corners; the bars need hard edges.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF label = card.adjusted(kLabelInset / 2.0, kLabelInset / 2.0, -kLabelInset / 2.0, -kLabelInset / 2.0);
    paintBarcodeLabel(*painter, label, index.data(Qt::DisplayRole).toString(), m_font);
    painter->restore();
}

QSize BarcodeLabelDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cell;
}

} // namespace oz
