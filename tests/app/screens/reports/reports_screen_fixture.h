#pragma once
// The material reports page over a loopback server that answers the material list and the
// stock transactions as the test sets them, at 15 March 2025, noon, four hours east of UTC.
#include "screens/reports/desktop_reports_screen.h"
#include "screens/reports/filter_dropdown.h"
#include "screens/reports/filter_menu.h"
#include "screens/reports/reports_topbar.h"
#include "tests/app/screens/reports/report_test_data.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline const std::vector<MaterialSpec> kReportMaterials = {
    {.id = "m1", .name = "vinyl gloss", .stock = 124.5, .minimum = 20, .type = "running_meter"},
    {.id = "m2", .name = "ink cyan", .stock = 0.75, .minimum = 2, .type = "liters"},
    {.id = "m3", .name = "eyelets", .stock = 4000, .type = "item_quantity"},
};

// Stock-outs of the last twelve months, none in the last three.
inline const std::vector<TransactionSpec> kReportStockOuts = {
    stockOut("t1", 12.5, "2024-11-04T09:00:00Z", "m1", "p1"), stockOut("t2", 4, "2024-10-12T09:00:00Z", "m2", "p1"),
    stockOut("t3", 40, "2024-09-20T09:00:00Z", "m3"),         stockOut("t4", 6, "2024-12-01T09:00:00Z", "deleted", "p2"),
    {.id = "in1", .type = "stock_in", .quantity = 100, .createdAt = "2024-11-01T09:00:00Z"},
};

class ReportsScreenTest : public testing::Test
{
protected:
    ReportsScreenTest()
    {
        setMaterials(kReportMaterials);
        setTransactions(kReportStockOuts);
        server().route("GET", QStringLiteral("/material/materials"), [this](const RecordedRequest &) { return materialsReply; });
        server().route("GET", QStringLiteral("/material/transactions"), [this](const RecordedRequest &) { return transactionsReply; });
    }

    FakeServer &server() { return fixture.transport.server; }
    void setMaterials(const std::vector<MaterialSpec> &specs)
    {
        materialsReply = ScriptedReply::json(200, QByteArray::fromStdString(materialListJson(specs).dump()));
    }
    void setTransactions(const std::vector<TransactionSpec> &specs) { transactionsReply = ScriptedReply::json(200, transactionListReply(specs)); }

    // Builds the page, and waits for its first load to end unless told not to.
    DesktopReportsScreen *open(bool waitForLoad = true, QSize size = {1280, 720})
    {
        fixture.window.resize(size);
        page = new DesktopReportsScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("reports"));
        if (waitForLoad) {
            EXPECT_TRUE(oz::test::waitUntil([this] { return page->face() != DesktopReportsScreen::Face::skeleton; }, 5000));
        }
        return page;
    }

    [[nodiscard]] QStringList requestPaths() const
    {
        QStringList paths;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            paths << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        return paths;
    }

    // Opens the dropdown's menu and chooses the option of that value, as the pointer would.
    static void choose(FilterDropdown *dropdown, const QString &value)
    {
        QTest::mouseClick(dropdown, Qt::LeftButton);
        FilterMenu *menu = dropdown->menu();
        ASSERT_NE(menu, nullptr);
        const auto option = std::ranges::find(menu->options(), value, &FilterOption::value);
        ASSERT_NE(option, menu->options().end()) << value.toStdString();
        menu->chooseRow(int(option - menu->options().begin()));
    }

    ReportTimeZone zone;
    tk::FakeClock clock{localMoment("2025-03-15T12:00:00")};
    ScreenFlowFixture fixture;
    ScriptedReply materialsReply;
    ScriptedReply transactionsReply;
    DesktopReportsScreen *page = nullptr;
};

} // namespace oz::test
