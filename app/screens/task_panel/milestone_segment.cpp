/*
 * Paints one segment of a milestone track, a bar with a label under it, and reports a tap on it.
 * render() stores a look, and painting, cursor, tooltip and taps all follow that look. Hover
 * counts only while the segment is tappable; it is expressed as a progress from 0 to 1, from which
 * paintEvent() derives the bar's thickness, the label's place and, for an upcoming segment, the
 * colours.
 */
#include "screens/task_panel/milestone_segment.h"

#include "components/delayed_tool_tip.h"
#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/elided_line.h>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <chrono>

namespace oz {
namespace {

constexpr qreal kSegmentBar = 6;
constexpr qreal kSegmentBarHovered = 8;
constexpr qreal kSegmentLabelGap = 6;
constexpr qreal kSegmentLabelGapHovered = 4;
constexpr int kSegmentMotionMs = 150;

QFont segmentFont(SegState state)
{
    return AppFonts::ui(10.5, state == SegState::current ? 700 : 600);
}

qreal interpolated(qreal from, qreal to, qreal progress)
{
    return from + (to - from) * progress;
}

} // namespace

MilestoneSegment::MilestoneSegment(const Milestone &milestone, std::function<void()> tapped, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_milestone(milestone)
    , m_tapped(std::move(tapped))
    , m_theme(std::move(theme))
    , m_tip(new DelayedToolTip(this, std::chrono::milliseconds(300)))
    , m_hoverMotion(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("milestoneSegment"));
    setAccessibleName(label());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hoverMotion->setDuration(kSegmentMotionMs);
    m_hoverMotion->setStartValue(0.0);
    m_hoverMotion->setEndValue(1.0);
    connect(m_hoverMotion, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void MilestoneSegment::render(const Look &look)
{
    if (look == m_look)
        return;
    m_look = look;
    setCursor(look.tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setToolTip(look.tappable ? QStringLiteral("Move to ") + label() : QString());
    // A segment that stops being tappable under the pointer gets no leave event, so its hover is
    // ended here.
    if (!look.tappable)
        setHovered(false);
    update();
}

QSize MilestoneSegment::sizeHint() const
{
    // Measured in the bold font of the current state whatever the state is, so the hint does not
    // change as the milestone advances.
    return {QFontMetrics(segmentFont(SegState::current)).horizontalAdvance(label()), minimumSizeHint().height()};
}

QSize MilestoneSegment::minimumSizeHint() const
{
    // The hovered bar of 8 and the resting gap of 6 make 14 above the label, enough for both
    // looks: the label starts at 13 at rest and at 12 when hovered.
    return {space::k16, int(kSegmentBarHovered + kSegmentLabelGap) + QFontMetrics(segmentFont(SegState::current)).height()};
}

void MilestoneSegment::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(m_look.tappable);
}

void MilestoneSegment::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void MilestoneSegment::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    const qreal now = hoverProgress();
    m_hoverMotion->stop();
    m_hoverMotion->setStartValue(now);
    m_hoverMotion->setEndValue(hovered ? 1.0 : 0.0);
    m_hoverMotion->start();
}

QColor MilestoneSegment::trackColour() const
{
    // The oz:: is needed because this method hides the free function of the same name.
    return oz::trackColour(m_look.status, m_theme);
}

// A running animation gives its present value; otherwise the hover flag alone decides between 0
// and 1.
qreal MilestoneSegment::hoverProgress() const
{
    if (m_hoverMotion->state() == QAbstractAnimation::Running)
        return m_hoverMotion->currentValue().toReal();
    return m_hovered ? 1.0 : 0.0;
}

void MilestoneSegment::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the segment before release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_look.tappable && m_tapped)
        m_tapped();
}

void MilestoneSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal hover = hoverProgress();
    const qreal barHeight = interpolated(kSegmentBar, kSegmentBarHovered, hover);
    // The bar is centred in a band 8 high: at rest it is 6 high and runs from 1 to 7, hovered it
    // fills 0 to 8.
    const QRectF bar(0, (kSegmentBarHovered - barHeight) / 2, width(), barHeight);
    const qreal round = barHeight / 2;
    painter.setPen(Qt::NoPen);
    QColor labelInk;
    switch (m_look.state) {
    case SegState::done:
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawRoundedRect(bar, round, round);
        labelInk = m_theme(colours::kInk);
        break;
    case SegState::current: {
        const QColor track = trackColour();
        painter.setBrush(faded(track, 0.18));
        painter.drawRoundedRect(bar, round, round);
        painter.save();
        // The whole bar is drawn again under a clip, so the filled part keeps the round left end
        // and stops in a straight edge. With a fill of 0.5 a bar 200 wide is coloured up to 100.
        // The restore() below lifts the clip, which would otherwise cut the label off.
        painter.setClipRect(QRectF(bar.left(), bar.top(), bar.width() * m_look.fill, bar.height()));
        painter.setBrush(track);
        painter.drawRoundedRect(bar, round, round);
        painter.restore();
        labelInk = track;
        break;
    }
    case SegState::upcoming:
        // Only this state mixes its colours by hover; the other two change just in shape.
        painter.setBrush(mixedColour(m_theme(colours::kBorder), m_theme(colours::kBorderStrong), hover));
        painter.drawRoundedRect(bar, round, round);
        labelInk = mixedColour(m_theme(colours::kInkFaint), m_theme(colours::kInk), hover);
        break;
    }
    const QFont font = segmentFont(m_look.state);
    painter.setFont(font);
    painter.setPen(labelInk);
    const qreal top = bar.bottom() + interpolated(kSegmentLabelGap, kSegmentLabelGapHovered, hover);
    tk::drawElidedLine(painter, QRectF(0, top, width(), QFontMetrics(font).height()), Qt::AlignTop, label());
}

} // namespace oz
