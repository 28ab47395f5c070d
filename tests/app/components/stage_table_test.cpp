/*
 * Checks the table that gives each task status its label, colours and place in the order of
 * stages. The list of stages depends on whether the user is an administrator, while looking up a
 * single status does not, so a status outside a designer's list still gets its row. Colours go
 * through the theme's tone function on lookup.
 */
#include "components/stage_table.h"

#include "core/models/user.h"
#include "core/theme/theme_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace oz {
namespace {

// Only the role varies; the other fields are fixed filler, since the tests use nothing but
// isAdmin().
User userOf(const char *role)
{
    return User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada"), QString::fromLatin1(role), QStringLiteral("u1"),
                QStringLiteral("org1"));
}

QStringList labelsOf(const std::vector<DesignStageInfo> &rows)
{
    QStringList labels;
    for (const DesignStageInfo &row : rows)
        labels.append(row.label);
    return labels;
}

TEST(StageTableTest, AnAdministratorReadsEveryStageAndADesignerTheFirstSeven)
{
    const std::vector<DesignStageInfo> all = stagesFor(userOf("Admin").isAdmin());
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all.front().label, "Initialized");
    EXPECT_EQ(all[4].status, TaskStatus::revision) << "revision sits fifth, not last as in the enum";
    EXPECT_EQ(all.back().status, TaskStatus::paused);

    const std::vector<DesignStageInfo> design = stagesFor(userOf("design").isAdmin());
    EXPECT_EQ(labelsOf(design), (QStringList{"Initialized", "Designing", "Awaiting Approval", "Client Approved",
                                             "Hand to Printing", "Printing", "Printing Complete"}));
}

TEST(StageTableTest, EveryStatusHasARowForEveryUser)
{
    const std::vector<DesignStageInfo> whole = stagesFor(true);
    // The loop counts from 0 to revision, so it covers the whole enum only while revision is its
    // last value; a status added after it would go untested.
    for (int each = 0; each <= int(TaskStatus::revision); ++each) {
        const auto status = TaskStatus(each);
        const DesignStageInfo info = stageInfo(status);
        EXPECT_EQ(info.status, status);
        EXPECT_EQ(info, *std::ranges::find(whole, status, &DesignStageInfo::status)) << "the whole table's row";
    }
    // Asked for without any user: delivery is not among the designer's seven stages, yet it has
    // its label.
    EXPECT_EQ(stageInfo(TaskStatus::delivery).label, "Out for Delivery") << "outside the designer's rows";
    EXPECT_EQ(stageInfo(TaskStatus::revision).label, "Revision");
    EXPECT_EQ(stageInfo(TaskStatus::pending).label, "Initialized");
    EXPECT_EQ(stageInfo(TaskStatus::waitingPrinting).label, "Hand to Printing");
}

TEST(StageTableTest, ColoursPassThroughTheThemeWhenRead)
{
    const ScreenTheme light;
    EXPECT_EQ(stageInfo(TaskStatus::designing, light).color, QColor(0x8B5CF6));
    EXPECT_EQ(stageInfo(TaskStatus::blocked, light).backgroundColor, QColor(0xFEE2E2));
    // Inverting each channel gives a result that cannot be mistaken for the plain colour: 8B, 5C,
    // F6 become 74, A3, 09.
    const ScreenTheme inverted{.isDark = [] { return true; },
                               .tone = [](const QColor &colour) { return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue()); }};
    EXPECT_EQ(stageInfo(TaskStatus::designing, inverted).color, QColor(255 - 0x8B, 255 - 0x5C, 255 - 0xF6));
}

} // namespace
} // namespace oz
