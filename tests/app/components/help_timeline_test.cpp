/*
 * Shows the timeline help at a fixed width and checks its heading, its text and its picture, then
 * writes a snapshot of it.
 */
#include "components/help_timeline.h"

#include "tests/support/snapshot.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(HelpTimeline, ExplainsTheTimelineWithItsPicture)
{
    HelpTimeline help;
    help.resize(420, help.sizeHint().height());
    help.show();
    EXPECT_EQ(help.findChild<QLabel *>(QStringLiteral("helpHeading"))->text(), "How the Timeline works");
    EXPECT_EQ(help.findChild<QLabel *>(QStringLiteral("helpText"))->text(),
              "The timeline shows the sequence of stages and milestones for a project.");
    const auto *picture = help.findChild<QLabel *>(QStringLiteral("helpPicture"));
    ASSERT_FALSE(picture->pixmap().isNull()) << "the picture ships in the assets";
    // The device-independent width divides out the pixel ratio, so 225 holds on a high-density
    // screen too.
    EXPECT_EQ(picture->pixmap().deviceIndependentSize().width(), 225);
    test::snapshot(&help, QStringLiteral("components/help_timeline"));
}

} // namespace
} // namespace oz
