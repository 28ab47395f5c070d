/*
 * Sends the budget operations to the server and decodes what comes back. Each service method packs
 * its arguments into a JSON object and hands it to the books client under an operation name; the
 * reading methods also pass a decoder for the reply. Of the inputs, only the number of months in
 * setAmounts() is checked here before sending. The variance figures are worked out locally from
 * rows already decoded.
 */
#include "accounting/src/services/budget_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/services/books_call.h"

#include "core/wire/json_value.h"

#include <cstdlib>
#include <stdexcept>

namespace oz::accounting {
namespace {

const char *const kTwelveMonthsNeeded = "A budget row needs 12 months";

tk::Json budgetArg(const QString &budgetId)
{
    return {{"budgetId", budgetId.toStdString()}};
}

// Both failures end as a DecodeError carrying `key`, the account id, so the message tells which
// account's amounts were bad.
qint64 truncatedNumber(const tk::Json &value, const std::string &key)
{
    if (!value.is_number())
        throw DecodeError("budget amounts", key, std::string("must hold numbers only, got ") + jsonKindName(value));
    try {
        return wireSerializer().readInteger(value);
    } catch (const WireProblem &problem) {
        throw DecodeError("budget amounts", key, problem.text);
    }
}

// A reply of {"a1": [100, 200]} becomes one pair of "a1" and {100, 200}. Lists are taken at the
// length they have, so a reader of the result must not index twelve months unchecked. An empty
// object gives an empty result.
BudgetAmounts amountsOf(const tk::Json &result)
{
    if (!result.is_object())
        throw DecodeError("budget amounts", {}, std::string("must be an object, got ") + jsonKindName(result));
    BudgetAmounts amounts;
    amounts.reserve(result.size());
    for (const auto &[accountId, months] : result.items()) {
        if (!months.is_array())
            throw DecodeError("budget amounts", accountId, std::string("must be a list, got ") + jsonKindName(months));
        std::vector<qint64> values;
        values.reserve(months.size());
        for (const tk::Json &month : months)
            values.push_back(truncatedNumber(month, accountId));
        amounts.emplace_back(QString::fromStdString(accountId), std::move(values));
    }
    return amounts;
}

} // namespace

BudgetVsActualRow BudgetVsActualRow::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "BudgetVsActualRow");
    return {
        .account = reader.decodeWith("account", &rowOf<Account>),
        .budget = wholeNumber(reader, "budget"),
        .actual = wholeNumber(reader, "actual"),
    };
}

// With 1000 planned and 1200 posted, an income account gives 200 and an expense account -200.
// Every type other than income takes the second form.
qint64 BudgetVsActualRow::variance() const
{
    return account.type == AccountType::income ? actual - budget : budget - actual;
}

std::optional<double> BudgetVsActualRow::variancePercent() const
{
    if (budget == 0)
        return std::nullopt;
    // Dividing by the absolute budget keeps the variance's sign. An expense budget of -500 with
    // -400 posted has a variance of -100 and gives -20 percent; dividing by -500 would turn it
    // into a favourable 20.
    return double(variance()) / double(std::llabs(budget)) * 100.0;
}

QCoro::Task<std::vector<Budget>> BudgetService::list() const
{
    return m_api.call(QStringLiteral("budgets.list"), tk::Json::object(), &rowsOf<Budget>);
}

QCoro::Task<QString> BudgetService::create(QString name, int fiscalYear) const
{
    // The create dialog takes no notes; the key is part of the operation all the same.
    tk::Json parameters = {{"name", name.toStdString()}, {"fiscalYear", fiscalYear}, {"notes", nullptr}};
    return callForText(m_api, QStringLiteral("budgets.create"), std::move(parameters));
}

QCoro::Task<> BudgetService::rename(QString id, QString name) const
{
    tk::Json parameters = {{"id", id.toStdString()}, {"name", name.toStdString()}};
    auto calling = m_api.call(QStringLiteral("budgets.rename"), std::move(parameters));
    // Awaited rather than returned, since the call's task carries a result and this one carries
    // none. A failed call still reaches the caller through the await.
    co_await calling;
}

QCoro::Task<> BudgetService::deleteBudget(QString id) const
{
    auto calling = m_api.call(QStringLiteral("budgets.delete"), {{"id", id.toStdString()}});
    co_await calling;
}

QCoro::Task<> BudgetService::setAmounts(QString budgetId, QString accountId, std::vector<qint64> months) const
{
    // This is a coroutine, so the exception surfaces when the caller awaits the task, not at the
    // call itself.
    if (months.size() != std::size_t(kMonths))
        throw std::invalid_argument(kTwelveMonthsNeeded);
    tk::Json parameters = {
        {"budgetId", budgetId.toStdString()},
        {"accountId", accountId.toStdString()},
        {"months", months},
    };
    auto calling = m_api.call(QStringLiteral("budgets.setAmounts"), std::move(parameters));
    co_await calling;
}

// The percentage is sent as given: 5 stands for five percent, not 0.05.
QCoro::Task<> BudgetService::fillFromActuals(QString budgetId, int sourceFiscalYear, double upliftPercent) const
{
    tk::Json parameters = {
        {"budgetId", budgetId.toStdString()},
        {"sourceFiscalYear", sourceFiscalYear},
        {"upliftPercent", upliftPercent},
    };
    auto calling = m_api.call(QStringLiteral("budgets.fillFromActuals"), std::move(parameters));
    co_await calling;
}

QCoro::Task<BudgetAmounts> BudgetService::amounts(QString budgetId) const
{
    // amountsOf() runs on the reply, so a malformed one fails the returned task.
    return m_api.call(QStringLiteral("budgets.amounts"), budgetArg(budgetId), &amountsOf);
}

QCoro::Task<std::vector<BudgetVsActualRow>> BudgetService::versusActual(QString budgetId, int fromMonth,
                                                                        int toMonth) const
{
    // Months count from 0 at the start of the financial year: 3 to 5 asks for its fourth, fifth
    // and sixth months. The range goes out unchecked.
    tk::Json parameters = {{"budgetId", budgetId.toStdString()}, {"fromMonth", fromMonth}, {"toMonth", toMonth}};
    return m_api.call(QStringLiteral("budgets.versusActual"), std::move(parameters), [](const tk::JsonNode &result) {
        return recordsOf(result, "budget versus actual", &BudgetVsActualRow::fromJson);
    });
}

} // namespace oz::accounting
