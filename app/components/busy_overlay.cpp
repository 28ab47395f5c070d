/*
 * Covers a screen while work is under way: it paints a scrim, a turning arc and an optional line
 * of text, and swallows presses and keys. Two animations drive it, one writing m_opacity and the
 * other m_turn, and both ask for a repaint, so paintEvent() only reads state. show() puts a layer
 * up and dismiss() takes it down; follow() chooses between them from a flag and the holder's
 * pointer.
 */
#include "components/busy_overlay.h"

#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {

namespace {

constexpr int kFadeMs = 200;
constexpr int kTurnMs = 1000;
constexpr qreal kSpinnerSide = 36;
constexpr qreal kStroke = 4;
constexpr qreal kMessageGap = 16;

} // namespace

BusyOverlay::BusyOverlay()
    : m_fade(new QVariantAnimation(this))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("busyOverlay"));
    // Qt fills no background of its own, so the screen beneath shows through the half-transparent
    // scrim.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(kTurnMs);
    // -1 loops until dismiss() stops it. 0 and 1 are the same angle a full turn apart, so the
    // restart does not jump.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_turn = value.toReal();
        update();
    });
    m_fade->start();
    m_spin->start();
}

QPointer<BusyOverlay> BusyOverlay::show(const QWidget *context)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        return nullptr;
    auto *overlay = new BusyOverlay;
    navigator->overlay()->insert(overlay, tk::placement::fill());
    // Keys go nowhere beneath while it is up.
    overlay->setFocus(Qt::OtherFocusReason);
    return overlay;
}

void BusyOverlay::dismiss()
{
    m_spin->stop();
    // The overlay it was inserted into takes it out. With another parent, or none, the cast gives
    // null and the layer deletes itself.
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()))
        overlay->remove(this);
    else
        deleteLater();
}

void BusyOverlay::follow(QPointer<BusyOverlay> &shown, const QWidget *context, bool busy)
{
    // Acts only on a change, so it may be called with the same flag again and again. A layer
    // deleted elsewhere clears `shown` and counts as down, as does a show() that found no
    // navigator: the next busy call tries again.
    if (busy && !shown) {
        shown = show(context);
    } else if (!busy && shown) {
        shown->dismiss();
        // Cleared at once because the dismissed layer may live until the event loop turns; a busy
        // call before then must show a new one.
        shown = nullptr;
    }
}

void BusyOverlay::setMessage(const QString &message)
{
    if (message == m_message)
        return;
    m_message = message;
    update();
}

void BusyOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.fillRect(rect(), QColor::fromRgba(colours::kScrim));
    const QRectF box(QPointF(width() / 2.0 - kSpinnerSide / 2, height() / 2.0 - kSpinnerSide / 2),
                     QSizeF(kSpinnerSide, kSpinnerSide));
    painter.setPen(QPen(QColor::fromRgba(colours::kOnScrim), kStroke, Qt::SolidLine, Qt::RoundCap));
    // drawArc() takes sixteenths of a degree, counter-clockwise from three o'clock. 90 is the top,
    // and subtracting turns it clockwise: at m_turn 0.25 the start is 0, three o'clock. The
    // negative span draws three quarters of the circle clockwise from there.
    const int start = int((90 - m_turn * 360) * 16);
    painter.drawArc(box, start, -270 * 16);
    if (!m_message.isEmpty()) {
        const QRectF line(0, box.bottom() + kMessageGap, width(), fontMetrics().height());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, m_message);
    }
}

void BusyOverlay::mousePressEvent(QMouseEvent *event)
{
    // An ignored press would go on to the parent widget.
    event->accept();
}

void BusyOverlay::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

} // namespace oz
