/*
 * Drives the loading bones from one endlessly repeating animation. The scope owns it and starts it
 * on construction; a bone subscribes to its ticks, and each tick asks for a repaint, in which the
 * bone reads the current value back from the scope and rebuilds its gradient. Bones hold a plain
 * pointer to the scope, so it must stay alive while they can still paint.
 */
#include "screens/reports/shimmer_scope.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr QRgb kBoneBase = 0xFFE2E8F0;
constexpr QRgb kBoneBand = 0xFFF1F5F9;

} // namespace

ShimmerScope::ShimmerScope(QWidget *parent) : QWidget(parent), m_controller(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("shimmerScope"));
    m_controller->setStartValue(0.0);
    m_controller->setEndValue(1.0);
    m_controller->setDuration(kPeriodMs);
    m_controller->setLoopCount(-1);
    m_controller->start();
}

qreal ShimmerScope::value() const
{
    return m_controller->currentValue().toReal();
}

Bone::Bone(ShimmerScope *scope, Shape shape, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_shape(shape)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("bone"));
    if (m_shape.fullWidth) {
        setFixedHeight(m_shape.height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedSize(m_shape.width, m_shape.height);
    }
    connect(m_scope->controller(), &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QLinearGradient Bone::gradient(qreal v, qreal width, const ScreenTheme &theme)
{
    // Alignments −1 (left edge) to 1 (right edge): from 4v − 2 to 4v − 1.
    const auto xOf = [width](qreal alignment) { return (alignment + 1) / 2 * width; };
    // At v = 0 the gradient spans −0.5 to 0 of the width and at v = 1 it spans 1.5 to 2, so the
    // box is plain base colour at both ends and the restart shows no jump.
    QLinearGradient fill(xOf(4 * v - 2), 0, xOf(4 * v - 1), 0);
    fill.setColorAt(0, theme(kBoneBase));
    fill.setColorAt(0.5, theme(kBoneBand));
    fill.setColorAt(1, theme(kBoneBase));
    fill.setSpread(QGradient::PadSpread);
    return fill;
}

void Bone::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient(m_scope->value(), width(), m_theme));
    painter.drawRoundedRect(QRectF(rect()), m_shape.radius, m_shape.radius);
}

} // namespace oz
