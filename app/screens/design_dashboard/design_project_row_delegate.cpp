/*
 * Paints a list row straight from its entry, without the base delegate's drawing. The count is
 * measured and placed first, from the right edge, and the name gets the width that remains.
 * Selection is read from the entry rather than from the view's own selection, while hover comes
 * from the style option.
 */
#include "screens/design_dashboard/design_project_row_delegate.h"

#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

namespace {

QColor designRowWhite(qreal opacity)
{
    return faded(QColor::fromRgba(colours::kOnSidebar), opacity);
}

} // namespace

void DesignProjectRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const DesignProjectEntry *entry = DesignProjectRows::rowAt(index);
    if (!entry)
        return;
    // The view uses one painter for several rows, so pen, brush, font and hints must be put back.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves one point free above and below, so that the tints of neighbouring rows do not touch.
    const QRectF row = QRectF(option.rect).adjusted(0, 1, 0, -1);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (entry->selected || hovered) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(designRowWhite(entry->selected ? 0.10 : 0.06));
        painter->drawRoundedRect(row, 7, 7);
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(entry->dot);
    painter->drawEllipse(QRectF(row.left() + 12, row.center().y() - 4, 8, 8));

    painter->setFont(AppFonts::ui(12, 500));
    const QString count = QString::number(entry->count);
    const int countWidth = painter->fontMetrics().horizontalAdvance(count);
    const QRectF countBox(row.right() - 10 - countWidth, row.top(), countWidth, row.height());
    painter->setPen(designRowWhite(0.25));
    painter->drawText(countBox, Qt::AlignVCenter | Qt::AlignRight, count);

    painter->setFont(AppFonts::ui(13, entry->selected ? 600 : 500));
    painter->setPen(designRowWhite(entry->selected ? 0.90 : 0.55));
    // With a row from 0 to 200 and a count 14 wide, the count starts at 176 and the name gets 176
    // - 8 - 28 = 140.
    const QRectF label(row.left() + 28, row.top(), countBox.left() - 8 - (row.left() + 28), row.height());
    painter->drawText(label, Qt::AlignVCenter | Qt::AlignLeft, painter->fontMetrics().elidedText(entry->label, Qt::ElideRight, int(label.width())));
    painter->restore();
}

QSize DesignProjectRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), kRowHeight};
}

} // namespace oz
