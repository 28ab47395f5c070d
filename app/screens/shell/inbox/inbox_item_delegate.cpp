/*
 * Paints the inbox list: a card for a row that holds an item, a footer for one that does not.
 * sizeHint and paint look up the same row and the same open amount, so the height asked for and
 * the layout drawn belong together. paintCard takes selection, user and motion from m_look, works
 * out a blended card look and then draws from the back to the front. Positions come from
 * InboxRowLayout, while the helpers above the class methods choose colours and draw pills and
 * previews.
 */
#include "screens/shell/inbox/inbox_item_delegate.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/form_kit/colour_transition.h"
#include "components/screen_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time_format.h"
#include "screens/shell/inbox/inbox_list_model.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

// Fixed inbox colours (light values of the tokens, never toned).
QColor ib(QRgb rgb) { return QColor::fromRgba(rgb); }
// Stands in for the avatar colour when the actor has none.
constexpr QRgb kIbSlate = 0xFF334155;
constexpr QRgb kIbArrow = 0xFFCBD5E1;

const char *inboxBadgeIcon(ActivityType type)
{
    switch (type) {
    case ActivityType::stageForward:
        return dashIcons::kTrendingUp;
    case ActivityType::stageBackward:
        return dashIcons::kTrendingDown;
    case ActivityType::printerAssigned:
        return dashIcons::kPrinter;
    case ActivityType::taskCompleted:
        return dashIcons::kCheckCircle;
    case ActivityType::assigneeAdded:
        return dashIcons::kPersonAdd;
    case ActivityType::priorityChanged:
        return dashIcons::kFlag;
    // Types without an icon of their own, comments among them, get the chat bubble.
    default:
        return dashIcons::kChatBubble;
    }
}

const char *inboxChipIcon(InboxChip chip)
{
    switch (chip) {
    case InboxChip::viewTask:
        return dashIcons::kOpenInNew;
    case InboxChip::reply:
        return dashIcons::kReply;
    case InboxChip::markRead:
        return dashIcons::kDoneAll;
    }
    // Here and in the two colour functions below, a value that no case names gets what viewTask
    // gets.
    return dashIcons::kOpenInNew;
}

QColor inboxChipColour(InboxChip chip)
{
    switch (chip) {
    case InboxChip::viewTask:
        return ib(colours::kPrimary);
    case InboxChip::reply:
        return ib(colours::kViolet);
    case InboxChip::markRead:
        return ib(colours::kInkMuted);
    }
    return ib(colours::kPrimary);
}

QColor inboxChipSoft(InboxChip chip)
{
    switch (chip) {
    case InboxChip::viewTask:
        return ib(colours::kPrimarySoft);
    case InboxChip::reply:
        return ib(colours::kVioletSoft);
    case InboxChip::markRead:
        return ib(colours::kSurfaceMuted);
    }
    return ib(colours::kPrimarySoft);
}

// Holds nothing but colours and a width, so that two looks can be blended field by field in
// mixedLook.
struct InboxCardLook {
    QColor background;
    QColor border;
    qreal borderWidth;
    QColor bar;
    QColor shadow;
};

// Selected wins over unseen and unseen over hovered, except that the left bar is the full
// accent for a selected or hovered card before an unseen one.
InboxCardLook inboxCardLook(const QColor &accent, bool selected, bool unseen, bool hovered)
{
    // Starts from the resting look, and the branches below override what differs. The hovered
    // shadow has alpha 15 of 255, the resting one 8.
    InboxCardLook look{ib(colours::kSurface), faded(ib(colours::kBorder), 0.7), 1, ib(colours::kBorder),
                       QColor::fromRgba(hovered ? 0x0F0F172A : 0x080F172A)};
    if (selected) {
        look.background = faded(accent, 0.06);
        look.border = faded(accent, 0.35);
        look.borderWidth = 1.5;
        look.shadow = faded(accent, 0.08);
    } else if (unseen) {
        look.background = faded(ib(colours::kPrimarySoft), 0.6);
        look.border = faded(ib(colours::kPrimaryTint), 0.6);
    } else if (hovered) {
        look.border = ib(colours::kBorder);
    }
    // Decided apart from the background: a card both unseen and hovered keeps the unseen tint but
    // shows the bar in full accent.
    if (selected || hovered)
        look.bar = accent;
    else if (unseen)
        look.bar = faded(accent, 0.5);
    return look;
}

// Amount 0 stands for from and 1 for to. Between a resting border of 1 and a selected one of 1.5,
// an amount of 0.5 gives 1.25.
InboxCardLook mixedLook(const InboxCardLook &from, const InboxCardLook &to, qreal amount)
{
    return {mixedColour(from.background, to.background, amount), mixedColour(from.border, to.border, amount),
            from.borderWidth + (to.borderWidth - from.borderWidth) * amount, mixedColour(from.bar, to.bar, amount),
            mixedColour(from.shadow, to.shadow, amount)};
}

// A small rounded pill with bold text and a border of the text colour at 20 %.
qreal paintMiniPill(QPainter &painter, const QPointF &at, const QString &text, const QColor &ink, const QColor &fill)
{
    painter.setFont(type::badge());
    // The width is the text plus 8 on either side. It is returned so that the caller can place
    // what follows the pill.
    const qreal w = QFontMetrics(painter.font()).horizontalAdvance(text) + 16;
    const QRectF pill(at.x(), at.y(), w, 22);
    painter.setPen(QPen(faded(ink, 0.2), 1));
    painter.setBrush(fill);
    // Moved in by half a point, so that the one-point line lies inside the pill instead of half
    // outside it.
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(ink);
    painter.drawText(pill, Qt::AlignCenter, text);
    return w;
}

// `text` on at most two lines of 16 points from the top of `box`, the second cut with an ellipsis.
void paintTwoLines(QPainter &painter, const QRectF &box, const QString &text)
{
    // Measures with the font already on the painter, so the caller must set it before the call.
    const QFontMetrics metrics(painter.font());
    // Line breaks in the text become spaces; the two lines are formed by width alone.
    const QString flat = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Looks for the end of the first line by going back from the full length. Too wide, "aaa bbb
    // ccc" is cut at the space at 7, then at the one at 3; once no earlier space is left it loses
    // one character at a time. A text that fits is never cut and leaves the second line empty.
    int cut = flat.size();
    while (cut > 0 && metrics.horizontalAdvance(flat.left(cut)) > box.width())
        cut = flat.lastIndexOf(QLatin1Char(' '), cut - 1) > 0 ? flat.lastIndexOf(QLatin1Char(' '), cut - 1) : cut - 1;
    // Trimming drops the space at the cut, which would otherwise indent the second line.
    const QString second = metrics.elidedText(flat.mid(cut).trimmed(), Qt::ElideRight, int(box.width()));
    painter.drawText(QRectF(box.left(), box.top(), box.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, flat.left(cut));
    if (!second.isEmpty())
        painter.drawText(QRectF(box.left(), box.top() + 16, box.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, second);
}

// A priority's name in capitals in its colour on the same colour at 10 %.
qreal paintPriorityChip(QPainter &painter, const QPointF &at, TaskPriority priority)
{
    const QString label = inboxPriorityLabel(priority);
    const QColor colour = inboxPriorityColour(priority);
    painter.setFont(AppFonts::ui(10, 700));
    const qreal w = QFontMetrics(painter.font()).horizontalAdvance(label) + 14;
    const QRectF chip(at.x(), at.y(), w, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.10));
    painter.drawRoundedRect(chip, 6, 6);
    painter.setPen(colour);
    painter.drawText(chip, Qt::AlignCenter, label);
    return w;
}

// Draws a bordered box with the commenter's line on top, a rule at 33 and up to two lines of
// message from 40 to 72, which fits the height of 74 its callers give it.
void paintCommentPreview(QPainter &painter, const QRectF &box, const QColor &colour, const QString &initials, const QString &name,
                         const QString &message)
{
    // The clip set below must not reach what the card draws afterwards, hence the matching restore
    // at the end.
    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setPen(QPen(ib(colours::kBorder), 1));
    painter.setBrush(ib(colours::kSurface));
    painter.drawPath(shape);
    // Keeps the rule, which runs the full width, within the rounded outline.
    painter.setClipPath(shape);
    const QRectF circle(box.left() + 10, box.top() + 8, 18, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawEllipse(circle);
    painter.setPen(colour);
    painter.setFont(AppFonts::ui(10, 700));
    // The circle is 18 wide and shows one letter, even when two initials are passed.
    painter.drawText(circle, Qt::AlignCenter, initials.left(1));
    painter.setFont(AppFonts::ui(12, 700));
    painter.setPen(ib(colours::kInk));
    const QFontMetrics bold(painter.font());
    // The 140 is what the rest of the line takes: 10 + 18 + 8 before the name, 7 + 7 around the
    // dot and 90 for "commented". A longer name is cut with an ellipsis.
    const qreal nameWidth = std::min<qreal>(bold.horizontalAdvance(name) + 2, box.width() - 140);
    painter.drawText(QRectF(circle.right() + 8, circle.top(), nameWidth, 18), Qt::AlignVCenter | Qt::AlignLeft,
                     bold.elidedText(name, Qt::ElideRight, int(nameWidth)));
    const qreal dotX = circle.right() + 8 + nameWidth + 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ib(colours::kInkFaint));
    painter.drawEllipse(QPointF(dotX, circle.center().y()), 1.5, 1.5);
    painter.setPen(ib(colours::kInkMuted));
    painter.setFont(type::caption());
    painter.drawText(QRectF(dotX + 7, circle.top(), 90, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("commented"));
    painter.fillRect(QRectF(box.left(), box.top() + 33, box.width(), 1), ib(colours::kSurfaceMuted));
    painter.setPen(ib(colours::kInkSoft));
    painter.setFont(type::caption());
    paintTwoLines(painter, QRectF(box.left() + 10, box.top() + 40, box.width() - 20, 32), message);
    painter.restore();
}

// The quiet lines of an activity that neither moved a stage nor carries a message.
void paintGenericPreview(QPainter &painter, const QRectF &box, const TaskActivity &activity)
{
    using Kind = InboxGenericPreview::Kind;
    // What to show is decided by inboxGenericPreview; the switch here just draws the fields that
    // its kind fills in.
    const InboxGenericPreview preview = inboxGenericPreview(activity);
    switch (preview.kind) {
    case Kind::printer: {
        painter.setFont(AppFonts::ui(11, 600));
        // With text, 30 is 24 for the icon's side and 6 at the right. Without text the chip
        // shrinks to a 22-point square around the icon.
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(preview.text) + (preview.text.isEmpty() ? 22 : 30);
        // Never wider than the box, however long the printer's name is.
        const QRectF chip(box.left(), box.top(), std::min(w, box.width()), 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ib(colours::kPrimarySoft));
        painter.drawRoundedRect(chip, 6, 6);
        paintLineDrawing(painter, dashIcons::kPrinter, QRectF(chip.left() + 6, chip.top() + 4, 14, 14), ib(colours::kPrimary));
        painter.setPen(ib(colours::kPrimary));
        painter.drawText(chip.adjusted(24, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, preview.text);
        return;
    }
    case Kind::assignee:
        paintLineDrawing(painter, dashIcons::kPersonAdd, QRectF(box.left(), box.top() + 3, 16, 16), inboxAccent(activity.type));
        painter.setFont(type::label());
        painter.setPen(ib(colours::kInkSoft));
        painter.drawText(QRectF(box.left() + 22, box.top(), box.width() - 22, 22), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(preview.text, Qt::ElideRight, int(box.width() - 22)));
        return;
    case Kind::priority: {
        // The first chip's width places the rest: 6 of gap, an arrow of 13 and another 6 make the
        // 25 at which the second chip starts.
        const qreal from = paintPriorityChip(painter, box.topLeft(), preview.fromPriority);
        paintLineDrawing(painter, dashIcons::kArrowForward, QRectF(box.left() + from + 6, box.top() + 4.5, 13, 13), ib(kIbArrow));
        paintPriorityChip(painter, {box.left() + from + 25, box.top()}, preview.toPriority);
        return;
    }
    case Kind::description:
        painter.setFont(type::caption());
        painter.setPen(ib(colours::kInkFaint));
        // The caption font and faint ink set just above are what paintTwoLines measures and draws
        // with.
        paintTwoLines(painter, box, preview.text);
        return;
    }
}

} // namespace

InboxItemDelegate::InboxItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QSize InboxItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const InboxRow *row = InboxListModel::rowAt(index);
    // Points at the item inside the row instead of copying it, and is null both for a missing row
    // and for a row without an item.
    const InboxItem *item = row && row->item ? &*row->item : nullptr;
    if (!item) {
        const auto footer = InboxFooter(index.data(InboxListModel::FooterRole).toInt());
        // The end note needs room for its pill and the sentence under it, 16 + 28 + 8 + 18 = 70 of
        // the 96. A footer with nothing to show still leaves a gap of 8.
        return {option.rect.width(), footer == InboxFooter::endOfInbox ? 96 : footer == InboxFooter::loadingOlder ? 44 : 8};
    }
    // The height depends on how far the row's actions are open, so it changes while they open or
    // close and the view has to ask for it again.
    return {option.rect.width(), InboxRowLayout::heightOf(*item, openFor(index.row()))};
}

void InboxItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Counts footers as well as cards.
    ++m_paints;
    // The view lends its painter, so pens, fonts and hints changed for this row are put back
    // before returning.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const InboxRow *row = InboxListModel::rowAt(index);
    const InboxItem *item = row && row->item ? &*row->item : nullptr;
    if (item) {
        paintCard(*painter, InboxRowLayout::of(QRectF(option.rect), *item, openFor(index.row())), *item, index.row());
    } else {
        paintFooter(*painter, option.rect, index.data(InboxListModel::FooterRole).toInt());
    }
    painter->restore();
}

void InboxItemDelegate::paintCard(QPainter &painter, const InboxRowLayout &layout, const InboxItem &item, int row) const
{
    // The accent comes from the activity's type and runs through the card: its bar, the badge, the
    // task's dot and, on a selected card, the tint, border and task name.
    const TaskActivity &activity = item.activity;
    const QColor accent = inboxAccent(activity.type);
    const bool selected = m_look.selectedId == item.id();
    const bool unseen = !item.isSeen;
    const InboxScenario scenario = inboxScenario(activity);

    // The card eases between its resting and its hovered look.
    const qreal hover = m_look.motion.hoverFor(row);
    // Gives the look for any pair of flags at the present hover amount. It is used for the current
    // flags and again for the earlier ones, so a change of selection under the pointer blends two
    // looks that are hovered alike.
    const auto lookOf = [&](bool isSelected, bool isUnseen) {
        const InboxCardLook rest = inboxCardLook(accent, isSelected, isUnseen, false);
        return hover > 0 ? mixedLook(rest, inboxCardLook(accent, isSelected, isUnseen, true), hover) : rest;
    };
    // With no tint running for this item, this is the final look. Otherwise it is the end point of
    // the blend, reached at progress 1.
    InboxCardLook look = lookOf(selected, unseen);
    // A card just selected, let go or marked seen eases from its earlier tint.
    if (const InboxMotionFrame::Tint *tint = m_look.motion.tintFor(item.id()))
        look = mixedLook(lookOf(tint->wasSelected, tint->wasUnseen), look, tint->progress);
    const QColor background = look.background;
    const QPen border(look.border, look.borderWidth);
    const QColor bar = look.bar;
    const QColor shadow = look.shadow;

    const QRectF card = layout.card;
    // The shadow is the card's own shape one point lower; the card then covers all of it but the
    // lower edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(card.adjusted(0, 1, 0, 1), 12, 12);
    // The card is opaque white under its tint, so the feed's page does not show through.
    painter.setBrush(ib(colours::kSurface));
    painter.drawRoundedRect(card, 12, 12);
    QPainterPath shape;
    shape.addRoundedRect(card, 12, 12);
    painter.fillPath(shape, background);
    painter.save();
    // The bar is a plain rectangle, and the clip rounds it at the card's left corners.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(card.left(), card.top(), 3.5, card.height()), bar);
    // Ends the clip before the border is drawn, or the part of the line outside the shape would be
    // cut off.
    painter.restore();
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    // Avatar with its type badge, and the violet dot of a move that also carries a comment.
    const QRectF face(layout.avatar.left(), layout.avatar.top(), 34, 34);
    painter.setPen(Qt::NoPen);
    // An actor without a colour gets slate, the same choice the comment preview makes further
    // down.
    painter.setBrush(activity.actorColor ? toQColor(*activity.actorColor) : ib(kIbSlate));
    painter.drawEllipse(face);
    painter.setPen(QColor::fromRgba(colours::kOnPrimary));
    painter.setFont(AppFonts::ui(12, 700));
    painter.drawText(face, Qt::AlignCenter, activity.actorInitials);
    // Set against the lower right corner of the avatar's box and drawn after the face, so that it
    // lies on top; the white pen parts the two.
    const QRectF badge(layout.avatar.right() - 15, layout.avatar.bottom() - 15, 15, 15);
    painter.setPen(QPen(ib(colours::kSurface), 1.5));
    painter.setBrush(accent);
    painter.drawEllipse(badge);
    // Three points off each side leave an icon of 9 in the badge of 15.
    paintLineDrawing(painter, inboxBadgeIcon(activity.type), badge.adjusted(3, 3, -3, -3), QColor::fromRgba(colours::kOnPrimary));
    if (scenario == InboxScenario::stageAndMessage) {
        painter.setPen(QPen(ib(colours::kSurface), 1.5));
        painter.setBrush(ib(colours::kViolet));
        painter.drawEllipse(QRectF(layout.avatar.right() - 9, layout.avatar.top(), 9, 9));
    }

    // Who did what, one line, then when.
    const QString actor = inboxActorName(activity, m_look.userId);
    painter.setFont(AppFonts::ui(13, 700));
    const QFontMetrics bold(painter.font());
    // The name gets the width it needs plus 2, up to the whole line. Measuring must follow
    // setFont, since the metrics are taken from the painter's font.
    const qreal actorWidth = std::min<qreal>(bold.horizontalAdvance(actor) + 2, layout.headerText.width());
    painter.setPen(ib(colours::kInk));
    painter.drawText(QRectF(layout.headerText.left(), layout.headerText.top(), actorWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     bold.elidedText(actor, Qt::ElideRight, int(actorWidth)));
    painter.setFont(type::bodySmall());
    painter.setPen(ib(colours::kInkMuted));
    const qreal verbLeft = layout.headerText.left() + actorWidth;
    // The verb gets what the name leaves, and a name that fills the line leaves it 0. The two
    // spaces in front of the verb part it from the name.
    const qreal verbWidth = std::max<qreal>(0, layout.headerText.right() - verbLeft);
    painter.drawText(QRectF(verbLeft, layout.headerText.top(), verbWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(QStringLiteral("  ") + inboxHeaderVerb(activity), Qt::ElideRight, int(verbWidth)));
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(ib(colours::kInkFaint));
    // The wording is worked out when the card is painted, so it moves on with the clock only when
    // the row is repainted.
    painter.drawText(layout.timeText, Qt::AlignLeft | Qt::AlignVCenter, EventAgo::eventAgo(activity.updatedAt));
    if (unseen) {
        // The dot is centred 12 to the right of the header text, outside the space the name and
        // verb may fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ib(colours::kPrimary));
        painter.drawEllipse(QPointF(layout.headerText.right() + 12, layout.headerText.center().y()), 3.5, 3.5);
    }

    // The task.
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(accent, 0.5));
    painter.drawEllipse(QPointF(layout.taskName.left() + 2.5, layout.taskName.center().y()), 2.5, 2.5);
    painter.setFont(AppFonts::ui(13, 700));
    painter.setPen(selected ? accent : ib(colours::kInk));
    // Leaves 12 for the dot of 5 and a gap of 7; the ellipsis is worked out from the narrowed box.
    const QRectF nameBox = layout.taskName.adjusted(12, 0, 0, 0);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(activity.taskName, Qt::ElideRight, int(nameBox.width())));

    // The content block by scenario.
    qreal y = layout.content.top();
    // y runs down the block: the stage pills move it on, so a comment lands under them in
    // stageAndMessage and at the top of the block in messageOnly.
    if (scenario != InboxScenario::messageOnly) {
        // Anything else here is a move back, because inboxHasStageChange lets just the two stage
        // types through. Going forward stresses the stage reached in green, going back the stage
        // left in amber.
        const bool forward = activity.type == ActivityType::stageForward;
        qreal x = layout.content.left();
        // x takes in the pill's width, so the arrow and the second pill follow the first however
        // long its label is.
        x += paintMiniPill(painter, {x, y}, inboxStageLabel(activity.fromStage()), forward ? ib(colours::kInkMuted) : ib(colours::kWarning),
                           forward ? ib(colours::kSurfaceMuted) : faded(ib(colours::kWarningSoft), 0.5));
        paintLineDrawing(painter, forward ? dashIcons::kArrowForward : dashIcons::kArrowBack, QRectF(x + 6, y + 4.5, 13, 13), ib(kIbArrow));
        // The arrow of 13 with 6 on either side.
        x += 25;
        paintMiniPill(painter, {x, y}, inboxStageLabel(activity.toStage()), forward ? ib(colours::kSuccess) : ib(colours::kInkMuted),
                      forward ? ib(colours::kSuccessSoft) : faded(ib(colours::kPage), 0.5));
        // The pill's height of 22 and a gap of 10 put the comment box 32 below the top of the
        // content.
        y += 22 + 10;
    }
    if (scenario == InboxScenario::stageAndMessage) {
        // Uses the author's name and initials, which can differ from the actor's in the header.
        paintCommentPreview(painter, QRectF(layout.content.left(), y, layout.content.width(), 74), ib(colours::kViolet),
                            authorInitials(activity), authorDisplayName(activity, m_look.userId), activity.message().value_or(QString()));
    } else if (scenario == InboxScenario::messageOnly && inboxHasMessage(activity)) {
        // Without a stage move the actor is shown as the commenter, in the avatar's colour and
        // with "?" for missing initials. The message can be read directly below, since
        // inboxHasMessage has just found one.
        const QString initials = activity.actorInitials.isEmpty() ? QStringLiteral("?") : activity.actorInitials;
        paintCommentPreview(painter, QRectF(layout.content.left(), y, layout.content.width(), 74), activity.actorColor ? toQColor(*activity.actorColor) : ib(kIbSlate),
                            initials, actor, *activity.message());
    } else if (scenario == InboxScenario::messageOnly) {
        // Neither a move nor a message: the preview gets the whole content block, as nothing was
        // drawn above it.
        paintGenericPreview(painter, layout.content, activity);
    }

    // Quick actions, opening with the pointer.
    if (layout.actions.isEmpty())
        return;
    painter.save();
    // The clip reveals the actions bit by bit while the row opens: the chips are drawn at the
    // places the layout gives them, and whatever lies beyond the opened part is left out.
    painter.setClipRect(layout.actions);
    painter.fillRect(QRectF(layout.actions.left(), layout.actions.top() + 10, layout.actions.width(), 1), ib(colours::kSurfaceMuted));
    painter.setFont(AppFonts::ui(12, 600));
    for (const auto &[chip, rect] : layout.chips) {
        const QColor colour = inboxChipColour(chip);
        // Hover is kept for a row and a chip together, so one chip can ease in while its neighbour
        // eases out. At 0.5 the ink is halfway between 80 % and the full colour.
        const qreal chipHover = m_look.motion.chipHoverFor(row, chip);
        const QColor ink = mixedColour(faded(colour, 0.8), colour, chipHover);
        painter.setPen(QPen(mixedColour(faded(colour, 0.2), faded(colour, 0.75), chipHover), 1));
        painter.setBrush(mixedColour(inboxChipSoft(chip), faded(colour, 0.10), chipHover));
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // The icon takes 12 to 26 from the chip's left edge, and the label starts at 32.
        paintLineDrawing(painter, inboxChipIcon(chip), QRectF(rect.left() + 12, rect.top() + 6, 14, 14), ink);
        painter.setPen(ink);
        painter.drawText(rect.adjusted(32, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, InboxRowLayout::chipLabel(chip));
    }
    painter.restore();
}

// Takes the footer as the plain number the model's role delivers and turns it back into the enum.
// Footers other than the two handled here draw nothing.
void InboxItemDelegate::paintFooter(QPainter &painter, const QRect &rect, int footer) const
{
    if (InboxFooter(footer) == InboxFooter::loadingOlder) {
        painter.setFont(type::label());
        painter.setPen(QPen(ib(colours::kWarning), 2, Qt::SolidLine, Qt::RoundCap));
        const QString text = QStringLiteral("Loading older activity…");
        // The 44 is 36 before the text, an arc and an arrow of 12 with 6 after each, and 8 to
        // spare. The whole group is then centred in the row.
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(text) + 44;
        const qreal left = rect.center().x() - w / 2;
        painter.drawArc(QRectF(left, rect.center().y() - 6, 12, 12), 0, 270 * 16);
        paintLineDrawing(painter, dashIcons::kArrowDown, QRectF(left + 18, rect.center().y() - 6, 12, 12), ib(colours::kInkFaint));
        painter.setPen(ib(colours::kInkMuted));
        painter.drawText(QRectF(left + 36, rect.top(), w - 36, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    if (InboxFooter(footer) != InboxFooter::endOfInbox)
        return;
    const QString label = QStringLiteral("No older notifications");
    painter.setFont(AppFonts::ui(12, 600));
    // The 44 is 32 for the icon's side, 10 at the right and 2 to spare, so the label is not
    // clipped.
    const qreal w = QFontMetrics(painter.font()).horizontalAdvance(label) + 44;
    const QRectF pill(rect.center().x() - w / 2, rect.top() + 16, w, 28);
    // The line begins 24 inside the row's edge with no opacity and reaches its full colour 8
    // before the pill. The gradient's end points match the rectangle filled with it, and the right
    // side mirrors it.
    QLinearGradient left(QPointF(rect.left() + 24, 0), QPointF(pill.left() - 8, 0));
    left.setColorAt(0, faded(ib(colours::kBorder), 0));
    left.setColorAt(1, ib(colours::kBorder));
    painter.fillRect(QRectF(rect.left() + 24, pill.center().y(), pill.left() - 8 - rect.left() - 24, 1), left);
    QLinearGradient right(QPointF(pill.right() + 8, 0), QPointF(rect.right() - 24, 0));
    right.setColorAt(0, ib(colours::kBorder));
    right.setColorAt(1, faded(ib(colours::kBorder), 0));
    painter.fillRect(QRectF(pill.right() + 8, pill.center().y(), rect.right() - 24 - pill.right() - 8, 1), right);
    painter.setPen(QPen(ib(colours::kBorder), 1));
    painter.setBrush(ib(colours::kSurface));
    // A radius of 14 on a height of 28 makes the ends half circles.
    painter.drawRoundedRect(pill, 14, 14);
    paintLineDrawing(painter, dashIcons::kDoneAll, QRectF(pill.left() + 12, pill.top() + 7, 14, 14), ib(colours::kSuccess));
    painter.setPen(ib(colours::kInkMuted));
    painter.drawText(pill.adjusted(32, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(ib(colours::kInkFaint));
    painter.drawText(QRectF(rect.left(), pill.bottom() + 8, rect.width(), 18), Qt::AlignCenter,
                     QStringLiteral("You've seen everything – you're all caught up."));
}

} // namespace oz
