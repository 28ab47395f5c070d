/*
 * Paints one selectable reason and reports taps through a callback, without selecting itself. The
 * owner answers by calling setSelected, which starts or stops the check mark's animation;
 * paintEvent then derives the look from the selection, the hover flag and checkOpacity.
 */
#include "screens/materials/write_off_reason_chip.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kReasonChipHeight = 74;

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

WriteOffReasonChip::WriteOffReasonChip(WriteOffReason reason, std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_reason(reason)
    , m_onTap(std::move(onTap))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_check(new QVariantAnimation(this))
{
    // The name comes from the label in lower case, for example "reason_damaged".
    setObjectName(QStringLiteral("reason_") + lookOf(reason).label.toLower());
    setAccessibleName(lookOf(reason).label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_check->setDuration(130);
    m_check->setStartValue(0.0);
    m_check->setEndValue(1.0);
    // The animation draws nothing itself; each step requests a repaint, which reads the current
    // value through checkOpacity.
    connect(m_check, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void WriteOffReasonChip::setSelected(bool selected)
{
    // An unchanged state returns early, so choosing the same reason again does not replay the
    // fade.
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (selected)
        m_check->start();
    else
        m_check->stop();
    update();
}

qreal WriteOffReasonChip::checkOpacity() const
{
    if (!m_selected)
        return 0;
    // The value counts only while the animation runs: halfway, at 65 ms, it is 0.5. Once it has
    // stopped by itself, a selected chip shows the mark fully.
    return m_check->state() == QAbstractAnimation::Running ? m_check->currentValue().toReal() : 1.0;
}

QSize WriteOffReasonChip::sizeHint() const
{
    return {136, kReasonChipHeight};
}

QSize WriteOffReasonChip::minimumSizeHint() const
{
    return {90, kReasonChipHeight};
}

void WriteOffReasonChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the chip, after dragging off it, does not count as a tap, and an empty
    // callback is skipped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void WriteOffReasonChip::paintEvent(QPaintEvent *)
{
    const WriteOffReasonLook &look = lookOf(m_reason);
    const bool hovered = m_hover.isOn();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_theme(look.colour);
    const qreal frame = m_selected ? 1.5 : 1.0;
    painter.setPen(QPen(m_selected ? withAlpha(colour, 0.45) : m_theme(colours::kBorder), frame));
    painter.setBrush(m_theme(m_selected ? look.tint : hovered ? colours::kPage : colours::kSurface));
    // The inset is half the pen's width, 0.75 when selected, so the stroke is not clipped at the
    // widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2), radius::k10, radius::k10);

    const qreal left = space::k12;
    paintLineDrawing(painter, look.icon, QRectF(left, space::k10, 18, 18), m_selected ? colour : m_theme(colours::kInkFaint));
    if (m_selected) {
        painter.setOpacity(checkOpacity());
        paintFormIcon(painter, FormIcon::Check, QRectF(width() - space::k12 - 14, space::k10 + 2, 14, 14), colour);
        // Painter opacity applies to all later drawing, so it is restored before the texts.
        painter.setOpacity(1.0);
    }
    const qreal textWidth = width() - 2 * left;
    QFont label = AppFonts::ui(13, m_selected ? 700 : 600);
    painter.setFont(label);
    painter.setPen(m_selected ? colour : m_theme(colours::kInkSlate));
    // The label fills 34 to 52 and the description 52 to 68, within the fixed height of 74.
    // Elision is measured with the drawing font, since the selected label is bolder and wider.
    painter.drawText(QRectF(left, 34, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(label).elidedText(look.label, Qt::ElideRight, textWidth));
    const QFont description = AppFonts::ui(11, 400);
    painter.setFont(description);
    painter.setPen(m_selected ? withAlpha(colour, 0.65) : m_theme(colours::kInkFaint));
    painter.drawText(QRectF(left, 52, textWidth, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(description).elidedText(look.description, Qt::ElideRight, textWidth));
}

} // namespace oz
