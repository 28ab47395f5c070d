#pragma once
// The financial reports of the books, in the order the hub lists them, with what each one
// shows in the hub and which period control its page offers.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QString>

#include <array>

namespace oz::accounting {

enum class FinancialReport {
    yearlyComparison,
    monthlyComparison,
    expensePerSales,
    profitAndLoss,
    balanceSheet,
    cashFlow,
    trialBalance,
    agedReceivables,
    agedPayables,
    stockValuation,
    projects,
};

struct FinancialReportInfo {
    FinancialReport report;
    // Also the suggested name of its CSV export.
    QString name;
    QString title;
    QString description;
    AcIcon icon;
    // The hub panel that lists it, also the breadcrumb of its page.
    QString group;
};

[[nodiscard]] const std::array<FinancialReportInfo, 11> &financialReports();
[[nodiscard]] const FinancialReportInfo &reportInfo(FinancialReport report);

[[nodiscard]] bool isProjectSales(FinancialReport report);
// A period is chosen.
[[nodiscard]] bool usesSpan(FinancialReport report);
// A day the report is taken at is chosen.
[[nodiscard]] bool usesAsOf(FinancialReport report);

} // namespace oz::accounting
