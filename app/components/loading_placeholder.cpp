/*
 * Paints a rounded block with a light band moving over it. An endless animation sets m_position
 * from 0 to 1 and asks for a repaint, and paintEvent() turns that position into the place of a
 * gradient. The animation runs between the show and hide events, so a hidden placeholder causes no
 * repaints.
 */
#include "components/loading_placeholder.h"

#include "core/theme/theme_tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {

namespace {

constexpr int kSweepMs = 1200;
constexpr qreal kRadius = 12;

} // namespace

LoadingPlaceholder::LoadingPlaceholder(int height, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_sweep(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("loadingPlaceholder"));
    setFixedHeight(height);
    m_sweep->setStartValue(0.0);
    m_sweep->setEndValue(1.0);
    m_sweep->setDuration(kSweepMs);
    m_sweep->setLoopCount(-1);
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
}

void LoadingPlaceholder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_sweep->start();
}

void LoadingPlaceholder::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_sweep->stop();
}

void LoadingPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath block;
    block.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(block, m_theme(colours::kSurfaceMuted));
    // A band a third of the width wide, travelling from beyond the left edge to beyond the right.
    const qreal band = width() / 3.0;
    // At a width of 300 the band is 100 wide and its centre goes from -100 to 400. Both ends lie
    // outside the block, so the jump back at each loop is not seen.
    const qreal centre = -band + m_position * (width() + 2 * band);
    QLinearGradient sweep(centre - band / 2, 0, centre + band / 2, 0);
    const QColor light = m_theme(colours::kSurface);
    sweep.setColorAt(0, faded(light, 0));
    sweep.setColorAt(0.5, faded(light, 0.7));
    sweep.setColorAt(1, faded(light, 0));
    // Beyond its end stops the gradient goes on with their clear colour, so filling the whole
    // block lightens only the band.
    painter.fillPath(block, sweep);
}

} // namespace oz
