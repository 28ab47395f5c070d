/*
 * Slides a panel of fixed-width content in and out. render() takes the new content and the wanted
 * state and starts the animation; each step passes through setShownWidth(), which records the
 * width and emits widthChanged. Nothing here resizes the widget itself, so the listener to that
 * signal has to give it its room.
 */
#include "screens/materials/material_side_drawer.h"

#include "components/motion_curves.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz {

MaterialSideDrawer::MaterialSideDrawer(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_motion(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("materialSideDrawer"));
    m_motion->setDuration(kDurationMs);
    QEasingCurve curve;
    curve.setCustomType([](qreal t) { return qreal(motion::easeOutCubic(t)); });
    m_motion->setEasingCurve(curve);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setShownWidth(value.toInt()); });
    // A stop() midway does not emit this, so a drawer reopened while shutting keeps its content.
    connect(m_motion, &QVariantAnimation::finished, this, [this] {
        if (!m_open)
            delete m_child; // shut: the last content goes
    });
}

void MaterialSideDrawer::render(bool open, QWidget *child)
{
    if (child && child != m_child) {
        delete m_child;
        m_child = child;
        child->setParent(this);
        placeChild();
        child->show();
    }
    if (open == m_open)
        return;
    m_open = open;
    m_motion->stop();
    // From the width it has now: turned round at 300, it shuts from 300 to 0 rather than jumping
    // to 480 first.
    m_motion->setStartValue(m_width);
    m_motion->setEndValue(open ? kWidth : 0);
    m_motion->start();
    update();
}

void MaterialSideDrawer::finish()
{
    if (m_motion->state() != QAbstractAnimation::Running)
        return;
    // Reaching the end emits the last width and finished before this returns, so a shut drawer has
    // already dropped its content.
    m_motion->setCurrentTime(m_motion->duration());
}

void MaterialSideDrawer::setShownWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit widthChanged(width);
}

void MaterialSideDrawer::placeChild()
{
    if (m_child)
        m_child->setGeometry(kShadowRoom + 1, 0, kWidth - 1, height());
}

void MaterialSideDrawer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeChild();
}

void MaterialSideDrawer::paintEvent(QPaintEvent *)
{
    if (!m_open && m_width == 0)
        return;
    QPainter painter(this);
    const QRectF panel(kShadowRoom, 0, width() - kShadowRoom, height());
    // The shadow's shape runs 20 past the top, bottom and right, so only its left edge shows.
    if (m_open)
        paintSoftShadow(painter, panel.adjusted(0, -20, 20, 20), 0,
                        {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.08), {-2, 0}, 16, 0});
    painter.fillRect(panel, m_theme(colours::kSurface));
    painter.fillRect(QRectF(kShadowRoom, 0, 1, height()), m_open ? m_theme(colours::kBorder) : QColor(Qt::transparent));
}

} // namespace oz
