#pragma once
// The reports area of the books: statements, ledgers, ageing, comparisons and the journal lines
// of the journal report. The server computes every figure; each operation sends one request
// with its parameters (keys in a fixed order, every listed key sent, null included) and decodes
// the reply into the report records (the journal lines and the account ledger, which grow with
// the books, on a worker thread). Books makes one, holding nothing but the client; a failed
// call is the client's AccountingException, a reply of the wrong shape a DecodeError.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/domain/ledger_reports.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

class ReportService final
{
public:
    explicit ReportService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<TrialBalance> trialBalance(QDate asOf) const;
    [[nodiscard]] QCoro::Task<BalanceSheet> balanceSheet(QDate asOf) const;
    // `compare` asks for the comparison period too.
    [[nodiscard]] QCoro::Task<ProfitAndLoss> profitAndLoss(DateSpan span, bool compare = false) const;
    [[nodiscard]] QCoro::Task<CashFlowStatement> cashFlow(DateSpan span) const;
    [[nodiscard]] QCoro::Task<std::vector<CashForecastWeek>> cashForecast(int weeks = 12) const;
    // `projectsOnly`: only sales and costs booked to projects.
    [[nodiscard]] QCoro::Task<ExpensePerSales> expensePerSales(DateSpan span, bool projectsOnly = false) const;
    // Six months from the month of `from`.
    [[nodiscard]] QCoro::Task<std::vector<MonthlyTotals>> monthlyIncomeExpense(QDate from) const;
    [[nodiscard]] QCoro::Task<std::vector<StockValuationRow>> stockValuation() const;
    // The ledger balance of the inventory account, to compare with the value of the stock.
    [[nodiscard]] QCoro::Task<qint64> inventoryLedgerBalance() const;

    [[nodiscard]] QCoro::Task<std::vector<Account>> accounts() const;
    [[nodiscard]] QCoro::Task<KeyedValues<Movement>> movements() const;
    [[nodiscard]] QCoro::Task<AccountLedger> accountLedger(QString accountId, DateSpan span) const;
    [[nodiscard]] QCoro::Task<JournalReportData> journalLines(DateSpan span) const;
    [[nodiscard]] QCoro::Task<std::vector<ProjectLedgerRow>> projectLedger(QString projectId) const;
    [[nodiscard]] QCoro::Task<std::vector<AccountAmount>> projectCostBreakdown(QString projectId) const;
    [[nodiscard]] QCoro::Task<KeyedValues<ProjectFinancials>> projectFinancials(std::optional<DateSpan> span = std::nullopt) const;
    // `receivables`: money owed by customers, else money owed to suppliers.
    [[nodiscard]] QCoro::Task<std::vector<AgedRow>> aged(bool receivables, std::optional<QDate> asOf = std::nullopt) const;
    // `fiscalYear`: the calendar year the wanted fiscal year starts in; none for the current one.
    [[nodiscard]] QCoro::Task<MonthlyComparison> monthlyComparison(bool projectsOnly = false,
                                                                   std::optional<int> fiscalYear = std::nullopt) const;
    // `samePeriod`: each year only up to today's day and month.
    [[nodiscard]] QCoro::Task<YearlyComparison> yearlyComparison(bool projectsOnly = false, bool samePeriod = false) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
