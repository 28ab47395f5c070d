/*
 * Draws a row of equal segments and turns a click into a report to the owner. A left release finds
 * its segment and goes through pick(), which calls the owner's function but leaves the selection
 * alone; the display changes when the owner answers with setSelected(). That sets the selection
 * and moves m_thumb, the fractional position the Apple painting reads, either at once or through
 * the slide animation. Hit testing and both paintings share segmentRect(), so what is drawn and
 * what is clicked agree.
 */
#include "components/phone_kit/segmented_control.h"

#include "components/haptics.h"
#include "components/motion_curves.h"
#include "components/phone_kit/mobile_tokens.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kSegmentPadding = 16;
constexpr int kMinimumSegment = 64;
constexpr qreal kAppleTrackRadius = 9;
constexpr qreal kAppleThumbRadius = 7;
constexpr qreal kAppleThumbInset = 2;
// The chosen segment's thumb: white on the light track, and in the dark look a grey well above
// the track's, since a toned surface sits almost on the track there.
constexpr QRgb kAppleThumb[2] = {0xFFFFFFFF, 0xFF4B5563};

QFont segmentFont()
{
    return AppFonts::ui(13, 500);
}

} // namespace

SegmentedControl::SegmentedControl(QStringList labels, std::optional<int> selected, std::function<void(int)> onPicked, ScreenTheme theme,
                                   QWidget *parent)
    : QWidget(parent), m_labels(std::move(labels)), m_onPicked(std::move(onPicked)), m_theme(std::move(theme)), m_look(phoneLook()),
      m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("mobileSegmented"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_thumb = value.toDouble();
        update();
    });
    // An index outside the labels becomes no selection, so the painting can use m_selected
    // unchecked. The thumb then rests at 0 but is not drawn.
    m_selected = selected && *selected >= 0 && *selected < m_labels.size() ? selected : std::nullopt;
    m_thumb = m_selected.value_or(0);
}

void SegmentedControl::setSelected(std::optional<int> index)
{
    if (index && (*index < 0 || *index >= m_labels.size()))
        index.reset();
    if (index == m_selected)
        return;
    // Gliding needs a segment to leave and one to reach. From or to no selection, in the Material
    // look or while hidden, the thumb jumps instead.
    const bool glide = m_selected.has_value() && index.has_value() && m_look == PhoneLook::apple && isVisible();
    m_selected = index;
    // Stopped before m_thumb is read or set: a running slide would overwrite a jump. An
    // interrupted glide goes on from where the thumb is, for instance from 0.6 back to 0.
    m_slide->stop();
    if (glide) {
        m_slide->setStartValue(m_thumb);
        m_slide->setEndValue(qreal(*index));
        m_slide->start();
    } else {
        m_thumb = index.value_or(0);
    }
    update();
}

// An index out of range or an empty callback is ignored. In the Apple look a pick of the selected
// segment is reported too, so the owner must accept repeats.
void SegmentedControl::pick(int index)
{
    if (index < 0 || index >= m_labels.size() || !m_onPicked)
        return;
    if (m_look == PhoneLook::apple) {
        Haptics::selectionClick();
        m_onPicked(index);
        return;
    }
    // A segmented button reports a change of its selection only.
    if (m_selected != index)
        m_onPicked(index);
}

QRect SegmentedControl::segmentRect(int index) const
{
    if (m_labels.isEmpty())
        return {};
    const qreal share = qreal(width()) / m_labels.size();
    // Rounded outwards to whole pixels, so neighbours can share a column. At width 100 with three
    // labels the first covers 0 to 33 and the second 33 to 66.
    return QRectF(index * share, 0, share, height()).toAlignedRect();
}

QSize SegmentedControl::sizeHint() const
{
    const QFontMetrics metrics(segmentFont());
    int widest = kMinimumSegment;
    // The widest label sets the width for all: an advance of 50 gives 82, and three labels ask for
    // 246. One of 20 gives 52 and is raised to 64.
    for (const QString &label : m_labels)
        widest = std::max(widest, metrics.horizontalAdvance(label) + 2 * kSegmentPadding);
    return {widest * int(m_labels.size()), kHeight};
}

QRectF SegmentedControl::thumbRect() const
{
    // The divisor is at least 1, so an empty control does not divide by zero.
    const qreal share = qreal(width()) / std::max<qsizetype>(1, m_labels.size());
    return QRectF(m_thumb * share, 0, share, height()).adjusted(kAppleThumbInset, kAppleThumbInset, -kAppleThumbInset, -kAppleThumbInset);
}

void SegmentedControl::paintApple(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::phone::kSegmentTrack));
    painter.drawRoundedRect(QRectF(rect()), kAppleTrackRadius, kAppleTrackRadius);
    if (m_selected) {
        const QRectF thumb = thumbRect();
        // The shadow goes down first, one unit lower, so that just its bottom edge shows under the
        // thumb.
        painter.setBrush(faded(QColor::fromRgba(colours::kShadow), 0.08));
        painter.drawRoundedRect(thumb.translated(0, 1), kAppleThumbRadius, kAppleThumbRadius);
        painter.setBrush(m_theme.pick(kAppleThumb));
        painter.drawRoundedRect(thumb, kAppleThumbRadius, kAppleThumbRadius);
    }
    painter.setFont(segmentFont());
    painter.setPen(m_theme(MobileTokens::ink));
    for (int i = 0; i < m_labels.size(); ++i)
        painter.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
}

void SegmentedControl::paintMaterial(QPainter &painter)
{
    // Inset by half a unit to centre the one-unit pen on pixels and keep the outline inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal round = frame.height() / 2;
    QPainterPath outline;
    outline.addRoundedRect(frame, round, round);
    if (m_selected) {
        painter.save();
        // The clip cuts the tint of an end segment to the rounded outline; restoring drops it
        // before the outline is drawn.
        painter.setClipPath(outline);
        painter.fillRect(segmentRect(*m_selected), m_theme(MobileTokens::blue100));
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_theme(colours::kBorderStrong), 1));
    painter.drawPath(outline);
    for (int i = 1; i < m_labels.size(); ++i) {
        const qreal x = segmentRect(i).left() + 0.5;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }
    painter.setFont(segmentFont());
    for (int i = 0; i < m_labels.size(); ++i) {
        painter.setPen(m_theme(m_selected == i ? MobileTokens::accent : MobileTokens::ink));
        painter.drawText(segmentRect(i), Qt::AlignCenter, m_labels[i]);
    }
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == PhoneLook::apple)
        paintApple(painter);
    else
        paintMaterial(painter);
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A release dragged outside the control picks nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    for (int i = 0; i < m_labels.size(); ++i)
        if (segmentRect(i).contains(event->position().toPoint())) {
            // The search ends at the first match, so a column shared by two segments picks the
            // left one, and once.
            pick(i);
            return;
        }
}

} // namespace oz
