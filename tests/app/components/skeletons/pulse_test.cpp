/*
 * Checks the pulsing placeholder boxes and the skeletons built from them: opacity over time,
 * shape, fill colour, timers and the number of boxes. The fixture's fake clock drives everything,
 * so opacity is read at exact moments and pending timers can be counted. Each box keeps its own
 * phase and its own timer, which is why removing a skeleton must bring the pending count back to
 * zero.
 */
#include "components/skeletons/overview_skeleton.h"
#include "components/skeletons/pulse.h"
#include "components/skeletons/sidebar_projects_skeleton.h"
#include "components/skeletons/skeleton_cards.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/fake_clock.h>

#include <QPainterPath>

#include <gtest/gtest.h>

#include <memory>

namespace oz {
namespace {

class PulseTest : public testing::Test
{
protected:
    // As a fixture member the clock exists before the boxes a test body makes and outlives them.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
};

TEST_F(PulseTest, OpacitySwingsBetweenTheBoundsAndBackEvery2200Ms)
{
    PulseLight light(40, 10, 6);
    Pulse dark(40, 10);
    EXPECT_DOUBLE_EQ(light.opacity(), 0.5);
    EXPECT_DOUBLE_EQ(dark.opacity(), 0.35);
    clock.advance(std::chrono::milliseconds(1100));
    EXPECT_DOUBLE_EQ(light.opacity(), 1.0);
    EXPECT_DOUBLE_EQ(dark.opacity(), 0.85);
    // Now 1650 ms in, a quarter swing past the peak: midway between 1.0 and 0.5 is 0.75.
    clock.advance(std::chrono::milliseconds(550));
    EXPECT_NEAR(light.opacity(), 0.75, 1e-6) << "half way back, on a symmetric curve";
    clock.advance(std::chrono::milliseconds(550));
    EXPECT_DOUBLE_EQ(light.opacity(), 0.5);

    // At 2500 ms the earlier box is 300 ms into its second swing, while the new one is at its
    // start.
    clock.advance(std::chrono::milliseconds(300));
    const Pulse later(40, 10);
    EXPECT_DOUBLE_EQ(later.opacity(), 0.35) << "a box made later starts its own swing";
    EXPECT_GT(dark.opacity(), 0.35) << "out of step with the earlier one";
}

TEST_F(PulseTest, ACircleStaysACircleWhateverItsBox)
{
    const Pulse circle(30, 8, true);
    // The circle takes the box's shorter side, 8, as its diameter and is centred across the width:
    // (30 - 8) / 2 = 11.
    EXPECT_EQ(circle.shape().boundingRect(), QRectF(11, 0, 8, 8));
    const Pulse bar(30, 8);
    EXPECT_EQ(bar.shape().boundingRect(), QRectF(0, 0, 30, 8));
    EXPECT_FALSE(bar.shape().contains(QPointF(0.5, 0.5))) << "rounded corners";
}

TEST_F(PulseTest, TheLightPulseTakesTheDarkFillWhenTheThemeTurns)
{
    bool dark = false;
    // The flag is captured by reference, so changing it below turns the theme of a box that
    // already exists; the fill has to be worked out at each call, not kept from construction.
    const ScreenTheme theme{.isDark = [&dark] { return dark; }, .tone = [](const QColor &c) { return c.darker(300); }};
    const PulseLight box(10, 10, 4, theme);
    EXPECT_EQ(box.fill(), QColor::fromRgba(colours::kBorder));
    dark = true;
    EXPECT_EQ(box.fill(), QColor::fromRgba(colours::kBorderStrong).darker(300));
}

TEST_F(PulseTest, RemovingASkeletonStopsEveryTimerOfItsPulses)
{
    // A zero start means that every timer counted below belongs to the skeleton just made.
    ASSERT_EQ(clock.pendingCount(), 0u);
    for (const auto &make : std::vector<std::function<std::unique_ptr<QWidget>()>>{
             [] { return std::make_unique<SidebarProjectsSkeleton>(); },
             [] { return std::make_unique<OverviewSkeleton>(); },
             [] { return std::make_unique<KpiCardSkeleton>(); },
             [] { return std::make_unique<ChartCardSkeleton>(180); },
         }) {
        std::unique_ptr<QWidget> skeleton = make();
        const auto pulses = skeleton->findChildren<PulseBox *>();
        ASSERT_FALSE(pulses.isEmpty()) << skeleton->objectName().toStdString();
        EXPECT_EQ(clock.pendingCount(), size_t(pulses.size())) << "one timer per box";
        // After one tick a timer that fired only once would be gone and the count would drop.
        clock.advance(PulseBox::kTick);
        EXPECT_EQ(clock.pendingCount(), size_t(pulses.size())) << "and it repeats";
        skeleton.reset();
        EXPECT_EQ(clock.pendingCount(), 0u);
    }
}

TEST_F(PulseTest, TheSkeletonsHoldTheirShapes)
{
    const SidebarProjectsSkeleton sidebar;
    EXPECT_EQ(sidebar.findChildren<Pulse *>().size(), 12) << "four rows of dot, name and count";
    const KpiCardSkeleton kpi;
    EXPECT_EQ(kpi.findChildren<PulseLight *>().size(), 4);
    const ChartCardSkeleton chart(220);
    EXPECT_EQ(chart.findChildren<PulseLight *>().size(), 2 + 2 * 5);
    const OverviewSkeleton overview;
    EXPECT_EQ(overview.findChildren<KpiCardSkeleton *>().size(), 5);
    EXPECT_EQ(overview.findChildren<ChartCardSkeleton *>().size(), 4);
}

} // namespace
} // namespace oz
