/*
 * Draws one list row as a card, with data taken from the model index. The layout works inwards
 * from both ends: the status circle is placed from the left, the stage chip from the right, and
 * the task's name gets the width between them.
 */
#include "screens/projects/job_card_delegate.h"

#include "components/status_circle.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/progress_log_rules.h"

#include <QPainter>

namespace oz {

JobCardDelegate::JobCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

QSize JobCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // 72 for the card and 12 for the gap make 84; paint() takes the same gap off the bottom.
    return {option.rect.width(), kCardHeight + kGap};
}

void JobCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const JobCardRow *row = JobCardModel::rowAt(index);
    // Leaving before save() keeps save() and restore() paired.
    if (!row)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half-point inset keeps the 1-point outline, which straddles its path, inside the row.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -kGap - 0.5);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->setPen(QPen(m_theme(hovered ? colours::kBorderStrong : colours::kBorder), 1));
    painter->setBrush(m_theme(colours::kSurface));
    painter->drawRoundedRect(card, radius::k12, radius::k12);

    const QRectF circle(card.left() + space::k16, card.center().y() - 20, 40, 40);
    paintStatusCircle(*painter, circle, jobCircleLook(row->circle), m_theme);

    const QFont chipFont = type::label();
    // Measured in the font the chip is drawn with, so the label fits with k10 free on each side.
    const qreal chipWidth = QFontMetricsF(chipFont).horizontalAdvance(row->stage) + 2 * space::k10;
    const QRectF chip(card.right() - space::k16 - chipWidth, card.center().y() - 12, chipWidth, 24);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme(colours::kSurfaceMuted));
    painter->drawRoundedRect(chip, radius::k8, radius::k8);
    painter->setFont(chipFont);
    painter->setPen(m_theme(colours::kInkMuted));
    painter->drawText(chip, Qt::AlignCenter, row->stage);

    // The width loses one k12 on each side; a longer name is elided to it instead of running under
    // the chip.
    const QRectF name(circle.right() + space::k12, card.top(), chip.left() - space::k12 - circle.right() - space::k12, card.height());
    const QFont nameFont = AppFonts::ui(15, 600);
    painter->setFont(nameFont);
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(nameFont).elidedText(row->task->name, Qt::ElideRight, name.width()));
    painter->restore();
}

} // namespace oz
