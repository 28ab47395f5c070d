/*
 * Follows the task page between its placeholder, a task held locally and the answer of an
 * asynchronous load. The page is given callables for the held copy, the load and the panel, and
 * optionally one to call after a change. ScriptedTaskLoads keeps each load suspended until the
 * test completes it, so the state before and after an answer can be checked, and LabelPanels
 * counts how often a panel is made. Both helpers hand out lambdas that capture this, so they are
 * declared before the page and have to outlive it.
 */
#include "components/phone_kit/mobile_task_detail_page.h"

#include "components/skeletons/detail_panel_skeleton.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::test {
namespace {

// The id is part of the name, so id 7 gives "Shopfront fascia 7" and the label text identifies the
// task as well as its status.
TaskRow detailPageTask(int id, const char *status = "designing")
{
    return makeTaskRow(Task::fromJson(withFields(taskJson(id, status), {{"name", "Shopfront fascia " + std::to_string(id)}})));
}

// The opener's panel: a label naming the task's status, made once and then given each copy.
struct LabelPanels {
    int made = 0;
    MobileTaskDetailPage::ShowTask show()
    {
        return [this](MobileTaskDetailPage &, QWidget *shown, const TaskRow &task) -> QWidget * {
            // The cast gives null both when no panel is shown yet and when the widget is not a
            // label, and either case makes a new one. Otherwise the same label is refilled, so
            // made stays at 1 however many copies arrive.
            auto *label = qobject_cast<QLabel *>(shown);
            if (!label) {
                label = new QLabel;
                label->setObjectName(QStringLiteral("taskPanel"));
                ++made;
            }
            label->setText(task->name + QStringLiteral(" · ") + task->statusName());
            return label;
        };
    }
};

// Loads answered by hand: each call hands out the next completer's future.
struct ScriptedTaskLoads {
    // Completers stay here after they are answered, so index 0 remains the first load and index 1
    // the reload.
    std::vector<std::shared_ptr<tk::Completer<TaskRow>>> pending;
    MobileTaskDetailPage::LoadTask load()
    {
        // A QCoro::Task starts running when it is called, so the completer is in pending before
        // the call returns. The coroutine holds its own shared pointer to it while suspended.
        return [this]() -> QCoro::Task<TaskRow> {
            auto completer = std::make_shared<tk::Completer<TaskRow>>();
            pending.push_back(completer);
            co_return co_await completer->future();
        };
    }
};

TEST(MobileTaskDetailPageTest, AHeldTaskShowsAtOnceAndTheLoadReplacesIt)
{
    ScriptedTaskLoads loads;
    LabelPanels panels;
    MobileTaskDetailPage page([] { return detailPageTask(7, "pending"); }, loads.load(), panels.show(), {});
    page.resize(390, 844);
    ASSERT_TRUE(page.task());
    EXPECT_EQ(page.task()->status(), TaskStatus::pending) << "the local copy, before any answer";
    EXPECT_FALSE(page.showsPlaceholder());
    // Holding a task does not spare the load: the constructor has already asked for one.
    ASSERT_EQ(loads.pending.size(), 1u);
    loads.pending[0]->complete(detailPageTask(7, "printing"));
    ASSERT_TRUE(oz::test::waitUntil([&page] { return page.task()->status() == TaskStatus::printing; }, 2000));
    EXPECT_EQ(panels.made, 1) << "the loaded copy is handed to the panel shown";
    EXPECT_EQ(qobject_cast<QLabel *>(page.panel())->text(), QStringLiteral("Shopfront fascia 7 · Printing"));
    snapshot(&page, QStringLiteral("phone/task_page_loaded"));
}

TEST(MobileTaskDetailPageTest, WithoutAHeldTaskAFailedLoadKeepsThePlaceholder)
{
    LabelPanels panels;
    MobileTaskDetailPage page([] { return TaskRow(); },
                              []() -> QCoro::Task<TaskRow> {
                                  // The co_return after the throw is never reached, but it makes
                                  // the lambda a coroutine. The exception is therefore kept in the
                                  // task and surfaces where the page awaits it, not out of the
                                  // call itself.
                                  throw std::runtime_error("Failed to load task");
                                  co_return TaskRow();
                              },
                              panels.show(), {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.showsPlaceholder());
    EXPECT_FALSE(page.task());
    const auto *skeleton = page.findChild<DetailPanelSkeleton *>();
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->isCompact()) << "the panel's compact placeholder";
    EXPECT_EQ(panels.made, 0);

    // Here the load succeeds but yields an empty row, which must leave the page in the same state
    // as a failure.
    MobileTaskDetailPage nothing([] { return TaskRow(); }, []() -> QCoro::Task<TaskRow> { co_return TaskRow(); }, panels.show(), {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(nothing.showsPlaceholder()) << "a load that answers nothing";
    nothing.resize(390, 844);
    snapshot(&nothing, QStringLiteral("phone/task_page_placeholder"));
}

TEST(MobileTaskDetailPageTest, ThePanelTakingThePlaceholdersPlaceIsTold)
{
    ScriptedTaskLoads loads;
    LabelPanels panels;
    MobileTaskDetailPage page([] { return TaskRow(); }, loads.load(), panels.show(), {});
    QList<bool> told;
    // Connected after construction, so only later changes are heard. Exactly one false is
    // expected, and no true for the placeholder shown at the start.
    QObject::connect(&page, &MobileTaskDetailPage::placeholderShownChanged, &page, [&told](bool shown) { told.append(shown); });
    EXPECT_TRUE(page.showsPlaceholder());
    ASSERT_EQ(loads.pending.size(), 1u);
    loads.pending[0]->complete(detailPageTask(7, "printing"));
    ASSERT_TRUE(oz::test::waitUntil([&page] { return !page.showsPlaceholder(); }, 2000));
    EXPECT_EQ(told, QList<bool>{false});
}

TEST(MobileTaskDetailPageTest, AReloadKeepsTheTaskShownAndThenTellsTheOpener)
{
    ScriptedTaskLoads loads;
    LabelPanels panels;
    int changes = 0;
    MobileTaskDetailPage page([] { return TaskRow(); }, loads.load(), panels.show(), [&changes] { ++changes; });
    loads.pending[0]->complete(detailPageTask(3, "designing"));
    ASSERT_TRUE(oz::test::waitUntil([&page] { return page.task() != nullptr; }, 2000));

    page.reload();
    // loads() counts the initial load as well, so one reload makes it 2.
    EXPECT_EQ(page.loads(), 2);
    EXPECT_EQ(page.task()->status(), TaskStatus::designing) << "shown until the new load completes";
    // The first load has already been answered by now, so zero also shows that the initial load
    // does not call the opener; only the completed reload does.
    EXPECT_EQ(changes, 0);
    loads.pending[1]->complete(detailPageTask(3, "waitingApproval"));
    ASSERT_TRUE(oz::test::waitUntil([&changes] { return changes == 1; }, 2000));
    EXPECT_EQ(page.task()->status(), TaskStatus::waitingApproval);
    EXPECT_EQ(panels.made, 1) << "one panel for the page";
}

} // namespace
} // namespace oz::test
