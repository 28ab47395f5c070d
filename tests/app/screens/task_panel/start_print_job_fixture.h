#pragma once
// The print-job panel and cards over a loopback server: the detail panel's fixture with the
// printers served from a list the test sets, and the panel opened on its own with a start of
// the test's, or from a detail panel's card.
#include "notifiers/printer_notifier.h"
#include "providers/printer_provider.h"
#include "screens/task_panel/now_printing_card.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/printer_option.h"
#include "screens/task_panel/start_print_job.h"
#include "screens/task_panel/start_print_job_panel.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/screens/task_panel/detail_panel_fixture.h"
#include "tests/support/wait_for.h"

#include <optional>
#include <string>

namespace oz::test {

// A printer as the server sends it: its nickname, status and job, and its name and location.
inline tk::Json servedPrinter(const std::string &id, const std::string &nickname, const std::string &status = "active",
                              std::optional<int> currentTaskId = {}, const std::string &name = "", const std::string &location = "")
{
    tk::Json json = printerJson(id, status, currentTaskId);
    json["nickname"] = nickname;
    json["name"] = name.empty() ? nickname : name;
    if (location.empty())
        json.erase("location");
    else
        json["location"] = location;
    return json;
}

class StartPrintJobTest : public DetailPanelTest
{
protected:
    StartPrintJobTest()
    {
        servePrinters(tk::Json::array());
        server().route("GET", QStringLiteral("/printers/active"), ScriptedReply::json(200, R"({"activePrinters":[],"totalPrintersCount":0})"));
    }

    void servePrinters(const tk::Json &printers) { routes.set("GET", QStringLiteral("/printers"), ScriptedReply::json(200, bodyOf(printers))); }
    void loadPrinters() { waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters()); }
    [[nodiscard]] const std::vector<Printer> &heldPrinters() { return fixture.container.read(printerNotifierProvider).printers; }
    [[nodiscard]] std::optional<int> jobOf(const QString &printerId)
    {
        for (const Printer &printer : heldPrinters())
            if (printer.id == printerId)
                return printer.currentJobId();
        return std::nullopt;
    }
    [[nodiscard]] int printerFetches() const { return int(requestsTo("GET", QStringLiteral("/printers")).size()); }

    // Opens the panel for `task` on its own over the fixture's page, in a window of `width`.
    StartPrintJobPanel *openPanel(const tk::Json &task, PrintJobStart start, int width = 1280, int height = 720)
    {
        fixture.window.resize(width, height);
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }, 2000));
        result = showStartPrintJob(fixture.container.ref(), fixture.navigator->currentPage(), std::move(start), taskRowOf(task));
        return shownPanel();
    }
    // The panel on screen once its printers loaded, or null.
    [[nodiscard]] StartPrintJobPanel *shownPanel() const
    {
        StartPrintJobPanel *panel = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] { return (panel = fixture.navigator->findChild<StartPrintJobPanel *>()) != nullptr; }, 2000));
        if (panel) {
            EXPECT_TRUE(oz::test::waitUntil([panel] { return !panel->isLoading(); }, 5000));
            EXPECT_TRUE(runUntilIdle()) << "the overlay lays the loaded panel out";
        }
        return panel;
    }
    [[nodiscard]] bool panelGone() const
    {
        return oz::test::waitUntil([this] { return !fixture.navigator->findChild<StartPrintJobPanel *>(); }, 2000);
    }
    static std::vector<QString> shownNicknames(const StartPrintJobPanel &panel)
    {
        std::vector<QString> nicknames;
        for (const PrinterOption *option : panel.options())
            nicknames.push_back(option->printer().nickname);
        return nicknames;
    }
    static PrinterOption *optionOf(const StartPrintJobPanel &panel, const QString &printerId)
    {
        for (PrinterOption *option : panel.options())
            if (option->printer().id == printerId)
                return option;
        return nullptr;
    }
    // A detail panel of task 7, served as `task` and held by no lane, whose host counts changes.
    DetailPanel *openServedTask(const tk::Json &task, int width = 1280, int height = 720)
    {
        routes.set("GET", QStringLiteral("/tasks/7"), ScriptedReply::json(200, bodyOf(task)));
        return open(taskRowOf(task), width, height, {.onClose = {}, .onTaskChanged = [this] { ++changes; }, .showActionBar = true});
    }

    std::optional<tk::Future<bool>> result;
    int changes = 0;
};

// A start that succeeds at once.
inline PrintJobStart startsAtOnce()
{
    return [](QString) -> QCoro::Task<> { co_return; };
}

} // namespace oz::test
