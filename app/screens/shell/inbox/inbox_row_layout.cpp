/*
 * Computes the geometry of an inbox card: first its height, from the item and how far its actions
 * are open, then the rectangles of its parts inside a given row. heightOf and of stack the same
 * constants in the same order, so a change to one has to be made in the other as well. chipAt
 * tests points against the rectangles that of has stored.
 */
#include "screens/shell/inbox/inbox_row_layout.h"

#include "core/theme/app_fonts.h"

#include <QFontMetrics>

namespace oz {

namespace {
constexpr qreal kInboxPad = 12;
constexpr qreal kInboxBar = 3.5;
constexpr qreal kInboxHeader = 36;
constexpr qreal kInboxTaskName = 20;
constexpr qreal kInboxPills = 22;
constexpr qreal kInboxPreview = 74;
constexpr qreal kInboxGenericLine = 22;
constexpr qreal kInboxGenericText = 32;
// Adds up to 45. The first three terms are the 19 by which of() places the chips below the
// content, and 26 is the chip height used there.
constexpr qreal kInboxActions = 10 + 1 + 8 + 26;

qreal inboxContentHeight(const InboxItem &item)
{
    switch (inboxScenario(item.activity)) {
    case InboxScenario::stageOnly:
        return kInboxPills;
    case InboxScenario::stageAndMessage:
        return kInboxPills + 10 + kInboxPreview;
    case InboxScenario::messageOnly:
        if (inboxHasMessage(item.activity))
            return kInboxPreview;
        return inboxGenericPreview(item.activity).kind == InboxGenericPreview::Kind::description ? kInboxGenericText : kInboxGenericLine;
    }
    return kInboxGenericLine;
}
} // namespace

std::vector<InboxChip> InboxRowLayout::chipsOf(const InboxItem &item)
{
    std::vector<InboxChip> chips{InboxChip::viewTask};
    if (inboxScenario(item.activity) != InboxScenario::stageOnly)
        chips.push_back(InboxChip::reply);
    if (!item.isSeen)
        chips.push_back(InboxChip::markRead);
    return chips;
}

QString InboxRowLayout::chipLabel(InboxChip chip)
{
    switch (chip) {
    case InboxChip::viewTask:
        return QStringLiteral("View task");
    case InboxChip::reply:
        return QStringLiteral("Reply");
    case InboxChip::markRead:
        return QStringLiteral("Mark read");
    }
    return {};
}

int InboxRowLayout::heightOf(const InboxItem &item, qreal open)
{
    // A stage-only card is 12 + 36 + 8 + 20 + 8 + 22 + 12 = 118 high when closed, 124 with the row
    // gap, and 169 fully open.
    const qreal card = kInboxPad + kInboxHeader + 8 + kInboxTaskName + 8 + inboxContentHeight(item) + kInboxActions * open + kInboxPad;
    return int(std::ceil(card)) + kRowGap;
}

InboxRowLayout InboxRowLayout::of(const QRectF &row, const InboxItem &item, qreal open)
{
    InboxRowLayout layout;
    layout.card = QRectF(row.left() + 1, row.top(), row.width() - 2, row.height() - kRowGap);
    const qreal left = layout.card.left() + kInboxBar + kInboxPad;
    const qreal width = layout.card.right() - kInboxPad - left;
    qreal y = layout.card.top() + kInboxPad;
    layout.avatar = QRectF(left, y, 36, 36);
    layout.headerText = QRectF(left + 46, y, width - 46 - 16, 18);
    layout.timeText = QRectF(left + 46, y + 19, width - 46, 16);
    y += kInboxHeader + 8;
    layout.taskName = QRectF(left, y, width, kInboxTaskName);
    y += kInboxTaskName + 8;
    layout.content = QRectF(left, y, width, inboxContentHeight(item));
    y += layout.content.height();
    // A closed row keeps an empty strip and no chips, so chipAt finds nothing in it.
    if (open <= 0)
        return layout;
    layout.actions = QRectF(left, y, width, kInboxActions * open);
    const QFontMetrics metrics(AppFonts::ui(12, 600));
    qreal x = left;
    for (InboxChip chip : chipsOf(item)) {
        const qreal w = 12 + 14 + 6 + metrics.horizontalAdvance(chipLabel(chip)) + 12;
        layout.chips.emplace_back(chip, QRectF(x, y + 19, w, 26));
        x += w + 6;
    }
    return layout;
}

std::optional<InboxChip> InboxRowLayout::chipAt(const QPointF &point) const
{
    // The strip grows while the chips keep their full size. At open 0.5 it is 22.5 high and the
    // chips start 19 down, so just their top 3.5 can be hit.
    if (!actions.contains(point))
        return std::nullopt;
    for (const auto &[chip, rect] : chips) {
        if (rect.contains(point))
            return chip;
    }
    return std::nullopt;
}

} // namespace oz
