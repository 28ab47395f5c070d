#include "accounting/src/services/report_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/dates.h"
#include "accounting/src/services/report_object.h"

#include "core/api/reply_decoding.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace oz::accounting {
namespace {

// One call's reply decoded by `decode`. The operation and parameters are named locals, since
// a temporary built inside a co_await expression is destroyed twice by g++ 12.
template<class Result, class Decode>
QCoro::Task<Result> fetch(BooksApi &api, QString operation, tk::Json parameters, Decode decode)
{
    auto calling = api.call(std::move(operation), std::move(parameters));
    const tk::Json result = co_await calling;
    co_return decode(result);
}

// The same for replies that can run to many thousand lines: the decode runs on a worker thread,
// so the GUI thread only receives the finished value. `decode` touches nothing but its argument.
template<class Result, class Decode>
QCoro::Task<Result> fetchLarge(BooksApi &api, QString operation, tk::Json parameters, Decode decode)
{
    auto calling = api.call(std::move(operation), std::move(parameters));
    tk::Json result = co_await calling;
    // QFuture keeps only QException failures, so the worker hands every failure back by value.
    auto work = [result = std::move(result), decode]() {
        auto outcome = std::make_shared<DecodedReply<Result>>();
        try {
            outcome->value.emplace(decode(result));
        } catch (...) {
            outcome->error = std::current_exception();
        }
        return outcome;
    };
    QFuture<std::shared_ptr<DecodedReply<Result>>> decoding = QtConcurrent::run(std::move(work));
    const std::shared_ptr<DecodedReply<Result>> outcome = co_await decoding;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

template<class Record>
Record recordOf(const tk::Json &json)
{
    return Record::fromJson(json);
}

template<class Record>
std::vector<Record> resultListOf(const tk::Json &json)
{
    return ReportObject::listOf(json, "result", &Record::fromJson);
}

tk::Json dayParameters(const char *key, QDate day)
{
    tk::Json parameters = tk::Json::object();
    parameters[key] = dayKey(day);
    return parameters;
}

} // namespace

QCoro::Task<TrialBalance> ReportService::trialBalance(QDate asOf) const
{
    return fetch<TrialBalance>(m_api, QStringLiteral("reports.trialBalance"), dayParameters("asOf", asOf),
                               recordOf<TrialBalance>);
}

QCoro::Task<BalanceSheet> ReportService::balanceSheet(QDate asOf) const
{
    return fetch<BalanceSheet>(m_api, QStringLiteral("reports.balanceSheet"), dayParameters("asOf", asOf),
                               recordOf<BalanceSheet>);
}

QCoro::Task<ProfitAndLoss> ReportService::profitAndLoss(DateSpan span, bool compare) const
{
    tk::Json parameters = spanParameters(span);
    parameters["compare"] = compare;
    parameters["projectId"] = nullptr;
    return fetch<ProfitAndLoss>(m_api, QStringLiteral("reports.profitAndLoss"), std::move(parameters),
                                recordOf<ProfitAndLoss>);
}

QCoro::Task<CashFlowStatement> ReportService::cashFlow(DateSpan span) const
{
    return fetch<CashFlowStatement>(m_api, QStringLiteral("reports.cashFlow"), spanParameters(span),
                                    recordOf<CashFlowStatement>);
}

QCoro::Task<std::vector<CashForecastWeek>> ReportService::cashForecast(int weeks) const
{
    tk::Json parameters = tk::Json::object();
    parameters["weeks"] = weeks;
    return fetch<std::vector<CashForecastWeek>>(m_api, QStringLiteral("reports.cashForecast"), std::move(parameters),
                                                resultListOf<CashForecastWeek>);
}

QCoro::Task<ExpensePerSales> ReportService::expensePerSales(DateSpan span, bool projectsOnly) const
{
    tk::Json parameters = spanParameters(span);
    parameters["projectsOnly"] = projectsOnly;
    return fetch<ExpensePerSales>(m_api, QStringLiteral("reports.expensePerSales"), std::move(parameters),
                                  recordOf<ExpensePerSales>);
}

QCoro::Task<std::vector<MonthlyTotals>> ReportService::monthlyIncomeExpense(QDate from) const
{
    tk::Json parameters = dayParameters("from", from);
    parameters["months"] = 6;
    return fetch<std::vector<MonthlyTotals>>(m_api, QStringLiteral("reports.monthlyIncomeExpense"),
                                             std::move(parameters), resultListOf<MonthlyTotals>);
}

QCoro::Task<std::vector<StockValuationRow>> ReportService::stockValuation() const
{
    return fetch<std::vector<StockValuationRow>>(m_api, QStringLiteral("reports.stockValuation"), tk::Json::object(),
                                                 resultListOf<StockValuationRow>);
}

QCoro::Task<qint64> ReportService::inventoryLedgerBalance() const
{
    return fetch<qint64>(m_api, QStringLiteral("reports.inventoryLedgerBalance"), tk::Json::object(),
                         [](const tk::Json &result) { return truncatedInteger(result, "inventoryLedgerBalance"); });
}

QCoro::Task<std::vector<Account>> ReportService::accounts() const
{
    return fetch<std::vector<Account>>(m_api, QStringLiteral("chart.accounts"), tk::Json::object(), rowsOf<Account>);
}

QCoro::Task<KeyedValues<Movement>> ReportService::movements() const
{
    const tk::Json parameters = {{"from", nullptr}, {"to", nullptr}, {"projectId", nullptr}, {"contactId", nullptr}};
    return fetch<KeyedValues<Movement>>(m_api, QStringLiteral("reports.movements"), parameters, movementsOf);
}

QCoro::Task<AccountLedger> ReportService::accountLedger(QString accountId, DateSpan span) const
{
    tk::Json parameters = tk::Json::object();
    parameters["accountId"] = accountId.toStdString();
    parameters["span"] = spanArg(span);
    return fetchLarge<AccountLedger>(m_api, QStringLiteral("reports.accountLedger"), std::move(parameters),
                                     recordOf<AccountLedger>);
}

QCoro::Task<JournalReportData> ReportService::journalLines(DateSpan span) const
{
    return fetchLarge<JournalReportData>(m_api, QStringLiteral("reports.journalLines"), spanParameters(span),
                                         journalReportDataOf);
}

QCoro::Task<std::vector<ProjectLedgerRow>> ReportService::projectLedger(QString projectId) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectId"] = projectId.toStdString();
    return fetch<std::vector<ProjectLedgerRow>>(m_api, QStringLiteral("reports.projectLedger"), std::move(parameters),
                                                resultListOf<ProjectLedgerRow>);
}

QCoro::Task<std::vector<AccountAmount>> ReportService::projectCostBreakdown(QString projectId) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectId"] = projectId.toStdString();
    return fetch<std::vector<AccountAmount>>(
        m_api, QStringLiteral("reports.projectCostBreakdown"), std::move(parameters),
        [](const tk::Json &result) { return ReportObject::listOf(result, "result", accountAmountOf); });
}

QCoro::Task<KeyedValues<ProjectFinancials>> ReportService::projectFinancials(std::optional<DateSpan> span) const
{
    tk::Json parameters = tk::Json::object();
    parameters["span"] = span ? spanArg(*span) : tk::Json(nullptr);
    return fetch<KeyedValues<ProjectFinancials>>(m_api, QStringLiteral("reports.projectFinancials"),
                                                 std::move(parameters), projectFinancialsOf);
}

QCoro::Task<std::vector<AgedRow>> ReportService::aged(bool receivables, std::optional<QDate> asOf) const
{
    tk::Json parameters = tk::Json::object();
    parameters["receivables"] = receivables;
    parameters["asOf"] = optDayArg(asOf);
    return fetch<std::vector<AgedRow>>(m_api, QStringLiteral("reports.aged"), std::move(parameters), resultListOf<AgedRow>);
}

QCoro::Task<MonthlyComparison> ReportService::monthlyComparison(bool projectsOnly, std::optional<int> fiscalYear) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectsOnly"] = projectsOnly;
    parameters["fiscalYear"] = fiscalYear ? tk::Json(*fiscalYear) : tk::Json(nullptr);
    return fetch<MonthlyComparison>(m_api, QStringLiteral("reports.monthlyComparison"), std::move(parameters),
                                    recordOf<MonthlyComparison>);
}

QCoro::Task<YearlyComparison> ReportService::yearlyComparison(bool projectsOnly, bool samePeriod) const
{
    tk::Json parameters = tk::Json::object();
    parameters["projectsOnly"] = projectsOnly;
    parameters["samePeriod"] = samePeriod;
    return fetch<YearlyComparison>(m_api, QStringLiteral("reports.yearlyComparison"), std::move(parameters),
                                   recordOf<YearlyComparison>);
}

} // namespace oz::accounting
