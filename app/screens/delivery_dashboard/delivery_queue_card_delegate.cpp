/*
 * Measures and paints the cards of jobs waiting for delivery. The header, name and project are
 * placed from the card's top and the button from its bottom, so the heights in sizeHint must agree
 * with the offsets in paint. Swipe progress, face shift and entrance are read from the shared card
 * states at each paint and never changed here, so whoever moves a swipe has to repaint the list.
 * The button's rectangle is a static function so that painting and hit testing use the same one.
 */
#include "screens/delivery_dashboard/delivery_queue_card_delegate.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/priority_meta.h"
#include "components/row_list_model.h"
#include "components/soft_shadow.h"
#include "core/models/task.h"
#include "core/models/task_row.h"
#include "core/theme/theme_tokens.h"
#include "screens/delivery_dashboard/delivery_card_states.h"
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"
#include "screens/delivery_dashboard/delivery_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace oz {

namespace {

constexpr qreal kQueueCardRadius = 16;
// Card height without a project: the name ends at 72.5, the dividing line is at 87.5 and the
// button runs from 98 to 146, with 12 below it. Change this together with the offsets in paint.
constexpr int kQueueCardBaseHeight = 158;
// The 6-point gap and the 18-point line that paint adds for a project; the space between text and
// dividing line stays 15 either way.
constexpr int kQueueProjectLine = 24;
constexpr QRgb kQueueGreen = 0xFF10B981;

// Paints the ground in two layers with opacities of their own: at progress 0.4 the green is at
// 0.85 and the icon and label at 0.4. From 1 on, both are full and the label changes to tell that
// letting go will confirm. Each layer has its own save and restore, or the green's 0.85 would also
// dim the label.
void paintQueueGround(QPainter &painter, const QRectF &card, double progress, const ScreenTheme &theme)
{
    const bool complete = progress >= 1;
    painter.save();
    painter.setOpacity(painter.opacity() * (complete ? 1.0 : 0.85));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(kQueueGreen));
    painter.drawRoundedRect(card, kQueueCardRadius, kQueueCardRadius);
    painter.restore();
    painter.save();
    painter.setOpacity(painter.opacity() * progress);
    const QColor white(Qt::white);
    const QRectF icon(card.left() + 24, card.center().y() - 12, 24, 24);
    if (complete) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawEllipse(icon.adjusted(2, 2, -2, -2));
        paintLineDrawing(painter, deliveryIcons::kCheck, icon.adjusted(5, 5, -5, -5), theme(kQueueGreen));
    } else {
        paintLineDrawing(painter, dashIcons::kCheckCircle, icon, white);
    }
    painter.setPen(white);
    painter.setFont(type::heading());
    painter.drawText(QRectF(icon.right() + 10, icon.top(), card.width() - 90, icon.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     complete ? QStringLiteral("Release to confirm") : QStringLiteral("Delivered"));
    painter.restore();
}

void paintQueueDueBadge(QPainter &painter, qreal right, qreal top, DeliveryDue due, const ScreenTheme &theme)
{
    const DueBadgeLook look = dueBadgeLook(due);
    const QFont font = type::badge();
    const qreal width = QFontMetricsF(font).horizontalAdvance(look.text) + 18;
    // The badge grows leftwards from `right`, with 9 points on each side of its text.
    const QRectF badge(right - width, top + 1, width, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(look.ground));
    painter.drawRoundedRect(badge, 6, 6);
    // Pure white ink bypasses the theme and so stays white whatever the theme does with colours.
    painter.setPen(look.ink == 0xFFFFFFFF ? QColor(Qt::white) : theme(look.ink));
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, look.text);
}

} // namespace

DeliveryQueueCardDelegate::DeliveryQueueCardDelegate(DeliveryCardStates *states, ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_states(states)
    , m_theme(std::move(theme))
{
}

// Works from the row's rectangle alone. A row at the origin, 360 wide and 170 high, has a card 158
// high and gives a button at (16, 98), 328 by 48.
QRectF DeliveryQueueCardDelegate::deliverButton(const QRect &row)
{
    const QRectF card = QRectF(row).adjusted(0, 0, 0, -kGap);
    return {card.left() + 16, card.bottom() - 12 - kButtonHeight, card.width() - 32, qreal(kButtonHeight)};
}

QSize DeliveryQueueCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *task = RowListModel<TaskRow, int>::rowAt(index);
    // The height depends on the project map: 170 for a row without a known project, 194 with one.
    // setProjects only stores the map, so a list already laid out needs a new layout before its
    // rows fit.
    const bool hasProject = task && m_projects.contains((*task)->projectId);
    return {option.rect.width(), kQueueCardBaseHeight + (hasProject ? kQueueProjectLine : 0) + kGap};
}

void DeliveryQueueCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *row = RowListModel<TaskRow, int>::rowAt(index);
    if (!row)
        return;
    const Task &task = **row;
    // There may be no swipe for a task; the card then rests, with progress 0, no shift and the
    // hint fully shown.
    const DeliverySwipe *swipe = m_states->swipe(task.id());
    const double progress = swipe ? swipe->progress() : 0;
    const qreal shift = swipe ? swipe->faceShift() : 0;
    const QColor accent = m_theme(deliveryPriorityColour(task.priority));
    const bool urgent = task.priority == TaskPriority::urgent;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    // Set before anything is drawn, so the ground and the face enter together; the outer restore()
    // ends it.
    applyDeliveryEntrance(*painter, m_states->entrance(task.id()), card.height());
    // Drawn before the face and at the unshifted card, so the face covers it except where the
    // swipe has moved away.
    if (progress > 0)
        paintQueueGround(*painter, card, progress, m_theme);

    const QRectF face = card.translated(shift, 0);
    paintSoftShadow(*painter, face, kQueueCardRadius, {.colour = QColor(15, 23, 42, 18), .offset = {0, 2}, .blur = 10});
    if (urgent)
        paintSoftShadow(*painter, face, kQueueCardRadius, {.colour = faded(accent, 0.14), .offset = {0, 4}, .blur = 14});
    painter->setPen(QPen(urgent ? faded(accent, 0.35) : m_theme(colours::kBorder), 1));
    painter->setBrush(m_theme(colours::kSurface));
    painter->drawRoundedRect(face, kQueueCardRadius, kQueueCardRadius);
    // The card the keys act on, while the list has the focus.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(m_theme(colours::kPrimary), 2));
        painter->setBrush(Qt::NoBrush);
        // The two-point pen is inset by 1 and the radius reduced by 1, so the ring follows the
        // card's corners without reaching past its edge.
        painter->drawRoundedRect(face.adjusted(1, 1, -1, -1), kQueueCardRadius - 1, kQueueCardRadius - 1);
    }
    // The priority bar, clipped to the card's rounded left edge.
    painter->save();
    QPainterPath outline;
    outline.addRoundedRect(face, kQueueCardRadius, kQueueCardRadius);
    painter->setClipPath(outline);
    painter->fillRect(QRectF(face.left(), face.top(), 4, face.height()), accent);
    painter->restore();

    const QRectF inner = face.adjusted(20, 16, -16, -12);
    const PriMeta &meta = priMeta(task.priority);
    paintDeliveryPill(*painter, inner.left(), inner.top(), meta.label, accent, meta.bg(m_theme));
    const double hint = swipe ? swipe->hintOpacity() : 1.0;
    // The hint's opacity is multiplied into the entrance's, so a card still fading in does not
    // show its hint too strongly.
    if (hint > 0) {
        painter->save();
        painter->setOpacity(painter->opacity() * hint);
        const qreal left = inner.left() + deliveryPillWidth(meta.label) + 10;
        const QColor faint = m_theme(colours::kInkFaint);
        paintLineDrawing(*painter, deliveryIcons::kSwipeRight, QRectF(left, inner.top() + 5, 14, 14), faint);
        painter->setPen(faint);
        painter->setFont(type::caption());
        painter->drawText(QRectF(left + 18, inner.top(), 60, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("swipe"));
        painter->restore();
    }
    // The time is read at each paint, so a badge moves on to its next state only when the card is
    // repainted.
    if (task.dueDate)
        paintQueueDueBadge(*painter, inner.right(), inner.top(), deliveryDue(task.dueDate, DateTime::now()), m_theme);

    const QRectF name(inner.left(), inner.top() + 34, inner.width(), 22);
    const QFont nameFont = AppFonts::ui(15, 700);
    painter->setFont(nameFont);
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(nameFont).elidedText(task.name, Qt::ElideRight, name.width()));
    if (const auto project = m_projects.constFind(task.projectId); project != m_projects.constEnd())
        paintDeliveryProjectLine(*painter, QRectF(inner.left(), name.bottom() + 6, inner.width(), 18), *project, m_theme);

    // The face is shifted but deliverButton is not, so the swipe is added here to keep the button
    // on the moving face.
    const QRectF button = deliverButton(option.rect).translated(shift, 0);
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->drawLine(QPointF(face.left() + 16, button.top() - 10.5), QPointF(face.right() - 16, button.top() - 10.5));
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme(0xFFECFDF5));
    painter->drawRoundedRect(button, 12, 12);
    const QColor green = m_theme(kQueueGreen);
    const QString label = QStringLiteral("Mark as Delivered");
    const qreal labelWidth = QFontMetricsF(type::button()).horizontalAdvance(label);
    // Centres icon and label as one group of 20 + 8 + label width. For a label 130 wide on a
    // button centred at 180, the icon starts at 101 and the text at 129.
    const qreal left = button.center().x() - (labelWidth + 28) / 2;
    paintLineDrawing(*painter, dashIcons::kTruck, QRectF(left, button.center().y() - 10, 20, 20), green);
    painter->setPen(green);
    painter->setFont(type::button());
    painter->drawText(QRectF(left + 28, button.top(), labelWidth + 2, button.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter->restore();
}

} // namespace oz
