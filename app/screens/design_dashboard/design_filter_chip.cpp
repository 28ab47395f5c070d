/*
 * Draws a pill whose look follows one number, the value of m_blend, running from 0 when plain to 1
 * when selected. setSelected() moves that number, the tween's callback asks for a repaint, and
 * paintEvent() mixes its colours from the value it reads then. The chip never selects itself: a
 * click or key only runs the callback, and the look changes when setSelected() is called.
 */
#include "screens/design_dashboard/design_filter_chip.h"

#include "components/clock_tween.h"
#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {

namespace {

QColor designChipBlend(const QColor &from, const QColor &to, double t)
{
    // Each channel, alpha included, moves in a straight line: red going from 1.0 to 0.2 at t =
    // 0.25 gives 0.8.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t), float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

DesignFilterChip::DesignFilterChip(QString label, std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_onTap(std::move(onTap))
    , m_theme(std::move(theme))
    , m_blend(new ClockTween(0.0, kBlend, [this](double) { update(); }, this))
{
    setObjectName(QStringLiteral("designFilterChip"));
    setAccessibleName(m_label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(kHeight);
}

void DesignFilterChip::setSelected(bool selected, bool animated)
{
    if (selected == m_selected)
        return;
    // isSelected() changes at once, while the colours may still be on their way.
    m_selected = selected;
    if (animated)
        m_blend->moveTo(selected ? 1.0 : 0.0);
    else
        m_blend->jumpTo(selected ? 1.0 : 0.0);
}

QSize DesignFilterChip::sizeHint() const
{
    // Measured in the font paintEvent() uses, with 14 free on each side: a label 40 wide gives a
    // chip 68 wide. The two fonts must be changed together.
    return {QFontMetrics(AppFonts::ui(12, 600)).horizontalAdvance(m_label) + 28, kHeight};
}

void DesignFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = m_blend->value();
    const QColor fill = designChipBlend(m_theme(colours::kSurface), m_theme(colours::kInk), t);
    const QColor frame = designChipBlend(m_theme(colours::kBorder), m_theme(colours::kInk), t);
    const QColor ink = designChipBlend(m_theme(colours::kInkMuted), m_theme(colours::kSurface), t);
    // The half-point inset keeps the one-point frame inside the widget and on pixel centres.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Keyboard focus replaces the blended frame colour, whatever the selection.
    painter.setPen(QPen(hasFocus() ? m_theme(colours::kPrimary) : frame, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setFont(AppFonts::ui(12, 600));
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, m_label);
}

void DesignFilterChip::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that the page does not count it as a tap on its background.
    event->accept();
}

void DesignFilterChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the chip does nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void DesignFilterChip::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && m_onTap) {
        m_onTap();
        return;
    }
    // The base class ignores other keys, so they go on to the parent.
    QWidget::keyPressEvent(event);
}

} // namespace oz
