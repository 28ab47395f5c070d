/*
 * Builds the parameters of each report request, sends it through the books client and names the
 * function that decodes the reply. The methods are not coroutines: they return the client's task
 * as it is, so a failure reaches the caller when that task is awaited. Single reports decode with
 * their own fromJson, while lists mostly go through resultListOf. Nothing is cached or shared but
 * the client reference, so calls need no particular order.
 */
#include "accounting/src/services/report_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/report_object.h"

namespace oz::accounting {
namespace {

// Made to be passed by address as the decoder of a call, as in &resultListOf<AgedRow>. Record
// needs a static fromJson that recordsOf can use; a type read by a free function cannot go through
// here.
template<class Record>
std::vector<Record> resultListOf(const tk::JsonNode &json)
{
    return recordsOf(json, "result", &Record::fromJson);
}

// Returns an object with the day under the one key given. Callers may add further keys to it, as
// monthlyIncomeExpense does.
tk::Json dayParameters(const char *key, QDate day)
{
    tk::Json parameters = tk::Json::object();
    parameters[key] = dayKey(day);
    return parameters;
}

} // namespace

QCoro::Task<TrialBalance> ReportService::trialBalance(QDate asOf) const
{
    return m_api.call(QStringLiteral("reports.trialBalance"), dayParameters("asOf", asOf), &TrialBalance::fromJson);
}

QCoro::Task<BalanceSheet> ReportService::balanceSheet(QDate asOf) const
{
    return m_api.call(QStringLiteral("reports.balanceSheet"), dayParameters("asOf", asOf), &BalanceSheet::fromJson);
}

QCoro::Task<ProfitAndLoss> ReportService::profitAndLoss(DateSpan span, bool compare) const
{
    // Here the span's own object is the parameter object, and the other keys are added beside its
    // members. accountLedger and projectFinancials instead put the span under a "span" key, so the
    // two helpers cannot be exchanged.
    tk::Json parameters = spanParameters(span);
    parameters["compare"] = compare;
    // This method offers no choice of project, so the key is sent as null.
    parameters["projectId"] = nullptr;
    return m_api.call(QStringLiteral("reports.profitAndLoss"), std::move(parameters), &ProfitAndLoss::fromJson);
}

QCoro::Task<CashFlowStatement> ReportService::cashFlow(DateSpan span) const
{
    return m_api.call(QStringLiteral("reports.cashFlow"), spanParameters(span), &CashFlowStatement::fromJson);
}

QCoro::Task<std::vector<CashForecastWeek>> ReportService::cashForecast(int weeks) const
{
    tk::Json parameters = tk::Json::object();
    parameters["weeks"] = weeks;
    return m_api.call(QStringLiteral("reports.cashForecast"), std::move(parameters), &resultListOf<CashForecastWeek>);
}

QCoro::Task<ExpensePerSales> ReportService::expensePerSales(DateSpan span, bool projectsOnly) const
{
    tk::Json parameters = spanParameters(span);
    parameters["projectsOnly"] = projectsOnly;
    return m_api.call(QStringLiteral("reports.expensePerSales"), std::move(parameters), &ExpensePerSales::fromJson);
}

QCoro::Task<std::vector<MonthlyTotals>> ReportService::monthlyIncomeExpense(QDate from) const
{
    tk::Json parameters = dayParameters("from", from);
    // The number of months is fixed here and not open to the caller; the declaration's comment
    // promises the same six, so the two have to change together.
    parameters["months"] = 6;
    return m_api.call(QStringLiteral("reports.monthlyIncomeExpense"), std::move(parameters),
                      &resultListOf<MonthlyTotals>);
}

QCoro::Task<std::vector<StockValuationRow>> ReportService::stockValuation() const
{
    return m_api.call(QStringLiteral("reports.stockValuation"), tk::Json::object(), &resultListOf<StockValuationRow>);
}

// The reply is a bare number, not a record, so it is decoded by truncatedInteger: 1250.75 comes
// back as 1250. Its second argument is the name a DecodeError will carry.
QCoro::Task<qint64> ReportService::inventoryLedgerBalance() const
{
    return m_api.call(QStringLiteral("reports.inventoryLedgerBalance"), tk::Json::object(),
                      [](const tk::JsonNode &result) { return truncatedInteger(result, "inventoryLedgerBalance"); });
}

QCoro::Task<std::vector<Account>> ReportService::accounts() const
{
    // The operation belongs to "chart", unlike the "reports" ones around it, and its rows are read
    // by rowsOf instead of resultListOf.
    return m_api.call(QStringLiteral("chart.accounts"), tk::Json::object(), &rowsOf<Account>);
}

QCoro::Task<KeyedValues<Movement>> ReportService::movements() const
{
    // Each inner pair starts with a text, which makes the whole an object and not a list of lists.
    // All four filters are null because the method takes none.
    const tk::Json parameters = {{"from", nullptr}, {"to", nullptr}, {"projectId", nullptr}, {"contactId", nullptr}};
    return m_api.call(QStringLiteral("reports.movements"), parameters, movementsOf);
}

QCoro::Task<AccountLedger> ReportService::accountLedger(QString accountId, DateSpan span) const
{
    tk::Json parameters = tk::Json::object();
    // The JSON value stores std::string, so the QString is converted to UTF-8 first.
    parameters["accountId"] = accountId.toStdString();
    parameters["span"] = spanArg(span);
    return m_api.call(QStringLiteral("reports.accountLedger"), std::move(parameters), &AccountLedger::fromJson);
}

QCoro::Task<JournalReportData> ReportService::journalLines(DateSpan span) const
{
    return m_api.call(QStringLiteral("reports.journalLines"), spanParameters(span), journalReportDataOf);
}

QCoro::Task<std::vector<ProjectLedgerRow>> ReportService::projectLedger(QString projectId) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectId"] = projectId.toStdString();
    return m_api.call(QStringLiteral("reports.projectLedger"), std::move(parameters), &resultListOf<ProjectLedgerRow>);
}

QCoro::Task<std::vector<AccountAmount>> ReportService::projectCostBreakdown(QString projectId) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectId"] = projectId.toStdString();
    // AccountAmount is read by the free function accountAmountOf, hence a lambda in place of
    // resultListOf.
    return m_api.call(QStringLiteral("reports.projectCostBreakdown"), std::move(parameters),
                      [](const tk::JsonNode &result) { return recordsOf(result, "result", accountAmountOf); });
}

QCoro::Task<KeyedValues<ProjectFinancials>> ReportService::projectFinancials(std::optional<DateSpan> span) const
{
    tk::Json parameters = tk::Json::object();
    // Both branches are spelled as tk::Json because the conditional operator needs a common type.
    // Without a span the key is still there, holding null.
    parameters["span"] = span ? spanArg(*span) : tk::Json(nullptr);
    return m_api.call(QStringLiteral("reports.projectFinancials"), std::move(parameters), projectFinancialsOf);
}

QCoro::Task<std::vector<AgedRow>> ReportService::aged(bool receivables, std::optional<QDate> asOf) const
{
    tk::Json parameters = tk::Json::object();
    parameters["receivables"] = receivables;
    // The day is optional, so it goes through optDayArg and not through dayKey, which the required
    // days use.
    parameters["asOf"] = optDayArg(asOf);
    return m_api.call(QStringLiteral("reports.aged"), std::move(parameters), &resultListOf<AgedRow>);
}

QCoro::Task<MonthlyComparison> ReportService::monthlyComparison(bool projectsOnly, std::optional<int> fiscalYear) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectsOnly"] = projectsOnly;
    // The test is whether a year was given, not what it is: 2024 is sent as 2024, and no year as
    // null.
    parameters["fiscalYear"] = fiscalYear ? tk::Json(*fiscalYear) : tk::Json(nullptr);
    return m_api.call(QStringLiteral("reports.monthlyComparison"), std::move(parameters), &MonthlyComparison::fromJson);
}

// Both parameters are bools, so a swapped pair still compiles. The first is projectsOnly:
// yearlyComparison(false, true) asks for all bookings, each year up to the same day.
QCoro::Task<YearlyComparison> ReportService::yearlyComparison(bool projectsOnly, bool samePeriod) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectsOnly"] = projectsOnly;
    parameters["samePeriod"] = samePeriod;
    return m_api.call(QStringLiteral("reports.yearlyComparison"), std::move(parameters), &YearlyComparison::fromJson);
}

} // namespace oz::accounting
