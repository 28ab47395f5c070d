/*
 * Paints a foldable group of tasks in one widget and works out by arithmetic which row lies under
 * the pointer. A toggle starts two animations; their ticks write the openness and the chevron
 * turn, from which the height, the row opacity and the chevron angle follow. Pointer moves set the
 * hovered row, and painting then asks two colour transitions for the tints of the row entered and
 * the row left. Layout, hit testing and painting share the same header height and row height, so a
 * change to either must reach all three.
 */
#include "components/dashboard/dash_status_group_section.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_task_row.h"
#include "components/dashboard/dash_theme.h"
#include "components/form_kit/colour_transition.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {

namespace {
// Creates an idle animation owned by `owner`. It has no start or end value yet, because toggle()
// sets both before each run. The curve is a plain function pointer, as QEasingCurve::setCustomType
// takes, so a lambda with captures would not fit.
QVariantAnimation *groupAnimation(QObject *owner, int ms, qreal (*curve)(qreal))
{
    auto *animation = new QVariantAnimation(owner);
    animation->setDuration(ms);
    QEasingCurve easing;
    easing.setCustomType(curve);
    animation->setEasingCurve(easing);
    return animation;
}
} // namespace

// The openness and the chevron turn start at opposite ends: expanded is open 1 and turn 0, folded
// is open 0 and turn 1. Both are set directly, so a new section appears in its final state without
// animating.
DashStatusGroupSection::DashStatusGroupSection(TaskStatusGroup group, bool expandedAtStart, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_group(std::move(group)), m_theme(std::move(theme)), m_expanded(expandedAtStart), m_open(expandedAtStart ? 1 : 0),
      m_turn(expandedAtStart ? 0 : 1), m_fade(groupAnimation(this, kFadeMs, motion::easeInOut)),
      m_turning(groupAnimation(this, kTurnMs, motion::easeInOut)),
      m_hoverIn(new ColourTransition(this, std::chrono::milliseconds(DashTaskRow::kHoverMs))),
      m_hoverOut(new ColourTransition(this, std::chrono::milliseconds(DashTaskRow::kHoverMs)))
{
    setObjectName(QStringLiteral("dashStatusGroupSection"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is held, and rows would not light
    // up under a bare pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    // Primed with "not hovered" so that the first hover eases in as well.
    (void)m_hoverIn->follow(DashTaskRow::hoverFill(false, m_theme));
    (void)m_hoverOut->follow(DashTaskRow::hoverFill(false, m_theme));
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Must be stored before the height is fixed, because heightNow() reads it. Only this
        // animation changes the height; the chevron's needs no more than a repaint.
        m_open = value.toReal();
        setFixedHeight(heightNow());
        update();
    });
    connect(m_turning, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_turn = value.toReal();
        update();
    });
    setFixedHeight(heightNow());
}

int DashStatusGroupSection::rowHeight() const { return DashTaskRow::heightFor(DashTaskRow::narrowWindow(this)); }

// The height grows with the openness: three rows of 46, half open, give 46 + 69 + 2 = 117. The
// product is rounded once for the whole block, so the steps do not add up an error for each row.
int DashStatusGroupSection::heightNow() const
{
    // One point more at the foot for the card's shadow.
    return kHeaderHeight + qRound(rowHeight() * qreal(m_group.tasks.size()) * m_open) + 2;
}

QSize DashStatusGroupSection::sizeHint() const { return {360, heightNow()}; }

void DashStatusGroupSection::resizeEvent(QResizeEvent *event)
{
    // The narrow layout's taller rows follow the window.
    if (height() != heightNow())
        setFixedHeight(heightNow());
    QWidget::resizeEvent(event);
}

// Flips the target at once, so isExpanded() tells where the fold is heading while openness() still
// tells where it is.
void DashStatusGroupSection::toggle()
{
    m_expanded = !m_expanded;
    for (auto [animation, from, to] : {std::tuple{m_fade, m_open, m_expanded ? 1.0 : 0.0}, std::tuple{m_turning, m_turn, m_expanded ? 0.0 : 1.0}}) {
        animation->stop();
        // Starting from the current value lets a second toggle in mid-fold turn back from where it
        // stands: at openness 0.4 a reopening runs from 0.4 to 1, without a jump.
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->start();
    }
}

int DashStatusGroupSection::rowAt(const QPointF &point) const
{
    // Rows can be hit only when fully open, so none lights up during a fold. The header test also
    // keeps the division below from seeing a negative offset, which int() would cut towards zero
    // and report as row 0.
    if (m_open < 1 || point.y() < kHeaderHeight || point.x() < 0 || point.x() >= width())
        return -1;
    // With rows of 46, y = 100 gives 54 / 46, cut to row 1. The strip under the last row yields an
    // index past the end and so -1.
    const int row = int((point.y() - kHeaderHeight) / rowHeight());
    return row < int(m_group.tasks.size()) ? row : -1;
}

void DashStatusGroupSection::setHoveredRow(int row)
{
    if (row == m_hoveredRow)
        return;
    // The early return guarantees that the row left and the row entered differ, apart from the -1
    // that stands for no row.
    m_leftRow = m_hoveredRow;
    m_hoveredRow = row;
    // The transition that was tinting the old row goes on with it and eases out from the colour it
    // has reached. The other one, last used for fading out, takes the new row.
    std::swap(m_hoverIn, m_hoverOut);
    update();
}

void DashStatusGroupSection::mouseMoveEvent(QMouseEvent *event)
{
    const bool onHeader = headerRect().contains(event->position());
    setCursor(onHeader ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setHoveredRow(rowAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void DashStatusGroupSection::leaveEvent(QEvent *event)
{
    setHoveredRow(-1);
    QWidget::leaveEvent(event);
}

void DashStatusGroupSection::focusInEvent(QFocusEvent *event)
{
    // A click can also bring focus back by way of the window or a popup; those reasons leave the
    // ring off.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void DashStatusGroupSection::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void DashStatusGroupSection::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && headerRect().contains(event->position()))
        toggle();
    QWidget::mouseReleaseEvent(event);
}

void DashStatusGroupSection::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        toggle();
        return;
    }
    // Other keys go to the base class, which ignores them so that a parent can still react.
    QWidget::keyPressEvent(event);
}

void DashStatusGroupSection::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -2);
    const QRectF band(inner.left(), inner.top(), inner.width(), kHeaderHeight - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPage));
    painter.drawPath(DashCard::bandPath(band, m_open <= 0));
    if (m_keyboardFocus) {
        painter.setPen(QPen(faded(m_theme(colours::kPrimary), 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(DashCard::bandPath(band.adjusted(1, 1, -1, -1), true));
    }

    const QColor status = taskStatusColor(m_group.status, m_theme);
    const qreal mid = band.center().y();
    painter.save();
    // The origin moves to the chevron's centre so that it turns in place. With y pointing down,
    // -90 degrees takes a downward chevron to the right.
    painter.translate(22, mid);
    painter.rotate(-90.0 * m_turn);
    paintLineDrawing(painter, dashIcons::kChevronDown, QRectF(-8, -8, 16, 16), m_theme(colours::kInkMuted));
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(status);
    painter.drawEllipse(QPointF(42, mid), 3.5, 3.5);
    const QString name = taskStatusDisplayName(m_group.status);
    painter.setFont(AppFonts::ui(13, 700));
    const QFontMetrics metrics(painter.font());
    const qint64 count = qint64(m_group.tasks.size());
    const int pillWidth = DashCounterPill::widthFor(count);
    // The name starts at 54. The 24 taken off covers the gap of 10 before the pill and 14 left
    // free at the right edge, so a long name is elided before it can push the pill out.
    const qreal nameRoom = std::max<qreal>(0, width() - 54 - pillWidth - 24);
    const QString shownName = metrics.elidedText(name, Qt::ElideRight, int(nameRoom));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(54, band.top(), nameRoom, band.height()), Qt::AlignLeft | Qt::AlignVCenter, shownName);
    DashCounterPill::paintCount(painter, QRectF(54 + metrics.horizontalAdvance(shownName) + 10, mid - 10, pillWidth, 20), count,
                                status, m_theme);

    if (m_open <= 0)
        return;
    // The tasks fade in and out with the fold, clipped to the card's rounded foot.
    QPainterPath card;
    card.addRoundedRect(inner, DashCard::kRadius, DashCard::kRadius);
    painter.setClipPath(card);
    // Intersecting keeps both limits, the rounded card and the area below the header. Rows are
    // painted at their final places while the height changes, so this clip is what uncovers or
    // hides them.
    painter.setClipRect(QRectF(inner.left(), kHeaderHeight, inner.width(), inner.bottom() - kHeaderHeight), Qt::IntersectClip);
    painter.setOpacity(m_open);
    const int rowH = rowHeight();
    const bool narrow = DashTaskRow::narrowWindow(this);
    for (int i = 0; i < int(m_group.tasks.size()); ++i) {
        const QRectF box(inner.left(), kHeaderHeight + qreal(i) * rowH, inner.width(), rowH);
        // While the section is partly folded, rows below its foot are skipped; later ones lie
        // lower still, so the loop can end.
        if (box.top() > inner.bottom())
            break;
        QColor fill = DashTaskRow::hoverFill(false, m_theme);
        if (i == m_hoveredRow)
            fill = m_hoverIn->follow(DashTaskRow::hoverFill(true, m_theme));
        else if (i == m_leftRow)
            fill = m_hoverOut->follow(DashTaskRow::hoverFill(false, m_theme));
        DashTaskRow::paintRow(painter, box, m_group.tasks[std::size_t(i)], false, narrow, fill, m_theme);
    }
}

} // namespace oz
