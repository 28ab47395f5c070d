/*
 * Draws one image on a card whose height follows from its width, and lets the user zoom and move
 * it. Wheel, pinch and double-click all go through zoomAbout(), while dragging shifts the pan
 * itself; both paths end in clampPan() and a repaint. The pan is in widget pixels, not image
 * pixels, and cardRect() is the geometry that painting, zooming and clamping share.
 */
#include "accounting/src/ui/screens/documents/scanned_page.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace oz::accounting {
namespace {

constexpr int kScannedPageGap = 10; // below the card
// Room left on both sides of the card and added below it, since the shadow is painted past the
// card's edges.
constexpr int kScannedPageShadow = 3;

} // namespace

ScannedPage::ScannedPage(QImage image, QWidget *parent) : QWidget(parent), m_image(std::move(image))
{
    setObjectName(QStringLiteral("scannedPage"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(false);
}

// For a width of 406 the card is 400 wide, so an image of 1000 by 1400 makes it 560 tall and the
// result is 573 with gap and shadow. A null image returns early, before the division by its width.
int ScannedPage::heightForWidth(int width) const
{
    const int card = width - 2 * kScannedPageShadow;
    if (m_image.isNull() || m_image.width() <= 0)
        return kScannedPageGap;
    return int(std::ceil(qreal(card) * m_image.height() / m_image.width())) + kScannedPageGap + kScannedPageShadow;
}

QSize ScannedPage::sizeHint() const
{
    return {360, heightForWidth(360)};
}

QRectF ScannedPage::cardRect() const
{
    const qreal card = width() - 2 * kScannedPageShadow;
    const qreal tall = m_image.width() > 0 ? card * m_image.height() / m_image.width() : 0;
    return {qreal(kScannedPageShadow), 0, card, tall};
}

// From zoom 1 and no pan, doubling about a point 100 pixels into the card gives a pan of 100 - 100
// * 2 = -100, and that point is drawn at -100 + 200 = 100 again. The pan needs the old m_zoom, so
// it is computed before the zoom is replaced.
void ScannedPage::zoomAbout(qreal zoom, QPointF anchor)
{
    const qreal next = std::clamp(zoom, 1.0, kScannedPageMaxZoom);
    const QPointF inCard = anchor - cardRect().topLeft();
    // The point of the page under the anchor stays under it.
    m_pan = inCard - (inCard - m_pan) * (next / m_zoom);
    m_zoom = next;
    // Near an edge this may move the anchored point when zooming out, as covering the card comes
    // first.
    clampPan();
    update();
}

// At zoom 2 on a card 400 wide the horizontal pan may run from -400 to 0. At zoom 1 both limits
// are 0, which puts the whole page back in place.
void ScannedPage::clampPan()
{
    const QSizeF card = cardRect().size();
    m_pan.setX(std::clamp(m_pan.x(), card.width() * (1 - m_zoom), 0.0));
    m_pan.setY(std::clamp(m_pan.y(), card.height() * (1 - m_zoom), 0.0));
}

void ScannedPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = cardRect();
    QColor shadow(0, 0, 0, AcColors::isDark() ? 90 : 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(card.translated(0, 2).adjusted(-1, 0, 1, 1), 4, 4);
    painter.setBrush(AcColors::surface());
    painter.drawRect(card);
    painter.save();
    // The zoomed image is larger than the card, so it is clipped to it; restore() lifts the clip
    // before the frame is drawn.
    painter.setClipRect(card);
    painter.drawImage(QRectF(card.topLeft() + m_pan, card.size() * m_zoom), m_image);
    painter.restore();
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
}

void ScannedPage::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the panel scrolls
        return;
    }
    // One notch of a common wheel is 120, so a notch up multiplies the zoom by 1.25 and two by
    // 1.5625; finer devices give fractions of a step.
    const qreal steps = event->angleDelta().y() / 120.0;
    zoomAbout(m_zoom * std::pow(1.25, steps), event->position());
    event->accept();
}

void ScannedPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_zoom > 1) {
        m_dragFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ScannedPage::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_pan += event->position() - *m_dragFrom;
    // Moves the start along, so each event adds just the distance since the previous one.
    m_dragFrom = event->position();
    clampPan();
    update();
}

void ScannedPage::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    unsetCursor();
    QWidget::mouseReleaseEvent(event);
}

void ScannedPage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Any zoom above 1 returns to the whole page; from 1 it goes to double size at the pointer.
    zoomAbout(m_zoom > 1 ? 1 : 2, event->position());
}

bool ScannedPage::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a relative change: 0.1 at zoom 2 gives 2.2.
            zoomAbout(m_zoom * (1 + gesture->value()), gesture->position());
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace oz::accounting
