// Pictures of the task page in both looks at 1280 × 720, for a developer to look at: each tab
// of a task with everything filled in (the Production tab also scrolled to its end), a blocked task, the status question and a missing task.
#include "tests/app/screens/task_page/task_screen_fixture.h"

#include "screens/task_page/task_milestone_dots.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QScrollArea>
#include <QScrollBar>

#include <chrono>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// The bool parameter picks the look, true for dark, so each test here runs once per look. The same
// value goes into the picture names, which keeps the two runs from writing over each other.
class TaskScreenSnapshots : public TaskScreenTest, public testing::WithParamInterface<bool>
{
protected:
    [[nodiscard]] QString name(const char *picture) const
    {
        // For example, "overview" in the dark run becomes task_page/overview_dark.
        return QStringLiteral("task_page/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    void snap(const char *picture)
    {
        // A failed ASSERT leaves this helper, not the calling test, so the test would go on to its
        // next picture.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    static tk::Json fullTask()
    {
        // The due date is set from the present moment, so the task is always 36 hours from due;
        // the production times are fixed, and the actual ones run from 09:00 to 10:05.
        const DateTime now = DateTime::now();
        const DateTime start = *DateTime::parse("2026-03-05T09:00:00Z");
        return withFields(taskJson(7, "finishing"),
                          {{"name", "Shop window vinyl, ground floor and mezzanine"},
                           {"description", "Frosted vinyl with the new logo cut out, 4 panes at 1.2 × 2.4 m."},
                           {"dueDate", (now + 36h).toIso8601()},
                           {"updatedAt", "2026-03-06T14:30:00Z"},
                           {"printerId", "p1"},
                           {"productionDuration", 95},
                           {"runs", 2},
                           {"productionQuantity", "12"},
                           {"productionStartTime", "2026-03-05T08:30:00Z"},
                           {"stockTransaction", {{"barcode", "TX-00042"}}},
                           {"actualProductionStartTime", start.toIso8601()},
                           {"actualProductionEndTime", (start + 65min).toIso8601()}});
    }

    // Built after the base fixture and destroyed before it, so the look changes when the window
    // already exists, but before a test opens a task page.
    PlatformLookScope look{GetParam()};
};

TEST_P(TaskScreenSnapshots, EachTab)
{
    printers = tk::Json::array({withFields(printerJson("p1"), {{"name", "Latex 800"}, {"location", "Hall B"}})});
    TaskScreen *page = open(fullTask());
    ASSERT_NE(page, nullptr);
    snap("overview");
    page->selectTab(TaskScreen::Tab::production);
    snap("production");
    auto *scroll = qobject_cast<QScrollArea *>(tabPageOf(page, TaskScreen::Tab::production));
    ASSERT_NE(scroll, nullptr);
    // The maximum depends on the laid-out height of the tab. It is read after the picture above,
    // which has shown the tab and waited for idle; an earlier read could give a stale range.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    snap("production_end");
    page->selectTab(TaskScreen::Tab::activity);
    snap("activity");
}

TEST_P(TaskScreenSnapshots, ScheduleAndBlocked)
{
    TaskScreen *page = open(withFields(taskJson(7, "clientApproved"), {{"name", "Roll-up banner"}}));
    ASSERT_NE(page, nullptr);
    page->selectTab(TaskScreen::Tab::production);
    snap("schedule");
    // Both tasks have id 7, so the first page is closed before the holder is loaded again with the
    // blocked one.
    fixture.navigator->pop();
    ASSERT_NE(open(withFields(taskJson(7, "blocked"), {{"name", "Vehicle wrap"}, {"dueDate", "2026-01-10T00:00:00Z"}})), nullptr);
    snap("blocked");
}

TEST_P(TaskScreenSnapshots, StatusQuestionAndMissingTask)
{
    TaskScreen *page = open(withFields(taskJson(7, "designing"), {{"name", "Menu boards"}}));
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->track(), Qt::LeftButton, {}, page->track()->dotRect(2).center());
    // The dialog is waited for rather than assumed, since the click is handled through the page
    // and the picture would otherwise miss it.
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.window.findChild<QWidget *>(QStringLiteral("confirmDialog")) != nullptr; }, 5000));
    snap("status_dialog");
    // The question is cancelled so that it does not cover the next page.
    fixture.window.findChild<QWidget *>(QStringLiteral("confirmDialog"))->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();

    // The holder has task 7 alone, so page 9 must ask the server, and the empty 204 reply leads to
    // the missing face.
    server().route("GET", QStringLiteral("/tasks/9"), ScriptedReply::json(204, ""));
    TaskScreen *missing = openPage(9);
    ASSERT_NE(missing, nullptr);
    ASSERT_TRUE(oz::test::waitUntil([missing] { return missing->face() == TaskScreen::Face::missing; }, 5000));
    snap("missing");
}

INSTANTIATE_TEST_SUITE_P(TaskPage, TaskScreenSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
