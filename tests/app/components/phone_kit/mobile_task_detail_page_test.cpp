#include "components/phone_kit/mobile_task_detail_page.h"

#include "core/theme/theme_tokens.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/support/snapshot.h"

#include <toolkit/async/completer.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::test {
namespace {

TaskRow detailPageTask(int id, const char *status = "designing")
{
    return makeTaskRow(Task::fromJson(withFields(taskJson(id, status), {{"name", "Shopfront fascia " + std::to_string(id)}})));
}

// Loads answered by hand: each call hands out the next completer's future.
struct ScriptedTaskLoads {
    std::vector<std::shared_ptr<tk::Completer<TaskRow>>> pending;
    MobileTaskDetailPage::LoadTask load()
    {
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
    MobileTaskDetailPage page([] { return detailPageTask(7, "pending"); }, loads.load(), {});
    page.resize(390, 844);
    ASSERT_TRUE(page.task());
    EXPECT_EQ(page.task()->status(), TaskStatus::pending) << "the local copy, before any answer";
    EXPECT_FALSE(page.showsPlaceholder());
    ASSERT_EQ(loads.pending.size(), 1u);
    loads.pending[0]->complete(detailPageTask(7, "printing"));
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.task()->status() == TaskStatus::printing; }, 2000));
    snapshot(&page, QStringLiteral("phone/task_page_loaded"));
}

TEST(MobileTaskDetailPageTest, WithoutAHeldTaskAFailedLoadKeepsThePlaceholder)
{
    MobileTaskDetailPage page([] { return TaskRow(); },
                              []() -> QCoro::Task<TaskRow> {
                                  throw std::runtime_error("Failed to load task");
                                  co_return TaskRow();
                              },
                              {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.showsPlaceholder());
    EXPECT_FALSE(page.task());

    MobileTaskDetailPage nothing([] { return TaskRow(); }, []() -> QCoro::Task<TaskRow> { co_return TaskRow(); }, {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(nothing.showsPlaceholder()) << "a load that answers nothing";
    nothing.resize(390, 844);
    snapshot(&nothing, QStringLiteral("phone/task_page_placeholder"));
}

TEST(MobileTaskDetailPageTest, TheStagePillFollowsASwitchOfLook)
{
    PlatformLookScope look(false);
    MobileTaskDetailPage page([] { return detailPageTask(7, "pending"); }, []() -> QCoro::Task<TaskRow> { co_return TaskRow(); }, {});
    page.resize(390, 844);
    static_cast<QWidget &>(page).show();
    QCoreApplication::processEvents();
    auto *pill = page.findChild<QLabel *>(QStringLiteral("taskStage"));
    ASSERT_TRUE(pill);
    const auto fill = [pill] { return pill->grab().toImage().pixelColor(5, pill->height() / 2); };
    EXPECT_EQ(fill(), QColor::fromRgba(colours::kSurfaceMuted));
    look.set(true);
    EXPECT_EQ(fill(), ScreenTheme::current()(colours::kSurfaceMuted)) << "no light pill left on the dark page";
}

TEST(MobileTaskDetailPageTest, AReloadKeepsTheTaskShownAndThenTellsTheOpener)
{
    ScriptedTaskLoads loads;
    int changes = 0;
    MobileTaskDetailPage page([] { return TaskRow(); }, loads.load(), [&changes] { ++changes; });
    loads.pending[0]->complete(detailPageTask(3, "designing"));
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.task() != nullptr; }, 2000));

    page.reload();
    EXPECT_EQ(page.loads(), 2);
    EXPECT_EQ(page.task()->status(), TaskStatus::designing) << "shown until the new load completes";
    EXPECT_EQ(changes, 0);
    loads.pending[1]->complete(detailPageTask(3, "waitingApproval"));
    ASSERT_TRUE(QTest::qWaitFor([&changes] { return changes == 1; }, 2000));
    EXPECT_EQ(page.task()->status(), TaskStatus::waitingApproval);
}

} // namespace
} // namespace oz::test
