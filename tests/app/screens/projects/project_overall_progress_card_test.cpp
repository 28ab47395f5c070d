/*
 * Checks the progress card's texts against hand-made stage lists and its answer to clicks and
 * keys. A stage counts by its "finished" status, not by its completed flag.
 */
#include "screens/projects/project_overall_progress_card.h"

#include "tests/app/screens/projects/progress_fixture.h"

namespace oz::test {
namespace {

TEST(ProjectOverallProgressCard, CountsTheFinishedStages)
{
    ProjectOverallProgressCard card({.projectId = "p1"});
    card.setLogs({});
    EXPECT_EQ(card.stagesText(), "0 of 0 stages completed");
    EXPECT_EQ(card.percentText(), "0%");
    card.setLogs(makeLogs({{.id = "a", .status = "design"}, {.id = "b", .status = "finished"}, {.id = "c", .status = "finished"}}));
    EXPECT_EQ(card.stagesText(), "2 of 3 stages completed");
    // Two of three is 66.67 percent; the expected 66 shows that the share is cut off, not rounded.
    EXPECT_EQ(card.percentText(), "66%");
    card.setLogs(makeLogs({{.id = "a", .status = "production", .isCompleted = true}}));
    EXPECT_EQ(card.stagesText(), "0 of 1 stages completed") << "a completed log at another stage is not done";
}

TEST(ProjectOverallProgressCard, OnlyACardGivenAnActionReactsToATap)
{
    int taps = 0;
    ProjectOverallProgressCard still({.projectId = "p1"});
    ProjectOverallProgressCard tappable({.onTap = [&taps] { ++taps; }, .inset = QMargins(16, 8, 16, 8), .projectId = "p1"});
    // Both cards get the same click, but just one of them can raise the counter, so a total of 1
    // covers both cases.
    for (ProjectOverallProgressCard *card : {&still, &tappable}) {
        card->resize(480, card->sizeHint().height());
        card->show();
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    }
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(still.isTappable());
    // The top and bottom insets of 8 add up to the 16 points of extra height.
    EXPECT_EQ(tappable.sizeHint().height(), still.sizeHint().height() + 16) << "the inset is outside the card";
    tappable.setFocus();
    QTest::keyClick(&tappable, Qt::Key_Return);
    EXPECT_EQ(taps, 2);
}

} // namespace
} // namespace oz::test
