/*
 * Measures and paints a task card. `look` works out what the card shows from the task, the members
 * and the time; `TaskCardName` wraps the name once for a width; `height` and `paint` both take
 * these two, so that the room kept for a card and its drawing agree. `estimatedHeight` and
 * `shortestHeight` do without them, for a height before the name is laid out. The width helpers
 * repeat the sizes and fonts `paint` uses, and `heightFor` repeats its vertical steps, so a change
 * to one needs the other.
 */
#include "screens/tasks/task_card.h"

#include "components/app_icon.h"
#include "components/form_kit/avatar_widget.h"
#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "screens/tasks/board_icons.h"
#include "screens/tasks/task_list_icons.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace oz {
namespace {

constexpr qreal kStripWidth = 3;
constexpr qreal kInset = 13;
constexpr qreal kNameLineHeight = 13 * 1.4;
constexpr qreal kProjectGap = 6;
constexpr qreal kProjectLine = 15;
constexpr qreal kMetaGap = 9;
constexpr qreal kMetaLine = 20;
constexpr qreal kDueLine = 18;
constexpr qreal kBillingGap = 8;
constexpr qreal kBillingLine = 18;
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

QFont nameFont(bool struck)
{
    QFont font = AppFonts::ui(13, 600);
    font.setStrikeOut(struck);
    return font;
}

// Light-look colours, which `paint` passes through the theme; every priority but urgent and high
// gets the grey.
QRgb priorityStrip(TaskPriority priority)
{
    switch (priority) {
    case TaskPriority::urgent:
        return 0xFFEF4444;
    case TaskPriority::high:
        return 0xFFF59E0B;
    default:
        return 0xFFE2E8F0;
    }
}

// No value means no chip and no room for one: `look` and `heightFor` both ask here, so the two
// agree.
std::optional<TaskCardLook::Billing> billingChip(BillingStatus status)
{
    switch (status) {
    case BillingStatus::quoteGiven:
        return TaskCardLook::Billing{QStringLiteral("Quoted"), 0xFF2563EB, boardIcons::kQuote};
    case BillingStatus::invoiced:
        return TaskCardLook::Billing{QStringLiteral("Invoiced"), 0xFF6366F1, taskListIcons::kReceipt};
    case BillingStatus::cancelled:
        return TaskCardLook::Billing{QStringLiteral("Cancelled"), 0xFFB91C1C, boardIcons::kBlock};
    case BillingStatus::foc:
        return TaskCardLook::Billing{QStringLiteral("FOC"), 0xFF94A3B8, boardIcons::kQuestion};
    default:
        return std::nullopt;
    }
}

// A small chip around an icon and a text: the card's message and billing marks.
qreal paintChip(QPainter &painter, const QPointF &at, qreal height, const char *icon, const QString &text, const QFont &font,
                const QColor &ink, qreal fillAlpha, qreal borderAlpha, qreal letterGap, bool chip)
{
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const qreal pad = chip ? 6 : 0;
    // The icon is 11 wide; with `chip` off the padding falls away and only icon, gap and text are
    // left.
    const qreal width = pad + 11 + letterGap + textWidth + pad;
    const QRectF box(at.x(), at.y(), width, height);
    if (chip) {
        painter.setPen(QPen(faded(ink, borderAlpha), 0.8));
        painter.setBrush(faded(ink, fillAlpha));
        painter.drawRoundedRect(box.adjusted(0.4, 0.4, -0.4, -0.4), radius::k4, radius::k4);
    }
    paintLineDrawing(painter, icon, QRectF(box.left() + pad, box.center().y() - 5.5, 11, 11), ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(box.left() + pad + 11 + letterGap, box.top(), textWidth + 1, height), Qt::AlignVCenter | Qt::AlignLeft, text);
    return width;
}

qreal messageWidth(const TaskCardLook &look)
{
    if (look.messages == TaskCardLook::Messages::none)
        return 0;
    const bool chip = look.messages == TaskCardLook::Messages::unread;
    // The width `paintChip` will take: 6 of padding on either side of a chip, the icon's 11, the
    // gap of 3 and the text in the same font.
    return (chip ? 12 : 0) + 11 + 3 + QFontMetricsF(AppFonts::ui(10.5, chip ? 700 : 500)).horizontalAdvance(look.messageText);
}

qreal dueWidth(const TaskCardLook &look)
{
    if (look.due == TaskCardLook::Due::none)
        return 0;
    const bool urgent = look.due == TaskCardLook::Due::overdue || look.due == TaskCardLook::Due::soon;
    // The icon's 10, the gap of 4, the text and the spare point its box has in `paint`.
    return 10 + 4 + QFontMetricsF(AppFonts::ui(11, urgent ? 600 : 500)).horizontalAdvance(look.dueText) + 1;
}

// The pill, the avatar and the messages, from the left of the meta line.
qreal metaLeftWidth(const Task &task, const TaskCardLook &look)
{
    // The gaps of 6 and the avatar's 20 match the steps of `x` in `paint`; the gap after the pill
    // is counted even when nothing follows it.
    return SelectionPill::size(formatTitle(textForm(task.priority))).width() + 6 + (look.assignee ? 20 + 6 : 0) + messageWidth(look);
}

// Where the meta line cannot hold the due date too, it takes a line of its own below.
bool dueBelow(const Task &task, const TaskCardLook &look, qreal width)
{
    // At least 8 must stay between the two. In a width of 271, 200 on the left and a date of 60
    // make 268 and fit; a date of 80 makes 288 and moves below.
    return look.due != TaskCardLook::Due::none && metaLeftWidth(task, look) + 8 + dueWidth(look) > width;
}

// The room the name wraps in on a card `width` wide.
qreal nameWidth(qreal width)
{
    // A card of 300 leaves 271: the strip's 3 and 13 on each side come off.
    return width - kStripWidth - 2 * kInset;
}

} // namespace

// The text, the strike-out and the width are fixed here, so a change to the name, the billing
// status or the card's width needs a new layout.
TaskCardName::TaskCardName(const Task &task, int width) : m_layout(task.name, nameFont(task.billingStatus == BillingStatus::cancelled)), m_width(width)
{
    QTextOption option;
    // A word longer than a line is broken rather than running out of the card.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true); // keeps the shaped glyphs for the paints to come
    m_layout.beginLayout();
    int lines = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine(), ++lines) {
        line.setLineWidth(nameWidth(width));
        line.setPosition(QPointF(0, lines * kNameLineHeight + (kNameLineHeight - line.height()) / 2));
    }
    m_layout.endLayout();
    // An empty name still keeps the height of one line.
    m_lines = std::max(1, lines);
}

void TaskCardName::draw(QPainter &painter, const QPointF &topLeft) const
{
    m_layout.draw(&painter, topLeft);
}

const SelectionPillOptions<TaskPriority> &TaskCard::priorityPill()
{
    // `optionFor` throws for a value without a row, so a new priority needs one here.
    static const SelectionPillOptions<TaskPriority> options{{{TaskPriority::normal, 0xFF64748B, 0xFFF1F5F9},
                                                             {TaskPriority::high, 0xFFF59E0B, 0xFFFEF3C7},
                                                             {TaskPriority::urgent, 0xFFEF4444, 0xFFFEE2E2}}};
    return options;
}

QString TaskCard::priorityTitle(TaskPriority priority)
{
    return formatTitle(textForm(priority));
}

QString TaskCard::fullDate(const QDate &date)
{
    // The C locale gives English month names whatever the system's language, such as 5 Mar 2025.
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

TaskCardLook TaskCard::look(const Task &task, const std::vector<Member> &members, const QDateTime &now)
{
    TaskCardLook look;
    if (task.dueDate) {
        const QDateTime due = task.dueDate->toQDateTime();
        const qint64 ahead = now.msecsTo(due);
        // Whole days, the fraction dropped: 3 days and 23 hours ahead is still soon, 4 days is
        // later, and due at this very moment is soon, not overdue.
        look.due = ahead < 0 ? TaskCardLook::Due::overdue : ahead / kDayMs <= 3 ? TaskCardLook::Due::soon : TaskCardLook::Due::later;
        look.dueText = fullDate(task.dueDate->date());
    }
    if (task.messageCount > 0) {
        // Unread messages take the place of the total: 3 unread of 12 reads "3 unread", none
        // unread reads "12".
        look.messages = task.unreadCount > 0 ? TaskCardLook::Messages::unread : TaskCardLook::Messages::total;
        look.messageText = task.unreadCount > 0 ? QStringLiteral("%1 unread").arg(task.unreadCount) : QString::number(task.messageCount);
    }
    look.struck = task.billingStatus == BillingStatus::cancelled;
    look.billing = billingChip(task.billingStatus);
    // The card shows one avatar at most: the first match in the order of `members`, not of the
    // assignees.
    for (const Member &member : members)
        if (std::find(task.assignees.begin(), task.assignees.end(), member.id) != task.assignees.end()) {
            look.assignee = member;
            break;
        }
    return look;
}

namespace {

// The card's height with a name of `nameLines` lines, the due date under the meta line or not.
int heightFor(const Task &task, int nameLines, bool hasProject, bool dueOnItsOwnLine)
{
    qreal height = kInset + nameLines * kNameLineHeight;
    if (hasProject)
        height += kProjectGap + kProjectLine;
    height += kMetaGap + kMetaLine;
    if (dueOnItsOwnLine)
        height += kDueLine;
    if (billingChip(task.billingStatus))
        height += kBillingGap + kBillingLine;
    return int(std::ceil(height + kInset));
}

} // namespace

int TaskCard::height(const Task &task, const TaskCardName &name, const TaskCardLook &look, bool hasProject)
{
    return heightFor(task, name.lines(), hasProject, dueBelow(task, look, nameWidth(name.width())));
}

int TaskCard::estimatedHeight(const Task &task, bool hasProject, int width)
{
    // Names are set in one font: its average letter gives the lines without shaping the text.
    static const qreal letter = QFontMetricsF(nameFont(false)).averageCharWidth();
    const qreal text = std::max<qreal>(letter, nameWidth(width));
    const int perLine = std::max(1, int(text / letter));
    // Rounds up: with 38 letters a line, 80 letters take 117 / 38 = 3 lines. A due date that moves
    // to its own line is not foreseen, which would add another 18.
    return heightFor(task, std::max(1, int((task.name.size() + perLine - 1) / perLine)), hasProject, false);
}

int TaskCard::shortestHeight(const Task &task, bool hasProject)
{
    // A lower bound: more name lines or a due line can only add to it.
    return heightFor(task, 1, hasProject, false);
}

QRectF TaskCard::stripRect(const QRectF &card, qreal strip)
{
    // At a `strip` of 1 it stands 2 in from the left, top and bottom; at 0 it fills the card's
    // height.
    const qreal inset = 2 * strip;
    return QRectF(card.left() + inset, card.top() + inset, kStripWidth, card.height() - 2 * inset);
}

void TaskCard::paint(QPainter &painter, const QRectF &card, const Task &task, const TaskCardName &name, const ProjectRow &project,
                     const TaskCardLook &look, const Motion &motion, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = theme(0xFF2563EB);
    // The glow: blue at 12 % spread 1 and blurred over 8, drawn as fading rings.
    if (motion.selected > 0) {
        // From the outside in: the rings overlap, so the blue grows stronger towards the card. The
        // outermost reaches 9 points past `card`, and shows only where the painter is not clipped
        // to it.
        for (int ring = 8; ring >= 1; --ring) {
            const qreal spread = 1 + ring;
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(blue, 0.12 * motion.selected * (1 - (ring - 1) / 8.0) / 3));
            painter.drawRoundedRect(card.adjusted(-spread, -spread, spread, spread), 8 + spread, 8 + spread);
        }
    }
    const qreal border = borderWidth(motion.selected);
    painter.setPen(QPen(mixedColour(theme(0xFFE2E8F0), blue, motion.selected), border));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius::k8, radius::k8);

    // The strip, rounded on its left corners.
    const QRectF strip = stripRect(card, motion.strip);
    QPainterPath stripPath;
    // Rounded 4 wider than the strip and then cut back to it, which leaves the right side
    // straight.
    stripPath.addRoundedRect(strip.adjusted(0, 0, 4, 0), 4, 4);
    QPainterPath clip;
    clip.addRect(strip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(priorityStrip(task.priority)));
    painter.drawPath(stripPath.intersected(clip));

    const qreal left = card.left() + kStripWidth + kInset;
    // Equal to `nameWidth` of the card's width, so `dueBelow` decides here as it did in `height`
    // when the name was wrapped for this card's width.
    const qreal width = card.right() - kInset - left;
    qreal y = card.top() + kInset;

    // The name, wrapped.
    painter.setPen(theme(look.struck ? 0xFF64748B : 0xFF0F172A));
    name.draw(painter, QPointF(left, y));
    // The room the name wrapped in, which a card of another width than the layout's would miss.
    const QRectF nameRoom(left, y, nameWidth(name.width()), name.lines() * kNameLineHeight);
    tk::PaintedTextProbe::report(painter, nameRoom, task.name, task.name, tk::PaintedTextProbe::Cut::notAsked);
    y += name.lines() * kNameLineHeight;

    if (project) {
        y += kProjectGap;
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(project->color));
        painter.drawEllipse(QRectF(left, y + kProjectLine / 2 - 3, 6, 6));
        const QFont font = AppFonts::ui(11.5, 500);
        painter.setFont(font);
        painter.setPen(theme(0xFF94A3B8));
        const QRectF projectRoom(left + 11, y, width - 11, kProjectLine);
        const QString shown = QFontMetricsF(font).elidedText(project->name, Qt::ElideRight, projectRoom.width());
        painter.drawText(projectRoom, Qt::AlignVCenter | Qt::AlignLeft, shown);
        tk::PaintedTextProbe::report(painter, projectRoom, project->name, shown, tk::PaintedTextProbe::Cut::asked);
        y += kProjectLine;
    }

    // The meta line: pill, avatar, messages, and the due date at the right.
    y += kMetaGap;
    const QString title = priorityTitle(task.priority);
    const QSizeF pill = SelectionPill::size(title);
    // The pill's colours come from `motion`, not from `priorityPill`, so they can be midway
    // between two priorities.
    SelectionPill::paint(painter, QPointF(left, y + (kMetaLine - pill.height()) / 2), title, motion.pillInk, motion.pillFill,
                         theme(colours::kSurface));
    qreal x = left + pill.width() + 6;
    if (look.assignee) {
        AvatarWidget::paint(painter, QRectF(x, y, 20, 20), look.assignee->initials(), toQColor(look.assignee->color));
        x += 20 + 6;
    }
    if (look.messages == TaskCardLook::Messages::unread)
        paintChip(painter, QPointF(x, y + 1), kMetaLine - 2, boardIcons::kChatUnread, look.messageText, AppFonts::ui(10.5, 700), blue, 0.08, 0.22, 3, true);
    else if (look.messages == TaskCardLook::Messages::total)
        paintChip(painter, QPointF(x, y), kMetaLine, boardIcons::kChat, look.messageText, AppFonts::ui(10.5, 500), theme(0xFF94A3B8), 0, 0, 3, false);
    if (look.due != TaskCardLook::Due::none) {
        const bool urgent = look.due == TaskCardLook::Due::overdue || look.due == TaskCardLook::Due::soon;
        const QColor ink = theme(look.due == TaskCardLook::Due::overdue ? 0xFFEF4444 : look.due == TaskCardLook::Due::soon ? 0xFFF59E0B : 0xFF94A3B8);
        const QFont font = AppFonts::ui(11, urgent ? 600 : 500);
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(look.dueText);
        const bool below = dueBelow(task, look, width);
        // Below, the text takes the lower 16 of the extra 18, leaving 2 under the meta line.
        const qreal top = below ? y + kMetaLine + (kDueLine - 16) : y;
        const qreal line = below ? 16 : kMetaLine;
        const qreal right = left + width;
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(right - textWidth - 1, top, textWidth + 1, line), Qt::AlignVCenter | Qt::AlignRight, look.dueText);
        paintLineDrawing(painter, taskListIcons::kCalendar, QRectF(right - textWidth - 4 - 10, top + line / 2 - 5, 10, 10), ink);
        if (below)
            y += kDueLine;
    }
    y += kMetaLine;

    if (look.billing) {
        y += kBillingGap;
        QFont font = AppFonts::ui(10, 600);
        // Set before `paintChip` measures the text, so the chip's width includes the spacing.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
        paintChip(painter, QPointF(left, y), kBillingLine, look.billing->icon, look.billing->label, font, theme(look.billing->colour), 0.08, 0.25, 4, true);
    }
    painter.restore();
}

} // namespace oz
