#pragma once
// The cards of the overview's loading placeholder: a key-figure card and a chart card of a
// given chart height. Both are white cards with a light border; only their pulses move.
#include "components/screen_theme.h"

#include <QWidget>

#include <array>

namespace oz {

// A white card with a 1-point border and corners of radius 12, `padding` inside.
class SkeletonCard : public QWidget
{
    Q_OBJECT
protected:
    SkeletonCard(int padding, ScreenTheme theme, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

    const ScreenTheme m_theme;
};

class KpiCardSkeleton final : public SkeletonCard
{
    Q_OBJECT
public:
    explicit KpiCardSkeleton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

class ChartCardSkeleton final : public SkeletonCard
{
    Q_OBJECT
public:
    // The bars' widths as shares of the width left beside their labels, top to bottom.
    static constexpr std::array<qreal, 5> kBarShares{0.75, 0.55, 0.85, 0.40, 0.65};

    explicit ChartCardSkeleton(int chartHeight, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz
