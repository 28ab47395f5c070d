#pragma once
// The replies of the yearly comparison that the report tests serve: three calendar years of
// project figures and the projects of a year; and how to tell its empty state.
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"

#include <toolkit/json/json.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace oz::accounting::reports_test {

struct YearlyYear {
    int start;
    int end;
    qint64 revenue;
    qint64 costOfSales;
    qint64 expenses;
    qint64 projects;
};

inline QByteArray yearlyReply(const std::vector<YearlyYear> &years, int startMonth = 1)
{
    tk::Json list = tk::Json::array();
    for (const YearlyYear &year : years)
        list.push_back(tk::Json{{"start", year.start},
                                {"end", year.end},
                                {"revenue", year.revenue},
                                {"costOfSales", year.costOfSales},
                                {"expenses", year.expenses},
                                {"net", year.revenue - year.costOfSales - year.expenses},
                                {"projects", year.projects}});
    return QByteArray::fromStdString(tk::Json{{"fiscalYearStartMonth", startMonth}, {"years", list}}.dump());
}

// 2023 to 2025: sales 90,000.00, 100,000.00 and 120,000.00.
inline const std::vector<YearlyYear> kYearlyThreeYears{
    {20230101, 20231231, 9000000, 3000000, 1000000, 2},
    {20240101, 20241231, 10000000, 4000000, 2000000, 3},
    {20250101, 20251231, 12000000, 5000000, 1500000, 4},
};

// Project id, code, name, revenue, cost of sales and expenses.
using YearlyProject = std::tuple<const char *, const char *, const char *, qint64, qint64, qint64>;

inline QByteArray yearProjectsReply(const std::vector<YearlyProject> &projects)
{
    tk::Json reply = tk::Json::object();
    for (const auto &[id, code, name, revenue, costOfSales, expenses] : projects) {
        const tk::Json project{{"id", id},           {"code", code},          {"name", name},
                               {"contactId", nullptr}, {"status", "active"},    {"startDate", 20240101},
                               {"endDate", nullptr}, {"budgetRevenueMinor", 0}, {"budgetCostMinor", 0},
                               {"description", nullptr}, {"reference", nullptr}, {"createdAt", 20240101}};
        reply[id] = tk::Json{{"project", project}, {"revenue", revenue}, {"costOfSales", costOfSales}, {"expenses", expenses}};
    }
    return QByteArray::fromStdString(reply.dump());
}

inline const std::vector<YearlyProject> kYearlyProjects{
    {"p-small", "PRJ-2", "Mall signage", 2500000, 1200000, 1800000},
    {"p-big", "PRJ-1", "Airport wayfinding", 7500000, 3000000, 500000},
    // Nothing in the period: left out.
    {"p-idle", "PRJ-3", "Old kiosk", 0, 0, 0},
};

// The report's body is the empty state of a reply without years.
inline bool yearlyShowsEmptyState(const ReportPage *page)
{
    const QList<QWidget *> children = page->frame()->findChildren<QWidget *>();
    return std::ranges::any_of(children, [](QWidget *child) { return dynamic_cast<EmptyState *>(child) != nullptr; });
}

} // namespace oz::accounting::reports_test
