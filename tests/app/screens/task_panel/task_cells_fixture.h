#pragma once
// The priority and billing cells over a loopback server: a page on the fixture's navigator
// holding the two cells of one task, wired to their saves as the panel wires them, the
// counts and printers served, and ways to open the menus and read what was sent.
#include "components/menu_entry.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/task_event_feed.h"
#include "providers/printer_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/billing_dropdown_cell.h"
#include "screens/task_panel/cancel_billing_dialog.h"
#include "screens/task_panel/dropdown_cell_menu.h"
#include "screens/task_panel/priority_dropdown_cell.h"
#include "screens/task_panel/task_cell_saves.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/task_panel/requests_to.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

// A page holding a task's two cells, saving as the detail panel does.
class CellsPage final : public QWidget
{
public:
    CellsPage(tk::Ref ref, TaskRow task, bool dimmed = false) : m_ref(std::move(ref)), m_task(std::move(task))
    {
        priority = new PriorityDropdownCell(m_task->priority, dimmed, [this](TaskPriority chosen) { tk::launch(this, savePriority(chosen)); });
        billing = new BillingDropdownCell(m_task->billingStatus, dimmed, [this](BillingStatus chosen) { tk::launch(this, saveBilling(chosen)); });
        auto *row = new QHBoxLayout(this);
        row->addWidget(priority);
        row->addWidget(billing);
        row->addStretch(1);
    }

    [[nodiscard]] const TaskRow &task() const { return m_task; }

    PriorityDropdownCell *priority;
    BillingDropdownCell *billing;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ScreenTheme::current()(colours::kPage)); }

private:
    QCoro::Task<> savePriority(TaskPriority chosen)
    {
        auto saving = tk::guarded(this, saveTaskPriority(m_ref, this, m_task, chosen));
        const TaskRow saved = co_await saving;
        show(saved);
    }
    QCoro::Task<> saveBilling(BillingStatus chosen)
    {
        auto saving = tk::guarded(this, saveTaskBilling(m_ref, this, m_task, chosen));
        const TaskRow saved = co_await saving;
        show(saved);
    }
    void show(const TaskRow &saved)
    {
        if (!saved)
            return;
        m_task = saved;
        priority->setValue(saved->priority);
        billing->setValue(saved->billingStatus);
    }

    tk::Ref m_ref;
    TaskRow m_task;
};

class TaskCellsTest : public testing::Test
{
protected:
    TaskCellsTest()
    {
        fixture.transport.server.route("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, "{}"));
        fixture.transport.storeToken(QStringLiteral("token-1"));
    }

    FakeServer &server() { return fixture.transport.server; }

    // Shows the page of the task's cells.
    CellsPage *open(const tk::Json &task, bool dimmed = false)
    {
        page = new CellsPage(fixture.container.ref(), makeTaskRow(Task::fromJson(task)), dimmed);
        fixture.navigator->push(page, QStringLiteral("/cells"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return page->isVisible(); }, 2000));
        return page;
    }

    // Printer "a" (nickname "Big Roland") printing task 7, printer "b" free.
    void loadPrinters()
    {
        tk::Json roland = printerJson("a", "active", 7);
        roland["nickname"] = "Big Roland";
        const tk::Json list = tk::Json::array({roland, printerJson("b")});
        routes.set("GET", QStringLiteral("/printers"), ScriptedReply::json(200, bodyOf(list)));
        routes.set("GET", QStringLiteral("/printers/active"),
                       ScriptedReply::json(200, bodyOf({{"activePrinters", list}, {"totalPrintersCount", 2}})));
        waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
    }

    // Opens the cell's menu with a click.
    static DropdownCellMenu *openMenu(DropdownCell *cell)
    {
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        return cell->menu();
    }
    static QStringList labelsOf(const DropdownCellMenu *menu)
    {
        QStringList labels;
        for (const QWidget *entry : menu->entries())
            labels << entry->accessibleName();
        return labels;
    }
    static void choose(DropdownCellMenu *menu, const QString &label)
    {
        for (QWidget *entry : menu->entries())
            if (entry->accessibleName() == label) {
                QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
                return;
            }
        ADD_FAILURE() << "no entry " << label.toStdString();
    }

    [[nodiscard]] QList<RecordedRequest> requestsTo(const QByteArray &method, const QString &path) const
    {
        return oz::test::requestsTo(fixture.transport.server, method, path);
    }

    // The question on screen, once it is.
    [[nodiscard]] CancelBillingPanel *question() const
    {
        CancelBillingPanel *panel = nullptr;
        (void)oz::test::waitUntil([&] { return (panel = fixture.navigator->findChild<CancelBillingPanel *>()) != nullptr; }, 2000);
        return panel;
    }

    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(feed)}};
    // Replies a test changes between requests.
    ScriptedRoutes routes{fixture.transport.server};
    CellsPage *page = nullptr;
};

// The printing task 7 on printer `printerId`, its billing pending.
inline tk::Json printingTask(const char *printerId = "a")
{
    return withFields(taskJson(7, "printing"), {{"printerId", printerId}, {"priority", 1}, {"billingStatus", "pending"}});
}

} // namespace oz::test
