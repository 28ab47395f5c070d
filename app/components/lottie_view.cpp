/*
 * Plays an animation by the clock rather than by counting ticks. The timer only asks for a repaint
 * when the frame due differs from the one last rendered; currentFrame() works the frame out from
 * elapsed time, and paintEvent() renders it into an image that is kept. Late ticks therefore skip
 * frames instead of slowing the animation.
 */
#include "components/lottie_view.h"

#include <QPainter>

#include <rlottie.h>

#include <cmath>

namespace oz {

LottieView::LottieView(const QString &file, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_animation(rlottie::Animation::loadFromFile(file.toStdString(), false))
    , m_size(size)
{
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_animation) {
        qWarning("Could not load the animation %s", qPrintable(file));
        return;
    }
    m_ticker.setTimerType(Qt::PreciseTimer);
    // 30 frames a second give an interval of 33 ms. The floor of 1 keeps a zero rate from dividing
    // by zero.
    m_ticker.setInterval(int(std::lround(1000.0 / qMax(1.0, m_animation->frameRate()))));
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        if (currentFrame() != m_renderedFrame)
            update();
    });
}

// Defined here, where rlottie::Animation is a complete type, as the unique_ptr needs to delete it.
LottieView::~LottieView() = default;

int LottieView::currentFrame() const
{
    if (!m_animation || !m_clock.isValid() || m_animation->totalFrame() == 0)
        return 0;
    // At 30 frames a second, 2500 ms make 75 frames; in an animation of 60 that is frame 15 of the
    // second round.
    const auto elapsedFrames = qint64(double(m_clock.elapsed()) * m_animation->frameRate() / 1000.0);
    return int(elapsedFrames % qint64(m_animation->totalFrame()));
}

void LottieView::paintEvent(QPaintEvent *)
{
    if (!m_animation)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const int frame = currentFrame();
    // Other repaints reuse the image. A new size or pixel ratio needs a new one even for the same
    // frame.
    if (m_frameImage.size() != pixels || frame != m_renderedFrame) {
        if (m_frameImage.size() != pixels)
            m_frameImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_frameImage.fill(Qt::transparent);
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_frameImage.bits()), size_t(pixels.width()),
                                 size_t(pixels.height()), size_t(m_frameImage.bytesPerLine()));
        m_animation->renderSync(size_t(frame), surface);
        m_frameImage.setDevicePixelRatio(ratio);
        m_renderedFrame = frame;
    }
    QPainter(this).drawImage(QPointF(0, 0), m_frameImage);
}

void LottieView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_animation)
        return;
    // The clock starts with the first show and runs on while hidden, so a view shown again takes
    // up the frame due by then.
    if (!m_clock.isValid())
        m_clock.start();
    m_ticker.start();
}

void LottieView::hideEvent(QHideEvent *event)
{
    m_ticker.stop();
    QWidget::hideEvent(event);
}

} // namespace oz
