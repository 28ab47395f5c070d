/*
 * Tests the empty projects board in two layers. EmptyBoardMotion is computed from a start time and
 * a moment passed in, so its curves are checked at chosen milliseconds without waiting. The widget
 * is then tested for its texts, its button, and for running its timers just while it is shown,
 * with a fake clock in place of real time.
 */
#include "screens/projects/project_empty_state.h"

#include "components/role_button.h"

#include <toolkit/async/fake_clock.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using std::chrono::milliseconds;

TEST(EmptyBoardMotion, EntersOnceFloatsAndPulsesAfterEachDelay)
{
    const QDateTime shown(QDate(2026, 3, 1), QTime(9, 0));
    const EmptyBoardMotion motion(shown);
    EXPECT_DOUBLE_EQ(motion.opacity(shown), 0);
    EXPECT_DOUBLE_EQ(motion.slide(shown), 0.1);
    EXPECT_DOUBLE_EQ(motion.scale(shown), 0.92);
    // The entrance lasts 600 ms, and 60 % of that is 360, where the opacity is already full while
    // the scale is still moving.
    EXPECT_DOUBLE_EQ(motion.opacity(shown.addMSecs(360)), 1) << "the fade ends at 60 %";
    EXPECT_GT(motion.scale(shown.addMSecs(400)), 1) << "the scale overshoots";
    EXPECT_DOUBLE_EQ(motion.scale(shown.addMSecs(600)), 1);
    EXPECT_FALSE(motion.isEntering(shown.addMSecs(600)));
    // One float cycle takes 6 seconds: the lift is at its full height after 3000 ms and back near
    // zero after 6000.
    EXPECT_DOUBLE_EQ(motion.floatLift(shown.addMSecs(3000)), EmptyBoardMotion::kFloatHeight);
    EXPECT_NEAR(motion.floatLift(shown.addMSecs(6000)), 0, 1e-9);
    // The second argument is the particle's delay. With 1000 ms it still rests at 0.3 at 900 ms,
    // and at 3000 ms, 2000 into its own pulse, it reaches 0.8.
    EXPECT_DOUBLE_EQ(motion.particleOpacity(shown.addMSecs(900), milliseconds(1000)), 0.3) << "not started yet";
    EXPECT_DOUBLE_EQ(motion.particleOpacity(shown.addMSecs(3000), milliseconds(1000)), 0.8);
}

TEST(ProjectEmptyState, TextsByProjectNameAndTheButtonCallsTheAction)
{
    struct Case {
        std::optional<QString> name;
        const char *title;
        const char *text;
    };
    for (const Case &row : {Case{std::nullopt, "No tasks yet", "Start by creating a new design task for your team."},
                            Case{QStringLiteral("Spring"), "No tasks in Spring",
                                 "Create your first design task to get started with this project."}}) {
        int created = 0;
        ProjectEmptyState state(row.name, [&] { ++created; });
        EXPECT_EQ(state.titleLabel()->text(), row.title);
        EXPECT_EQ(state.textLabel()->text(), row.text);
        state.resize(800, 600);
        state.show();
        QTest::mouseClick(state.createButton(), Qt::LeftButton);
        EXPECT_EQ(created, 1);
    }
}

TEST(ProjectEmptyState, ItsMotionRunsWhileShownAndNoTimerOutlivesIt)
{
    // The clock is created before the widget and outlives it, so the timers still pending can be
    // counted after the delete.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    auto *state = new ProjectEmptyState(std::nullopt, [] {});
    state->resize(800, 600);
    EXPECT_FALSE(state->isAnimating());
    state->show();
    EXPECT_TRUE(state->isAnimating());
    ASSERT_TRUE(state->motion());
    clock.advance(milliseconds(600));
    EXPECT_FALSE(state->motion()->isEntering(clock.now()));
    state->hide();
    EXPECT_FALSE(state->isAnimating());
    EXPECT_EQ(clock.pendingCount(), 0u);
    // Showing it again puts timers back on the clock, so the delete below is tested with some
    // pending and not on an idle view.
    state->show();
    EXPECT_GT(clock.pendingCount(), 0u);
    delete state;
    EXPECT_EQ(clock.pendingCount(), 0u) << "no timer runs after the view is gone";
}

} // namespace
} // namespace oz::test
