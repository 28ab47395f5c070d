/*
 * Paints a finished job as a card of fixed height. Each paint looks up the row's task, applies its
 * entrance to the painter, and draws the card, the circle at the left and the pill at the right;
 * the name and project get the width left between them. The project map decides whether the text
 * takes one line or two.
 */
#include "screens/delivery_dashboard/delivery_done_card_delegate.h"

#include "components/app_icon.h"
#include "components/row_list_model.h"
#include "components/soft_shadow.h"
#include "core/models/task.h"
#include "core/models/task_row.h"
#include "core/theme/theme_tokens.h"
#include "screens/delivery_dashboard/delivery_card_states.h"
#include "screens/delivery_dashboard/delivery_icons.h"

#include <QPainter>

namespace oz {

DeliveryDoneCardDelegate::DeliveryDoneCardDelegate(const DeliveryCardStates *states, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_states(states)
    , m_theme(std::move(theme))
{
}

QSize DeliveryDoneCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The gap is part of the row: 72 + 10 = 82 high, and paint leaves the lowest 10 empty.
    return {option.rect.width(), kCardHeight + kGap};
}

void DeliveryDoneCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *row = RowListModel<TaskRow, int>::rowAt(index);
    if (!row)
        return;
    const Task &task = **row;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // In an 82-high row the card runs from 0.5 to 71.5; the half points put the one-point border
    // on whole pixels.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    // Must follow save(), so that the entrance of this row does not carry over to the next one.
    applyDeliveryEntrance(*painter, m_states->entrance(task.id()), card.height());
    paintSoftShadow(*painter, card, 12, {.colour = QColor(15, 23, 42, 14), .offset = {0, 1}, .blur = 6});
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->setBrush(m_theme(colours::kSurface));
    painter->drawRoundedRect(card, 12, 12);

    const QColor green = m_theme(colours::kSuccess);
    const QRectF circle(card.left() + 16, card.center().y() - 20, 40, 40);
    painter->setPen(Qt::NoPen);
    painter->setBrush(faded(green, 0.12));
    painter->drawEllipse(circle);
    paintLineDrawing(*painter, deliveryIcons::kCheck, circle.adjusted(10, 10, -10, -10), green);

    const QString pill = QStringLiteral("Delivered");
    const qreal pillWidth = deliveryPillWidth(pill);
    paintDeliveryPill(*painter, card.right() - 16 - pillWidth, card.center().y() - 12, pill, green, faded(green, 0.10));

    const auto project = m_projects.constFind(task.projectId);
    const bool hasProject = project != m_projects.constEnd();
    const qreal textLeft = circle.right() + 14;
    // In a row 360 wide with a pill 80 wide, the card ends at 359.5 and the text starts at 70.5,
    // which leaves 359.5 - 16 - 80 - 12 - 70.5 = 181.
    const qreal textWidth = card.right() - 16 - pillWidth - 12 - textLeft;
    // The two-line block is 42 high, from 20 above the centre to 22 below it.
    const QRectF name(textLeft, hasProject ? card.center().y() - 20 : card.center().y() - 11, textWidth, 22);
    const QFont nameFont = type::heading();
    painter->setFont(nameFont);
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(nameFont).elidedText(task.name, Qt::ElideRight, name.width()));
    if (hasProject)
        paintDeliveryProjectLine(*painter, QRectF(textLeft, name.bottom() + 2, textWidth, 18), *project, m_theme);
    painter->restore();
}

} // namespace oz
