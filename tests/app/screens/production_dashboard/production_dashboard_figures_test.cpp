/*
 * Checks the figures, filter values and printer card looks of the production dashboard as plain
 * functions, without a window or a server. Printers and tasks are made from the same JSON helpers
 * as in the screen tests and parsed by the models, so the figures are computed from values that
 * came through the real parsing.
 */
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Without a job the printer counts as free if its status is active.
Printer figuresPrinter(const std::string &id, const std::string &status, std::optional<int> job = {})
{
    return Printer::fromJson(tk::JsonNode(printerJson(id, status, job)));
}

TaskRow figuresTask(int id, const std::string &status)
{
    return makeTaskRow(Task::fromJson(tk::JsonNode(taskJson(id, status))));
}

TEST(ProductionDashboardFiguresTest, TheFleetAndTheJobsAreCountedByStatus)
{
    // Printer "fixing" has job 4 but is in maintenance. It is counted there and not as busy, which
    // is why the busy count is 1 although two printers hold a job.
    const std::vector<Printer> printers{figuresPrinter("free", "active"), figuresPrinter("busy", "active", 3),
                                        figuresPrinter("fixing", "maintenance", 4), figuresPrinter("off", "offline")};
    const std::vector<TaskRow> tasks{figuresTask(1, "clientApproved"), figuresTask(2, "clientApproved"), figuresTask(3, "printing"),
                                     figuresTask(4, "blocked"), figuresTask(5, "finishing"), figuresTask(6, "pending")};
    const ProductionDashboardFigures figures = productionDashboardFigures(printers, tasks, {});
    ASSERT_EQ(figures.availablePrinters.size(), 1U);
    EXPECT_EQ(figures.availablePrinters[0].id, QStringLiteral("free"));
    EXPECT_EQ(figures.busyPrintersCount, 1);
    EXPECT_EQ(figures.maintenancePrintersCount, 1);
    EXPECT_EQ(figures.totalPrintJobs, 4);
    EXPECT_EQ(figures.printJobsInQueue, 2);
    EXPECT_EQ(productionFleetChips(figures).size(), 4U);
}

TEST(ProductionDashboardFiguresTest, ViewAllPassesTheLowerCasedLabelOrNothingForAll)
{
    // All means no filter, so the result is an empty optional and not the text "all".
    EXPECT_EQ(viewAllFilter(QStringLiteral("All")), std::nullopt);
    EXPECT_EQ(viewAllFilter(QStringLiteral("Available")), QStringLiteral("available"));
    EXPECT_EQ(viewAllFilter(QStringLiteral("Maintenance")), QStringLiteral("maintenance"));
}

TEST(ProductionDashboardFiguresTest, PrinterCardsTakeTheirColourFromTheJobFirstThenTheStatus)
{
    // The offline printer with a job gets the same accent as the active one with a job; the status
    // decides only when there is no job.
    const struct {
        const char *status;
        std::optional<int> job;
        QRgb accent;
    } cases[] = {{"active", 1, colours::kPrimary},         {"offline", 1, colours::kPrimary}, {"active", {}, colours::kSuccess},
                 {"maintenance", {}, colours::kWarning}, {"offline", {}, colours::kInkFaint}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.status);
        const Printer printer = figuresPrinter("p", row.status, row.job);
        EXPECT_EQ(productionPrinterLook(printer).accent, row.accent);
        EXPECT_EQ(productionPrinterCardTexts(printer).job.has_value(), row.job.has_value());
    }
    tk::Json unplaced = printerJson("p");
    // An explicit null, which has to give the fallback text and not an empty section.
    unplaced["location"] = nullptr;
    EXPECT_EQ(productionPrinterCardTexts(Printer::fromJson(tk::JsonNode(unplaced))).section, QStringLiteral("No Section"));
}

} // namespace
} // namespace oz::test
