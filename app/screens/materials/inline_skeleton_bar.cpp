/*
 * Paints a rounded bar whose colour follows the progress of its PulseBox base, and builds
 * ready-made bars in fixed sizes. Each paint asks fill() for the colour of that moment, so the bar
 * itself stores only its radius.
 */
#include "screens/materials/inline_skeleton_bar.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kTaskHalfPeriod{750};
constexpr std::chrono::milliseconds kProjectHalfPeriod{450};

} // namespace

InlineSkeletonBar::InlineSkeletonBar(int width, int height, qreal radius, std::chrono::milliseconds halfPeriod, ScreenTheme theme,
                                     QWidget *parent)
    : PulseBox(0, 1, std::move(theme), parent, halfPeriod)
    , m_radius(radius)
{
    setObjectName(QStringLiteral("inlineSkeleton"));
    setFixedSize(width, height);
}

QColor InlineSkeletonBar::fill() const
{
    // Half a cosine wave keeps 0, 0.5 and 1 where they are but is flat at both ends, so the colour
    // slows before it turns; progress 0.25 gives about 0.15.
    const qreal sine = (1 - std::cos(std::numbers::pi * progress())) / 2;
    return mixedColour(m_theme(colours::kSurfaceMuted), m_theme(colours::kBorder), sine);
}

void InlineSkeletonBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

QWidget *inlineSkeletonPair(const ScreenTheme &theme)
{
    auto *pair = new QWidget;
    pair->setObjectName(QStringLiteral("taskSkeleton"));
    auto *column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    // The bars are made without a parent; the layout hands them to the pair, which then frees
    // them.
    column->addWidget(new InlineSkeletonBar(150, 11, radius::k4, kTaskHalfPeriod, theme));
    column->addWidget(new InlineSkeletonBar(80, 18, radius::k6, kTaskHalfPeriod, theme));
    return pair;
}

InlineSkeletonBar *inlineSkeletonChip(const ScreenTheme &theme)
{
    auto *chip = new InlineSkeletonBar(70, 18, radius::k6, kProjectHalfPeriod, theme);
    // Replaces the name set by the constructor, so a lookup for inlineSkeleton won't find this
    // bar.
    chip->setObjectName(QStringLiteral("projectSkeleton"));
    return chip;
}

} // namespace oz
