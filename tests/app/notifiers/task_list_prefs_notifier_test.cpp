/*
 * Runs the task list's preference holder against a fake host whose preferences are JSON, and
 * checks both directions: what the notifier makes of stored values and what it writes back. Seeded
 * values go into the host before the notifier is constructed, and its state is compared only after
 * hasRead() turns true. Writes land later too, so the tests wait for the stored text, or run the
 * loop until idle where nothing should have been written.
 */
#include "notifiers/task_list_prefs_notifier.h"

#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Gives an empty string both for an absent key and for a value that is not text, so a comparison
// with real text fails instead of throwing.
std::string stored(const FakeHost &host, const QString &key)
{
    const tk::Json &prefs = host.preferences();
    const auto found = prefs.find(key.toStdString());
    return found == prefs.end() || !found->is_string() ? std::string() : found->get<std::string>();
}

struct StoredCase {
    const char *name;
    tk::Json mode;
    TaskViewMode expected;
};

TEST(TaskListPrefsNotifier, TheStoredModeLoadsAndAnyOtherTextIsList)
{
    // "grid" is text that names no mode and 3 is not text at all; both have to end as list.
    for (const StoredCase &row : {StoredCase{"board", "board", TaskViewMode::board}, StoredCase{"production", "production", TaskViewMode::production},
                                  StoredCase{"list", "list", TaskViewMode::list}, StoredCase{"grid", "grid", TaskViewMode::list},
                                  StoredCase{"not_text", 3, TaskViewMode::list}}) {
        SCOPED_TRACE(row.name);
        FakeHost host;
        host.preferences()["ozmira.task_list.view_mode"] = row.mode;
        TaskListPrefsNotifier prefs;
        ASSERT_TRUE(oz::test::waitUntil([&prefs] { return prefs.hasRead(); }, 2000));
        EXPECT_EQ(prefs.state().viewMode, row.expected);
    }
}

TEST(TaskListPrefsNotifier, WhatDoesNotReadLeavesItsDefault)
{
    FakeHost host;
    host.preferences()["ozmira.task_list.visible_optional_cols"] = R"(["size","stage"])";
    host.preferences()["ozmira.task_list.col_widths"] = "not json";
    TaskListPrefsNotifier prefs;
    ASSERT_TRUE(oz::test::waitUntil([&prefs] { return prefs.hasRead(); }, 2000));
    EXPECT_EQ(prefs.state().columns.visibleOptional, (QStringList{"size", "stage"}));
    EXPECT_EQ(prefs.state().columns.widths, ColumnChoice::defaultWidths()) << "unreadable widths give the defaults";
}

TEST(TaskListPrefsNotifier, AChoiceMadeBeforeTheStoreAnswersIsNotUndone)
{
    FakeHost host;
    host.preferences()["ozmira.task_list.view_mode"] = "production";
    TaskListPrefsNotifier prefs;
    // Set with no turn of the event loop since construction, so the stored "production" must not
    // replace board when the read completes.
    prefs.setViewMode(TaskViewMode::board);
    ASSERT_TRUE(oz::test::waitUntil([&prefs] { return prefs.hasRead(); }, 2000));
    EXPECT_EQ(prefs.state().viewMode, TaskViewMode::board);
}

TEST(TaskListPrefsNotifier, ChangesAreStoredAndTheSameModeWritesNothing)
{
    FakeHost host;
    TaskListPrefsNotifier prefs;
    ASSERT_TRUE(oz::test::waitUntil([&prefs] { return prefs.hasRead(); }, 2000));
    prefs.setViewMode(TaskViewMode::board);
    EXPECT_TRUE(oz::test::waitUntil([&host] { return stored(host, "ozmira.task_list.view_mode") == "board"; }, 2000));
    // Changing the store behind the notifier's back makes a repeated write visible: it would turn
    // "untouched" back into "board".
    host.preferences()["ozmira.task_list.view_mode"] = "untouched";
    prefs.setViewMode(TaskViewMode::board);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(stored(host, "ozmira.task_list.view_mode"), "untouched") << "the same mode again is not written";

    prefs.toggleColumn("size");
    EXPECT_TRUE(oz::test::waitUntil([&host] { return stored(host, "ozmira.task_list.visible_optional_cols") == R"(["project","ref","priority","size"])"; }, 2000));
    EXPECT_NE(stored(host, "ozmira.task_list.col_widths").find(R"("size":120.0)"), std::string::npos) << "both are stored";

    // A width of 10 ends up stored as 300.0, so too small a width is raised. Until saveWidths()
    // the new width is not in the store.
    prefs.resizeColumn("task", 10);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(stored(host, "ozmira.task_list.col_widths").find(R"("task":300.0)"), std::string::npos) << "a drag stores nothing";
    prefs.saveWidths();
    EXPECT_TRUE(oz::test::waitUntil([&host] { return stored(host, "ozmira.task_list.col_widths").find(R"("task":300.0)") != std::string::npos; }, 2000));

    prefs.resetColumns();
    EXPECT_TRUE(oz::test::waitUntil([&host] { return stored(host, "ozmira.task_list.visible_optional_cols") == R"(["project","ref","priority"])"; }, 2000));
    EXPECT_EQ(prefs.state().columns, ColumnChoice::defaults());
}

} // namespace
} // namespace oz::test
