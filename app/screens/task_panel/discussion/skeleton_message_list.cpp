/*
 * Paints the whole placeholder in one paintEvent, without child widgets. A looping animation
 * writes its value to m_sweep and asks for a repaint; the band's place and the rows' fade both
 * come from that number, while m_shown holds back the later rows. Showing starts the clock and the
 * animation, and hiding stops the animation, so no frames are spent while hidden. The columns are
 * built from MessageRow's constants and move with them.
 */
#include "screens/task_panel/discussion/skeleton_message_list.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/discussion/message_row.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace oz {
namespace {

constexpr int kSkeletonListPadding = 12;
constexpr int kSkeletonBarHeight = 13;
constexpr int kSkeletonBarGap = 6;
// The share of each sweep over which a row fades in.
constexpr qreal kSkeletonFadeShare = 0.3;

} // namespace

SkeletonMessageList::SkeletonMessageList(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_shimmer(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("skeletonMessageList"));
    m_shimmer->setStartValue(0.0);
    m_shimmer->setEndValue(1.0);
    m_shimmer->setDuration(kSweepMs);
    // -1 loops until stopped, which hideEvent does.
    m_shimmer->setLoopCount(-1);
    connect(m_shimmer, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_sweep = value.toReal();
        update();
    });
}

void SkeletonMessageList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restarts the clock on each show, so the rows come in one by one again.
    m_shown.start();
    m_shimmer->start();
}

void SkeletonMessageList::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_shimmer->stop();
}

qreal SkeletonMessageList::rowOpacity(int index) const
{
    // Before the first show the clock is invalid and each row is clear. Row 2 waits 100 ms; the
    // sweep is then near 0.067, so it enters at about 0.53 of full opacity.
    if (!m_shown.isValid() || m_shown.elapsed() < index * kAppearStepMs)
        return 0;
    if (m_sweep >= kSkeletonFadeShare)
        return 1;
    // Dividing by the share stretches the sweep's first 0.3 to the curve's 0 to 1: a sweep of 0.15
    // is halfway, which OutCubic turns into 0.875.
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(m_sweep / kSkeletonFadeShare);
}

void SkeletonMessageList::paintShimmerBox(QPainter &painter, const QRectF &box, qreal radius) const
{
    // Light, darker, light: the darker stop sits at the sweep, the light ones 0.3 either side.
    QLinearGradient gradient(box.topLeft(), box.topRight());
    const QColor light = m_theme(colours::kSurfaceMuted);
    const QColor dark = m_theme(colours::kBorder);
    gradient.setColorAt(0, light);
    // Gradient stops must lie within 0 to 1, hence the clamps. At a sweep of 0.1 the stops are
    // light at 0, dark at 0.1 and light at 0.4. Positions are relative to the box, so the band
    // crosses short and long bars in the same time.
    gradient.setColorAt(std::clamp(m_sweep - 0.3, 0.0, 1.0), light);
    gradient.setColorAt(std::clamp(m_sweep, 0.0, 1.0), dark);
    gradient.setColorAt(std::clamp(m_sweep + 0.3, 0.0, 1.0), light);
    gradient.setColorAt(1, light);
    painter.setBrush(gradient);
    painter.drawRoundedRect(box, radius, radius);
}

void SkeletonMessageList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal left = MessageRow::kSideMargin;
    const qreal bodyLeft = left + MessageRow::kLeadingWidth + MessageRow::kLeadingGap;
    const qreal bodyWidth = width() - bodyLeft - MessageRow::kSideMargin;
    qreal y = kSkeletonListPadding;
    for (int index = 0; index < kRows; ++index) {
        const bool continuation = isContinuationRow(index);
        y += continuation ? 2 : 10;
        painter.setOpacity(rowOpacity(index));
        qreal line = y;
        if (!continuation) {
            paintShimmerBox(painter, QRectF(left, y, MessageRow::kLeadingWidth, MessageRow::kLeadingWidth), MessageRow::kLeadingWidth / 2.0);
            paintShimmerBox(painter, QRectF(bodyLeft, y, 80, 12), 4);
            paintShimmerBox(painter, QRectF(bodyLeft + 80 + 8, y + 1, 40, 10), 4);
            line += 12 + kSkeletonBarGap;
        }
        paintShimmerBox(painter, QRectF(bodyLeft, line, bodyWidth, kSkeletonBarHeight), 4);
        line += kSkeletonBarHeight;
        // Even rows get three bars and odd rows one. This runs apart from the headers at every
        // third row, so the mixture repeats only after six rows.
        if (index % 2 == 0) {
            line += kSkeletonBarGap;
            paintShimmerBox(painter, QRectF(bodyLeft, line, bodyWidth, kSkeletonBarHeight), 4);
            line += kSkeletonBarHeight + kSkeletonBarGap;
            paintShimmerBox(painter, QRectF(bodyLeft, line, std::min<qreal>(200, bodyWidth), kSkeletonBarHeight), 4);
            line += kSkeletonBarHeight;
        }
        // A group's first row is at least as tall as its avatar. Row 0 starts at 22 and its bars
        // end at 91, so the next row counts from 91 unless the avatar reaches lower.
        y = std::max(line, continuation ? line : y + MessageRow::kLeadingWidth);
    }
}

} // namespace oz
