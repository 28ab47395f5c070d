#pragma once
// The statements the books server computes, as the report service decodes them: trial balance,
// balance sheet, profit and loss, cash flow, cash forecast, expense per sales, the monthly
// income and expense trend and the stock valuation. Immutable values; each adds the few
// figures derived from the server's (totals, profit lines, whether the sheet balances).
// Money values are integers of minor units of the books' currency.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/product.h"

#include <toolkit/json/json_node.h>

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

// An account with an amount, as the reports list them {"account", "amount"}.
using AccountAmount = std::pair<Account, qint64>;

struct TrialBalanceRow {
    Account account;
    qint64 debit = 0;
    qint64 credit = 0;
    std::optional<QString> note;

    [[nodiscard]] static TrialBalanceRow fromJson(const tk::JsonNode &json);
    friend bool operator==(const TrialBalanceRow &, const TrialBalanceRow &) = default;
};

struct TrialBalance {
    std::vector<TrialBalanceRow> rows;

    [[nodiscard]] qint64 totalDebit() const;
    [[nodiscard]] qint64 totalCredit() const;

    // The reply {"asOf", "rows"}; "asOf" must be a date and is not kept.
    [[nodiscard]] static TrialBalance fromJson(const tk::JsonNode &json);
    friend bool operator==(const TrialBalance &, const TrialBalance &) = default;
};

struct ReportLine {
    QString label;
    qint64 amount = 0;
    // The amount of the comparison period.
    std::optional<qint64> compare;
    std::optional<Account> account;

    [[nodiscard]] static ReportLine fromJson(const tk::JsonNode &json);
    friend bool operator==(const ReportLine &, const ReportLine &) = default;
};

struct ReportSection {
    QString title;
    std::vector<ReportLine> lines;
    qint64 total = 0;
    std::optional<qint64> compareTotal;

    [[nodiscard]] static ReportSection fromJson(const tk::JsonNode &json);
    friend bool operator==(const ReportSection &, const ReportSection &) = default;
};

struct BalanceSheet {
    QDate asOf;
    ReportSection currentAssets;
    ReportSection fixedAssets;
    ReportSection currentLiabilities;
    ReportSection longTermLiabilities;
    ReportSection equity;

    // Assets less liabilities.
    [[nodiscard]] qint64 netAssets() const;
    // Net assets equal equity exactly.
    [[nodiscard]] bool balances() const;

    [[nodiscard]] static BalanceSheet fromJson(const tk::JsonNode &json);
    friend bool operator==(const BalanceSheet &, const BalanceSheet &) = default;
};

struct ProfitAndLoss {
    DateSpan span{QDate(), QDate()};
    // None when the server compared with no other period.
    std::optional<DateSpan> compareSpan;
    ReportSection revenue;
    ReportSection costOfSales;
    ReportSection operatingExpenses;
    ReportSection otherIncome;
    ReportSection otherExpenses;

    [[nodiscard]] qint64 operatingProfit() const;
    [[nodiscard]] qint64 netProfit() const;
    // The same over the comparison totals (a missing one counts 0); none without a comparison.
    [[nodiscard]] std::optional<qint64> compareOperatingProfit() const;
    [[nodiscard]] std::optional<qint64> compareNetProfit() const;

    [[nodiscard]] static ProfitAndLoss fromJson(const tk::JsonNode &json);
    friend bool operator==(const ProfitAndLoss &, const ProfitAndLoss &) = default;
};

struct CashFlowLine {
    QString label;
    qint64 amount = 0;

    [[nodiscard]] static CashFlowLine fromJson(const tk::JsonNode &json);
    friend bool operator==(const CashFlowLine &, const CashFlowLine &) = default;
};

struct CashFlowStatement {
    DateSpan span{QDate(), QDate()};
    qint64 openingCash = 0;
    qint64 closingCash = 0;
    std::vector<CashFlowLine> operating;
    std::vector<CashFlowLine> investing;
    std::vector<CashFlowLine> financing;

    [[nodiscard]] qint64 netOperating() const;
    [[nodiscard]] qint64 netInvesting() const;
    [[nodiscard]] qint64 netFinancing() const;
    [[nodiscard]] qint64 netChange() const;

    [[nodiscard]] static CashFlowStatement fromJson(const tk::JsonNode &json);
    friend bool operator==(const CashFlowStatement &, const CashFlowStatement &) = default;
};

struct CashForecastWeek {
    QDate weekStart;
    qint64 inflow = 0;
    qint64 outflow = 0;
    // Cash expected at the end of the week.
    qint64 closing = 0;

    [[nodiscard]] static CashForecastWeek fromJson(const tk::JsonNode &json);
    friend bool operator==(const CashForecastWeek &, const CashForecastWeek &) = default;
};

struct MonthSales {
    DateSpan span{QDate(), QDate()};
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;

    [[nodiscard]] static MonthSales fromJson(const tk::JsonNode &json);
    friend bool operator==(const MonthSales &, const MonthSales &) = default;
};

struct ExpensePerSales {
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;
    std::vector<AccountAmount> accounts;
    std::vector<MonthSales> months;

    [[nodiscard]] qint64 net() const { return revenue - costOfSales - expenses; }

    [[nodiscard]] static ExpensePerSales fromJson(const tk::JsonNode &json);
    friend bool operator==(const ExpensePerSales &, const ExpensePerSales &) = default;
};

// `amount` per `per` of `sales`, rounded to the nearest integer, halves away from zero; none
// when there are no sales (0 or less).
[[nodiscard]] std::optional<qint64> perSales(qint64 amount, qint64 sales, qint64 per);

struct MonthlyTotals {
    QDate month;
    qint64 income = 0;
    qint64 expenses = 0;

    [[nodiscard]] static MonthlyTotals fromJson(const tk::JsonNode &json);
    friend bool operator==(const MonthlyTotals &, const MonthlyTotals &) = default;
};

// The quantity on hand of one product; the stock report values it from the product's average cost.
struct StockValuationRow {
    Product product;
    double onHand = 0;

    [[nodiscard]] static StockValuationRow fromJson(const tk::JsonNode &json);
    friend bool operator==(const StockValuationRow &, const StockValuationRow &) = default;
};

// {"account", "amount"}.
[[nodiscard]] AccountAmount accountAmountOf(const tk::JsonNode &json);

} // namespace oz::accounting
