/*
 * Measures and paints one task card of the phone list, keeping no state of its own. The height and
 * the places of the parts come from the same helpers for width and line breaking, so a row is as
 * tall as what `paint` draws in it. `layout` turns the card's rectangle into one rectangle a part,
 * where an empty one means the part is absent; `paint` follows those and adds the colours, fonts
 * and eliding. A row sized by `height` must be painted at the same width, or the name may break
 * differently.
 */
#include "screens/tasks/mobile_task_card.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/board_icons.h"
#include "screens/tasks/task_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace oz {
namespace {

// The slot is reserved whether it holds the dot, the narrower stripe or nothing, so the names of
// all cards start at the same x.
constexpr qreal kCardMarkerSlot = 8;
constexpr qreal kCardMarkerGap = 12;
constexpr qreal kCardStripeHeight = 34;
constexpr qreal kCardDot = 8;
constexpr qreal kCardNameGap = 4;
constexpr qreal kCardMetaLine = 18;
constexpr qreal kCardChipGap = 8;
constexpr qreal kCardSeparatorGap = 8;
constexpr qreal kCardMessagesGap = 12;
constexpr qreal kCardChatIcon = 12;
constexpr qreal kCardChatGap = 3;
constexpr int kCardNameLines = 2;

QFont cardNameFont()
{
    return AppFonts::ui(13.5, 600);
}
QFont cardMetaFont()
{
    return AppFonts::ui(12, 400);
}
QFont cardChipFont()
{
    return AppFonts::ui(10.5, 600);
}
QFont cardCountFont()
{
    return AppFonts::ui(10.5, 600);
}

qreal cardNameLineHeight()
{
    // Rounded up to a whole number, so that `height` adds whole numbers and its cast to int cuts
    // nothing off.
    return std::ceil(QFontMetricsF(cardNameFont()).height());
}

qreal cardMessagesWidth(const Task &task)
{
    return task.messageCount > 0 ? kCardChatIcon + kCardChatGap + QFontMetricsF(cardCountFont()).horizontalAdvance(QString::number(task.messageCount)) : 0;
}

qreal cardChipWidth()
{
    // Left padding, icon, gap, text, right padding. `paint` places the icon and the word with the
    // same 6, 11 and 3, so a change here must be made there too.
    return 6 + 11 + 3 + QFontMetricsF(cardChipFont()).horizontalAdvance(QStringLiteral("Cancelled")) + 6;
}

// The name broken at the width over at most two lines, the second cut where more follows.
QStringList cardNameLines(const QString &name, qreal width)
{
    QTextLayout text(name, cardNameFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);
    text.beginLayout();
    QStringList lines;
    while (lines.size() < kCardNameLines) {
        QTextLine line = text.createLine();
        // The layout has no more lines once the text is used up, so a short name ends here after
        // one line.
        if (!line.isValid())
            break;
        // The line has no length until its width is set, so this comes before `textLength` is
        // read. The floor of 1 covers a card too narrow to leave the name any room.
        line.setLineWidth(std::max<qreal>(1, width));
        const bool last = lines.size() + 1 == kCardNameLines;
        const QString rest = name.mid(line.textStart());
        // A second line starting at 20 with length 18 ends at 38: in a name of 50 characters more
        // follows, so everything from 20 on is elided to the width; in a name of 38 the line is
        // taken as it is. `simplified` turns line breaks in the rest into spaces, as it is drawn
        // on one line.
        lines << (last && line.textStart() + line.textLength() < name.size()
                      ? QFontMetricsF(cardNameFont()).elidedText(rest.simplified(), Qt::ElideRight, width)
                      : name.mid(line.textStart(), line.textLength()).trimmed());
    }
    text.endLayout();
    // There is at least one line, so a card's height does not fall below that of `oneLineHeight`.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

qreal cardMainWidth(const Task &task, qreal cardWidth)
{
    const qreal messages = cardMessagesWidth(task);
    // A card 360 wide without messages leaves 360 - 32 - 8 - 12 = 308 for the name. A message
    // count 30 wide takes 12 + 30 more and leaves 266, which can turn one line of name into two.
    return cardWidth - 2 * MobileTaskCard::kInsetX - kCardMarkerSlot - kCardMarkerGap - (messages > 0 ? kCardMessagesGap + messages : 0);
}

} // namespace

QString MobileTaskCard::dateText(const Task &task)
{
    // Taken to local time before the day is cut out, since a moment late in the evening in UTC may
    // already be the next day for the user.
    return TaskCard::fullDate((task.created ? *task.created : task.createdAt).toQDateTime().toLocalTime().date());
}

int MobileTaskCard::height(const Task &task, int width)
{
    const int lines = int(cardNameLines(task.name, cardMainWidth(task, width)).size());
    // With a name line of 17, one line gives 24 + 17 + 4 + 18 = 63 and two give 80.
    return int(2 * kInsetY + lines * cardNameLineHeight() + kCardNameGap + kCardMetaLine);
}

int MobileTaskCard::oneLineHeight()
{
    return int(2 * kInsetY + cardNameLineHeight() + kCardNameGap + kCardMetaLine);
}

MobileTaskCard::Layout MobileTaskCard::layout(const Task &task, const ProjectRow &project, const QRectF &card)
{
    Layout at;
    const qreal left = card.left() + kInsetX;
    const qreal top = card.top() + kInsetY;
    const qreal width = cardMainWidth(task, card.width());
    const qreal mainLeft = left + kCardMarkerSlot + kCardMarkerGap;
    at.nameLines = cardNameLines(task.name, width);
    at.name = QRectF(mainLeft, top, width, at.nameLines.size() * cardNameLineHeight());
    // The stripe is centred on the whole card, the dot on the first line of the name, so the dot
    // stays beside that line when the name takes two.
    if (task.status() == TaskStatus::completed)
        at.marker = QRectF(left, card.center().y() - kCardStripeHeight / 2, 3, kCardStripeHeight);
    else if (project)
        at.marker = QRectF(left, top + cardNameLineHeight() / 2 - kCardDot / 2, kCardDot, kCardDot);
    // `x` runs along the lower line: the chip, when there is one, pushes the date and the project
    // to the right.
    qreal x = mainLeft;
    const qreal meta = at.name.bottom() + kCardNameGap;
    if (task.billingStatus == BillingStatus::cancelled) {
        at.cancelledChip = QRectF(x, meta, cardChipWidth(), kCardMetaLine);
        x = at.cancelledChip.right() + kCardChipGap;
    }
    // One unit wider than the text, so that `paint` does not elide a date that fits, but no wider
    // than the room the chip leaves.
    const qreal dateWidth = std::min(QFontMetricsF(cardMetaFont()).horizontalAdvance(dateText(task)) + 1, mainLeft + width - x);
    at.date = QRectF(x, meta, std::max<qreal>(0, dateWidth), kCardMetaLine);
    // The project gets what the date leaves, possibly nothing; the gaps around its separator lie
    // inside this rectangle.
    if (project)
        at.project = QRectF(at.date.right(), meta, std::max<qreal>(0, mainLeft + width - at.date.right()), kCardMetaLine);
    if (task.messageCount > 0) {
        const qreal messages = cardMessagesWidth(task);
        at.messages = QRectF(card.right() - kInsetX - messages, card.center().y() - kCardMetaLine / 2, messages, kCardMetaLine);
    }
    return at;
}

void MobileTaskCard::paint(QPainter &painter, const QRectF &card, const Task &task, const ProjectRow &project, bool selected, bool pressed,
                           const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(card, theme(selected ? 0xFFEFF6FF : colours::kSurface));
    // Laid thinly over the ground, so a selected card still looks selected while pressed.
    if (pressed)
        painter.fillRect(card, faded(theme(0xFF0F172A), 0.06));
    painter.fillRect(QRectF(card.left(), card.bottom() - 1, card.width(), 1), theme(0xFFF1F5F9));
    const Layout at = layout(task, project, card);
    const bool completed = task.status() == TaskStatus::completed;
    const bool cancelled = task.billingStatus == BillingStatus::cancelled;
    painter.setPen(Qt::NoPen);
    if (completed) {
        painter.setBrush(QColor::fromRgba(kCompletedStripe));
        painter.drawRoundedRect(at.marker, 1.5, 1.5);
    } else if (!at.marker.isEmpty()) {
        // A card that is not completed has a marker only when it has a project, so `project` is
        // not null here.
        painter.setBrush(toQColor(project->color));
        painter.drawEllipse(at.marker);
    }

    const bool struck = completed || cancelled;
    const QFont name = cardNameFont();
    const qreal lineHeight = cardNameLineHeight();
    painter.setFont(name);
    for (int line = 0; line < at.nameLines.size(); ++line) {
        const QRectF box(at.name.left(), at.name.top() + line * lineHeight, at.name.width(), lineHeight);
        painter.setPen(theme(struck ? 0xFF94A3B8 : 0xFF0F172A));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, at.nameLines[line]);
        if (struck) {
            // The strike in a lighter grey than the name.
            const qreal across = QFontMetricsF(name).horizontalAdvance(at.nameLines[line]);
            // The strike is as long as the line's text, but stops at the edge of the name's room.
            painter.fillRect(QRectF(box.left(), box.center().y(), std::min(across, box.width()), 1), theme(0xFFCBD5E1));
        }
    }

    if (!at.cancelledChip.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(0xFFFEE2E2));
        painter.drawRoundedRect(at.cancelledChip, radius::k4, radius::k4);
        const QColor red = theme(0xFFB91C1C);
        paintLineDrawing(painter, boardIcons::kBlock, QRectF(at.cancelledChip.left() + 6, at.cancelledChip.center().y() - 5.5, 11, 11), red);
        painter.setFont(cardChipFont());
        painter.setPen(red);
        painter.drawText(at.cancelledChip.adjusted(6 + 11 + 3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cancelled"));
    }
    const QFont meta = cardMetaFont();
    const QFontMetricsF metrics(meta);
    painter.setFont(meta);
    painter.setPen(theme(0xFF64748B));
    painter.drawText(at.date, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(dateText(task), Qt::ElideRight, at.date.width()));
    if (!at.project.isEmpty()) {
        const QString dot = QStringLiteral("·");
        const qreal dotWidth = metrics.horizontalAdvance(dot);
        painter.drawText(QRectF(at.project.left() + kCardSeparatorGap, at.project.top(), dotWidth + 1, kCardMetaLine), Qt::AlignLeft | Qt::AlignVCenter, dot);
        // The name starts after a gap, the dot and a second gap. In a narrow rectangle this box
        // can come out with a negative width, hence the floor of 0 for the eliding.
        const QRectF nameBox = at.project.adjusted(2 * kCardSeparatorGap + dotWidth, 0, 0, 0);
        painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(project->name, Qt::ElideRight, std::max<qreal>(0, nameBox.width())));
    }
    if (!at.messages.isEmpty()) {
        const QColor grey = theme(0xFF64748B);
        paintLineDrawing(painter, boardIcons::kChat, QRectF(at.messages.left(), at.messages.center().y() - kCardChatIcon / 2, kCardChatIcon, kCardChatIcon), grey);
        painter.setFont(cardCountFont());
        painter.setPen(grey);
        painter.drawText(at.messages.adjusted(kCardChatIcon + kCardChatGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::number(task.messageCount));
    }
    painter.restore();
}

void MobileTaskCard::paintShimmer(QPainter &painter, const QRectF &card, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(card, theme(colours::kSurface));
    painter.fillRect(QRectF(card.left(), card.bottom() - 1, card.width(), 1), theme(0xFFF1F5F9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    // The bar is 14 high and centred, so it needs no more room than `oneLineHeight` gives a
    // placeholder.
    painter.drawRoundedRect(QRectF(card.left() + kInsetX, card.center().y() - 7, card.width() - 2 * kInsetX, 14), radius::k4, radius::k4);
    painter.restore();
}

} // namespace oz
