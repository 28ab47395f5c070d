/*
 * Paints a loading band whose look depends on two values between 0 and 1, each driven by its own
 * animation. Showing the widget restarts m_appearance, which sets opacity and slide, and starts
 * m_turn, which rotates the spinner; hiding it stops the spinner. Each animation step stores its
 * value and requests a repaint, and paintEvent() derives the whole picture from the two values,
 * the edge and the label.
 */
#include "screens/task_panel/discussion/message_loading_indicator.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kIndicatorSpinner = 14;
constexpr int kIndicatorPillHeight = 28;

} // namespace

MessageLoadingIndicator::MessageLoadingIndicator(QString label, LoadingEdge edge, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_edge(edge)
    , m_theme(std::move(theme))
    , m_appear(new QVariantAnimation(this))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(edge == LoadingEdge::top ? QStringLiteral("loadingOlder") : QStringLiteral("loadingNewer"));
    // Reads m_label because the label parameter was moved from in the initialiser list.
    setAccessibleName(m_label);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_appear->setStartValue(0.0);
    m_appear->setEndValue(1.0);
    m_appear->setDuration(kAppearMs);
    m_appear->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_appear, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_appearance = value.toReal();
        update();
    });
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    // Loops without end, one turn a second, so hideEvent() has to stop it; otherwise it would go
    // on requesting updates for a hidden band.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_turn = value.toReal();
        update();
    });
}

void MessageLoadingIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Back to 0 before the animation runs, so a band shown again does not first paint at the
    // opacity left from last time.
    m_appearance = 0;
    m_appear->start();
    m_spin->start();
}

void MessageLoadingIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
}

void MessageLoadingIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_appearance);
    // From 30 % of the height beyond the list's edge into place.
    const qreal beyond = (1 - m_appearance) * 0.3 * height();
    painter.translate(0, m_edge == LoadingEdge::top ? -beyond : beyond);

    const bool top = m_edge == LoadingEdge::top;
    // The gradient starts at the band's own edge, so the solid end lies at the top for one band
    // and at the bottom for the other.
    QLinearGradient shade(0, top ? 0 : height(), 0, top ? height() : 0);
    const QColor ground = m_theme(colours::kSurface);
    shade.setColorAt(0, ground);
    shade.setColorAt(1, faded(ground, 0));
    painter.fillRect(rect(), shade);

    const QFont font = AppFonts::ui(11.5, 600);
    const int labelWidth = QFontMetrics(font).horizontalAdvance(m_label);
    // The pill grows with the label: padding, spinner, gap, text, padding. The ring and text
    // positions below use the same spaces and must change with this sum.
    const qreal pillWidth = space::k12 + kIndicatorSpinner + space::k8 + labelWidth + space::k12;
    const QRectF pill((width() - pillWidth) / 2.0, (height() - kIndicatorPillHeight) / 2.0, pillWidth, kIndicatorPillHeight);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(ground);
    // Half a point of inset keeps the 1 wide border inside the pill.
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), pill.height() / 2, pill.height() / 2);

    const QRectF ring(pill.left() + space::k12, pill.center().y() - kIndicatorSpinner / 2.0, kIndicatorSpinner, kIndicatorSpinner);
    QPen arc(m_theme(colours::kPrimary), 2);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    painter.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise when positive, so the minus
    // sign makes the spinner turn clockwise. At m_turn 0.25 the arc starts at -1440, which is -90
    // degrees, and spans three quarters of the circle. The ring is inset by 1 because the pen is 2
    // wide.
    painter.drawArc(ring.adjusted(1, 1, -1, -1), int(-m_turn * 360 * 16), 270 * 16);

    painter.setFont(font);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(ring.right() + space::k8, pill.top(), labelWidth + 1, pill.height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace oz
