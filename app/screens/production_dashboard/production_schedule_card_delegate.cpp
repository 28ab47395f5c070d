/*
 * Paints one task per row as a card of fixed height: a status badge with an optional start time,
 * the name, and a line with printer and time. Each paint builds the texts anew from the row's task
 * and the printers last given to setPrinters. That setter only stores the list, so the view has to
 * be repainted for a change to show. The lines are placed from the top down, each from the bottom
 * of the one before, and the card's face is the one the printer cards use.
 */
#include "screens/production_dashboard/production_schedule_card_delegate.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/task_status_drawing.h"
#include "components/row_list_model.h"
#include "core/models/task.h"
#include "core/models/task_row.h"
#include "core/theme/theme_tokens.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "screens/production_dashboard/production_icons.h"
#include "screens/production_dashboard/production_printer_card_delegate.h"

#include <QPainter>

namespace oz {

namespace {

// An icon and its text from `left` on the line; returns where the text ended.
qreal paintScheduleIconText(QPainter &painter, qreal left, const QRectF &line, const char *icon, const QString &text,
                            qreal maxWidth, const QColor &iconColour, const QColor &textColour)
{
    paintLineDrawing(painter, icon, QRectF(left, line.center().y() - 8, 16, 16), iconColour);
    const QFont font = type::caption();
    // The 22 is the icon's 16 and a gap of 6, so maxWidth covers icon and text together.
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, int(maxWidth - 22));
    const qreal width = QFontMetricsF(font).horizontalAdvance(shown) + 1;
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(QRectF(left + 22, line.top(), width, line.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    // Measured on the shortened text, so whatever follows sits close behind what is really shown.
    return left + 22 + width;
}

} // namespace

ProductionScheduleCardDelegate::ProductionScheduleCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

QSize ProductionScheduleCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Every row is 110 + 10 = 120 high whatever its task, with the gap below the card included.
    return {option.rect.width(), kCardHeight + kGap};
}

void ProductionScheduleCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *task = RowListModel<TaskRow, int>::rowAt(index);
    if (!task)
        return;
    // The first star gives the row entry, the second the task it stands for.
    const ProductionScheduleCardTexts texts = productionScheduleCardTexts(**task, m_printers);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    paintProductionCardFace(*painter, card, m_theme);
    const QRectF inner = card.adjusted(space::k16, space::k14, -space::k16, -space::k14);

    const QColor status = m_theme(texts.badgeColour);
    const QFont badgeFont = type::label();
    // The 42 covers the 30 before the text, which holds the icon, the 8 after it and 4 to spare.
    const qreal badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(texts.badge) + 42;
    // Capped at 70 % so that the start time keeps room: on an inner width of 300, a text 100 wide
    // gives a badge of 142, and no badge passes 210.
    const QRectF badge(inner.left(), inner.top(), std::min(badgeWidth, inner.width() * 0.7), 26);
    painter->setPen(Qt::NoPen);
    painter->setBrush(faded(status, 0.1));
    painter->drawRoundedRect(badge, 13, 13);
    paintLineDrawing(*painter, taskStatusDrawing(texts.badgeIcon), QRectF(badge.left() + 10, badge.center().y() - 7, 14, 14), status);
    painter->setFont(badgeFont);
    painter->setPen(status);
    painter->drawText(badge.adjusted(30, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, texts.badge);
    // Without a start time the right side stays empty and nothing below moves, since the name
    // hangs from the badge.
    if (texts.startClock) {
        painter->setFont(type::heading());
        painter->setPen(m_theme(colours::kInkSoft));
        painter->drawText(QRectF(badge.right(), badge.top(), inner.right() - badge.right(), badge.height()), Qt::AlignRight | Qt::AlignVCenter,
                          *texts.startClock);
    }

    const QRectF nameLine(inner.left(), badge.bottom() + space::k10, inner.width(), 22);
    painter->setFont(type::heading());
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(type::heading()).elidedText(texts.name, Qt::ElideRight, int(nameLine.width())));

    const QRectF detailLine(inner.left(), nameLine.bottom() + space::k6, inner.width(), 20);
    const QColor muted = m_theme(colours::kInkMuted);
    const qreal printerEnd = paintScheduleIconText(*painter, detailLine.left(), detailLine, dashIcons::kPrinter, texts.printer,
                                                   detailLine.width() / 2, m_theme(colours::kInkFaint), muted);
    paintScheduleIconText(*painter, printerEnd + space::k16, detailLine, productionIcons::kTimer, texts.time,
                          detailLine.right() - printerEnd - space::k16, m_theme(colours::kInkFaint), muted);
    painter->restore();
}

} // namespace oz
