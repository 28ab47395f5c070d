/*
 * Measures and paints a card from the texts that pendingCardTexts makes of its task. Both sizeHint
 * and paint take their heights from pendingLayoutOf, so a change to the card's vertical order has
 * to be made there and in paint together. The selected look is asked for afresh on every paint and
 * blends the glow, fill and border by one value.
 */
#include "screens/printers/pending_task_card_delegate.h"

#include "components/form_kit/colour_transition.h"
#include "components/row_list_model.h"
#include "core/models/task.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/print_schedule_rules.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/schedule_card_paint.h"

#include <QAbstractItemView>
#include <QPainter>

#include <cmath>
#include <QPainterPath>

namespace oz {
namespace {

using PendingRows = RowListModel<TaskRow, int>;

constexpr qreal kNameGap = 10;
constexpr qreal kDescriptionGap = 6;
constexpr qreal kFooterGap = 12;
constexpr qreal kPendingFooterHeight = 18;

// Shared by the measuring and the painting of the name; different fonts would break the lines
// differently.
QFont pendingNameFont() { return AppFonts::ui(15, 600); }

struct PendingCardLayout {
    qreal name = 0;
    qreal description = 0;
    qreal height = 0;
};

// An empty description takes neither its height nor its gap. With a name 20 high and a description
// 36 high, the part beyond padding and badge is 10 + 20 + 6 + 36 + 12 + 18 = 102; without the
// description it is 60.
PendingCardLayout pendingLayoutOf(const PendingCardTexts &texts, qreal cardWidth)
{
    const qreal textWidth = cardWidth - 2 * kScheduleCardPadding;
    PendingCardLayout layout;
    layout.name = linesHeight(pendingNameFont(), texts.name, textWidth, 2);
    if (!texts.description.isEmpty())
        layout.description = linesHeight(type::bodySmall(), texts.description, textWidth, 2);
    layout.height = 2 * kScheduleCardPadding + kScheduleBadgeHeight + kNameGap + layout.name
                    + (layout.description > 0 ? kDescriptionGap + layout.description : 0) + kFooterGap + kPendingFooterHeight;
    return layout;
}

} // namespace

PendingTaskCardDelegate::PendingTaskCardDelegate(ScreenTheme theme, std::function<qreal(int)> selectionOf, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(theme)
    , m_selectionOf(std::move(selectionOf))
{
}

QSize PendingTaskCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *task = PendingRows::rowAt(index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The rows are as wide as the viewport; the option's rectangle serves when no item view is
    // given.
    const int width = view ? view->viewport()->width() : option.rect.width();
    // Both the row and the task it holds may be null; such a row gets no height, and paint skips
    // it.
    if (!task || !*task)
        return {width, 0};
    const QRectF card = scheduleCardRect(QRect(0, 0, width, 0), 0);
    // Rounded up so that a fraction of a point does not cut the card; kGap is added because paint
    // hands the same gap to scheduleCardRect.
    return {width, int(std::ceil(pendingLayoutOf(pendingCardTexts(**task), card.width()).height)) + kGap};
}

void PendingTaskCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *row = PendingRows::rowAt(index);
    if (!row || !*row)
        return;
    const Task &task = **row;
    const PendingCardTexts texts = pendingCardTexts(task);
    const QRectF card = scheduleCardRect(option.rect, kGap).adjusted(1, 1, -1, -1);
    const PendingCardLayout layout = pendingLayoutOf(texts, card.width());
    const qreal selected = m_selectionOf ? m_selectionOf(task.id()) : 0;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The glow goes under the card and reaches 1 past its sides and 4 below it, so just that rim
    // stays visible. At a selection of 0.5 its alpha is 0.06 and the border below is 1.5 wide.
    if (selected > 0) {
        QColor glow = m_theme(colours::kPrimary);
        glow.setAlphaF(0.12 * selected);
        painter->setPen(Qt::NoPen);
        painter->setBrush(glow);
        painter->drawRoundedRect(card.adjusted(-1, 1, 1, 4), radius::k12 + 1, radius::k12 + 1);
    }
    painter->setBrush(mixedColour(m_theme(colours::kSurface), m_theme(colours::kPrimarySoft), selected));
    painter->setPen(QPen(mixedColour(m_theme(colours::kBorder), m_theme(colours::kPrimary), selected), 1 + selected));
    painter->drawRoundedRect(card, radius::k12, radius::k12);

    const qreal left = card.left() + kScheduleCardPadding;
    const qreal width = card.width() - 2 * kScheduleCardPadding;
    // From here `y` runs down the card, adding the same heights and gaps that pendingLayoutOf
    // summed.
    qreal y = card.top() + kScheduleCardPadding;
    paintScheduleBadge(*painter, {left, y}, texts.badge, m_theme(texts.badgeColour));
    painter->setFont(type::caption());
    painter->setPen(m_theme(colours::kInkMuted));
    painter->drawText(QRectF(left, y, width, kScheduleBadgeHeight), Qt::AlignRight | Qt::AlignVCenter, texts.id);
    y += kScheduleBadgeHeight + kNameGap;

    painter->setFont(pendingNameFont());
    painter->setPen(m_theme(colours::kInk));
    drawLines(*painter, QRectF(left, y, width, layout.name), texts.name, 2);
    y += layout.name;
    if (layout.description > 0) {
        y += kDescriptionGap;
        painter->setFont(type::bodySmall());
        painter->setPen(m_theme(colours::kInkMuted));
        drawLines(*painter, QRectF(left, y, width, layout.description), texts.description, 2);
        y += layout.description;
    }
    y += kFooterGap;

    painter->setFont(type::caption());
    painter->setPen(m_theme(colours::kInkMuted));
    const qreal middle = y + kPendingFooterHeight / 2;
    qreal unitsWidth = 0;
    // The units are measured first, at most half the width, and the due day gets what is left: of
    // 300, units 70 wide leave 230 less the space between them.
    if (texts.units) {
        unitsWidth = std::min(width / 2, iconTextWidth(painter->font(), *texts.units));
        paintIconText(*painter, {left + width - unitsWidth, middle}, printerIcons::kBox, m_theme(colours::kInkMuted), *texts.units,
                      unitsWidth);
    }
    paintIconText(*painter, {left, middle}, printerIcons::kCalendar, m_theme(colours::kInkMuted), texts.due,
                  width - unitsWidth - space::k12);
    // The view's painter is shared with the other rows, so the pen, font and brush set here must
    // not carry over.
    painter->restore();
}

} // namespace oz
