/*
 * Turns plain structs of month figures into the JSON reply that the books give for the monthly
 * comparison. monthlyReply writes each month through monthlyFiguresJson and wraps the list with
 * the fiscal year, the years on offer and the month before the first. The same structs also serve
 * tests that build a comparison without JSON.
 */
#pragma once
// The replies of the monthly comparison that the report tests serve: a calendar fiscal year
// running to 14 December 2025 (December partial), with the months before and a year earlier.
#include <toolkit/json/json.h>

#include <QByteArray>

#include <optional>
#include <vector>

namespace oz::accounting::reports_test {

// Filled by position in the tests, so the order of the fields matters. The net is stated and not
// derived, which lets a test set a revenue of 80000 with a net of 0.
struct MonthlyFigures {
    qint64 revenue;
    qint64 costOfSales;
    qint64 expenses;
    qint64 net;
};

// Start and end are day keys, year, month and day run together: 20251214 is 14 December 2025. The
// trailing fields have defaults, so a month can be written with its dates and figures alone.
struct MonthlyMonth {
    int start;
    int end;
    MonthlyFigures figures;
    std::optional<MonthlyFigures> yearEarlier;
    bool partial = false;
    qint64 projects = 0;
};

inline tk::Json monthlyFiguresJson(const MonthlyFigures &figures)
{
    return tk::Json{{"revenue", figures.revenue}, {"costOfSales", figures.costOfSales}, {"expenses", figures.expenses}, {"net", figures.net}};
}

inline QByteArray monthlyReply(const std::vector<MonthlyMonth> &months, std::optional<MonthlyFigures> monthBefore = std::nullopt,
                               int fiscalYear = 20250101, std::vector<int> years = {20240101, 20250101})
{
    tk::Json list = tk::Json::array();
    for (const MonthlyMonth &month : months) {
        // A month's own figures sit on the same level as its dates, whereas those of a year
        // earlier are nested under their own key.
        tk::Json item = monthlyFiguresJson(month.figures);
        item["start"] = month.start;
        item["end"] = month.end;
        item["partial"] = month.partial;
        item["projects"] = month.projects;
        // The key is sent even when there are no figures for the year before.
        item["yearEarlier"] = month.yearEarlier ? monthlyFiguresJson(*month.yearEarlier) : tk::Json();
        list.push_back(item);
    }
    tk::Json yearList = tk::Json::array();
    for (const int year : years)
        yearList.push_back(year);
    return QByteArray::fromStdString(tk::Json{{"fiscalYear", fiscalYear},
                                              {"fiscalYearStartMonth", 1},
                                              {"years", yearList},
                                              {"monthBefore", monthBefore ? monthlyFiguresJson(*monthBefore) : tk::Json()},
                                              {"months", list}}
                                         .dump());
}

// October to December 2025; December runs to the 14th.
inline const std::vector<MonthlyMonth> kMonthlyAutumn{
    {20251001, 20251031, {800000, 300000, 100000, 400000}, MonthlyFigures{1000000, 0, 0, 1000000}, false, 2},
    {20251101, 20251130, {1000000, 400000, 100000, 500000}, MonthlyFigures{800000, 0, 0, 800000}, false, 3},
    {20251201, 20251214, {1200000, 500000, 200000, 500000}, MonthlyFigures{600000, 0, 0, 600000}, true, 1},
};

} // namespace oz::accounting::reports_test
