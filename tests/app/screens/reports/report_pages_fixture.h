#pragma once
// The production and project report pages, opened by their routes over a loopback server that
// answers each period's report as the test sets it, and the reports' JSON as the server sends it.
#include "core/args/route_names.h"
#include "data/production_report_details.h"
#include "screens/reports/production_reports_screen.h"
#include "screens/reports/project_reports_screen.h"
#include "screens/reports/report_page_frame.h"
#include "screens/reports/report_period_tabs.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace oz::test {

inline QByteArray productionReportReply(const ProductionReportDetails &details)
{
    const ProductionReportResponse response{.success = true,
                                            .period = nameText(details.period),
                                            .generatedAt = QStringLiteral("2025-03-15T12:00:00Z"),
                                            .data = details};
    return QByteArray::fromStdString(response.toJson().dump());
}

inline ProductionReportDetails productionReportOf(qint64 totalPrinters, std::vector<PrinterUtilizationData> rows = {})
{
    ProductionReportDetails details = ProductionReportDetails::sample();
    details.overview.totalPrinters = totalPrinters;
    details.overview.activePrinters = totalPrinters;
    details.printerUtilization = std::move(rows);
    return details;
}

inline PrinterUtilizationData utilisationRow(const QString &name, double percent)
{
    return {.printerId = name.toLower(), .name = name, .totalUtilizedHours = 12.5, .totalActiveHours = 40, .totalPrintJobs = 3,
            .utilizationPercentage = percent};
}

// A project report with that many active projects, the groups and issues given.
inline QByteArray projectReportReply(qint64 active, const std::vector<std::pair<const char *, int>> &groups,
                                     const std::vector<std::pair<const char *, int>> &issues)
{
    tk::Json groupJson = tk::Json::object();
    for (const auto &[key, count] : groups)
        groupJson[key] = count;
    tk::Json issueJson = tk::Json::object();
    for (const auto &[key, count] : issues)
        issueJson[key] = count;
    const tk::Json report = {{"period", "thisWeek"},   {"activeProjects", active},           {"completedProjects", 2},
                             {"delayedProjects", 1},   {"projectGroups", groupJson},         {"statusDistribution", tk::Json::object()},
                             {"issues", issueJson}};
    return QByteArray::fromStdString(report.dump());
}

// The texts of the labels of that name under `root`, in layout order.
inline QStringList labelTexts(const QWidget *root, const QString &objectName)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(objectName))
        texts << label->text();
    return texts;
}

class ReportPagesTest : public testing::Test
{
protected:
    ReportPagesTest()
    {
        fixture.window.resize(1280, 720);
        fixture.window.show();
        // Each period answers as `replies` holds it, or with an empty report of its own.
        for (const char *path : {"/reports/production", "/reports/projects"}) {
            server().route("GET", QString::fromLatin1(path), [this](const RecordedRequest &request) {
                const auto found = replies.find(request.query);
                return found != replies.end() ? found->second : ScriptedReply::silent();
            });
        }
    }

    FakeServer &server() { return fixture.transport.server; }

    // The queries of the report requests so far.
    [[nodiscard]] QStringList queries() const
    {
        QStringList asked;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            asked << request.path + QLatin1Char('?') + request.query;
        return asked;
    }

    template<class Page>
    Page *openPage(const QString &route)
    {
        (void)fixture.navigator->pushNamed(route);
        Page *page = fixture.window.findChild<Page *>();
        EXPECT_NE(page, nullptr);
        return page;
    }

    static void tapTab(ReportPeriodTabs *tabs, int index)
    {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    ScreenFlowFixture fixture;
    std::map<QString, ScriptedReply> replies; // by query
};

} // namespace oz::test
