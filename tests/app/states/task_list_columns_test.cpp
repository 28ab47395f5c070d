/*
 * Checks how a choice of task list columns becomes a row of slots and widths, and how it is
 * stored. The choice holds the visible optional columns and a width by column id; a filter step
 * turns it into the shown ids, and the builder adds edge padding, gaps and the closing billing
 * column. Resizing and switching return changed copies. Reading stored widths lays them over the
 * defaults, and stored text of the wrong form gives no value at all.
 */
#include "states/task_list_columns.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

std::vector<double> widthsOf(const BuiltColumns &built)
{
    return built.widths;
}

TEST(TaskListColumns, TheDefaultLayoutAndItsCompactForm)
{
    const ColumnChoice defaults = ColumnChoice::defaults();
    const QStringList shown = effectiveVisibleColumns(defaults, false);
    EXPECT_EQ(shown, (QStringList{"date", "task", "project", "ref", "priority"}));
    // Thirteen slots: 16 of padding at each end, six columns, and a gap of 8 after every column
    // but the last. Billing is not in the shown list; the builder appends it.
    const BuiltColumns built = buildColumns(shown, defaults.widths, false);
    EXPECT_EQ(widthsOf(built), (std::vector<double>{16, 100, 8, 180, 8, 290, 8, 150, 8, 110, 8, 100, 16}));
    EXPECT_EQ(built.slotList.front(), (ColumnSlot{SlotType::edgePadding, std::nullopt}));
    // A gap carries the id of the column before it.
    EXPECT_EQ(built.slotList[2], (ColumnSlot{SlotType::resizeGap, QStringLiteral("date")}));
    EXPECT_EQ(built.slotList[11], (ColumnSlot{SlotType::column, QStringLiteral("billing")})) << "billing last, with no gap after it";

    EXPECT_EQ(widthsOf(buildColumns(shown, defaults.widths, true)), (std::vector<double>{16, 100, 180, 290, 150, 110, 100, 16}))
        << "compact lays out no resize gaps";
    EXPECT_EQ(widthsOf(buildColumns({}, defaults.widths, true)), (std::vector<double>{16, 100, 16})) << "billing stands alone";
    EXPECT_EQ(widthsOf(buildColumns({"stage", "date"}, defaults.widths, true)), (std::vector<double>{16, 100, 100, 16}))
        << "an id of no column adds nothing";
}

TEST(TaskListColumns, AProjectFilterHidesTheProjectColumnButKeepsItChosen)
{
    const ColumnChoice defaults = ColumnChoice::defaults();
    // Only this result drops the column; the choice itself still lists it, so it returns once the
    // filter is gone.
    EXPECT_EQ(effectiveVisibleColumns(defaults, true), (QStringList{"date", "task", "ref", "priority"}));
    EXPECT_TRUE(defaults.visibleOptional.contains("project"));
}

TEST(TaskListColumns, ResizingStopsAtTheMinimumAnd480)
{
    struct Case {
        const char *name;
        const char *id;
        double delta;
        double expected;
    };
    // The current width plus the delta is clamped: date is 100, and 100 - 50 = 50 is raised to its
    // minimum of 72. An id with no width starts from 100, giving 120 for a delta of 20.
    for (const Case &row : {Case{"task_narrower_than_its_minimum", "task", -500, 255}, Case{"ref_wider_than_480", "ref", 500, 480},
                            Case{"date_at_its_minimum", "date", -50, 72}, Case{"qty_at_its_minimum", "qty", -100, 40},
                            Case{"unknown_from_100", "stage", 20, 120}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(widthIn(ColumnChoice::defaults().resized(row.id, row.delta).widths, row.id), row.expected);
    }
}

TEST(TaskListColumns, SwitchingAColumnOnGivesItAWidthOnceAndKeepsIt)
{
    ColumnChoice choice = ColumnChoice::defaults();
    // With no width left for size, switching it on has to supply one, here 120.
    choice.widths.erase(std::remove_if(choice.widths.begin(), choice.widths.end(), [](const auto &e) { return e.first == "size"; }),
                        choice.widths.end());
    ColumnChoice on = choice.toggled("size");
    EXPECT_EQ(on.visibleOptional, (QStringList{"project", "ref", "priority", "size"}));
    EXPECT_EQ(widthIn(on.widths, "size"), 120.0);
    on = on.resized("size", 30);
    // The width of 150 outlives the column being off, since switching off takes away the visible
    // id but not the width.
    const ColumnChoice again = on.toggled("size").toggled("size");
    EXPECT_EQ(widthIn(again.widths, "size"), 150.0) << "off and on again keeps the width it had";
    EXPECT_TRUE(on.isCustomised());
}

TEST(TaskListColumns, TheDefaultsInAnotherOrderAreTheDefaults)
{
    ColumnChoice choice = ColumnChoice::defaults();
    choice.visibleOptional = {"priority", "project", "ref"};
    EXPECT_FALSE(choice.isCustomised());
    choice.visibleOptional << "stage";
    EXPECT_TRUE(choice.isCustomised()) << "an id of no column makes it differ";
}

TEST(TaskListColumns, StoredForms)
{
    EXPECT_EQ(visibleColumnsJson({"project", "ref", "priority"}), R"(["project","ref","priority"])");
    EXPECT_EQ(columnWidthsJson({{"date", 100}, {"task", 255.5}}), R"({"date":100.0,"task":255.5})") << "widths are written as reals";

    const std::optional<ColumnWidths> read = columnWidthsFromJson(R"({"task":50,"stage":90,"qty":600})");
    ASSERT_TRUE(read);
    EXPECT_EQ(widthIn(*read, "task"), 255.0) << "raised to its minimum";
    EXPECT_EQ(widthIn(*read, "stage"), 90.0) << "a key of no column is kept as it is";
    EXPECT_EQ(widthIn(*read, "qty"), 600.0) << "no upper bound when loading";
    EXPECT_EQ(widthIn(*read, "date"), 100.0) << "the defaults under the stored entries";
    EXPECT_EQ(read->back().first, "stage") << "new keys at the end";
    // The stored 600 plus 1 gives 601, which the resize limit cuts to 480.
    EXPECT_EQ(widthIn(ColumnChoice{{}, *read}.resized("qty", 1).widths, "qty"), 480.0) << "clamped on the next resize";

    EXPECT_EQ(visibleColumnsFromJson(R"(["size","stage"])"), (QStringList{"size", "stage"})) << "any ids, in stored order";
    struct Bad {
        const char *name;
        const char *stored;
    };
    // One wrong element voids the whole value: the valid size beside the number 3 is not kept.
    for (const Bad &row : {Bad{"not_json", "[\"size\""}, Bad{"object_for_the_set", R"({"a":1})"}, Bad{"number_in_the_set", R"(["size",3])"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(visibleColumnsFromJson(QString::fromLatin1(row.stored)), std::nullopt);
    }
    for (const Bad &row : {Bad{"not_json", "{"}, Bad{"array_for_widths", "[1]"}, Bad{"text_width", R"({"task":"wide"})"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(columnWidthsFromJson(QString::fromLatin1(row.stored)), std::nullopt);
    }
}

} // namespace
} // namespace oz::test
