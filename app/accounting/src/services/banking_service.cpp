/*
 * Sends each banking operation through the shared BooksApi with named parameters, and decodes the
 * reply as rows, a text or a whole number, depending on the operation. Amounts travel as integers
 * in minor units and dates as day keys. The arithmetic is the server's: reconcile() passes on the
 * statement balance and the chosen lines without adding them up. watchReconciliations() reruns
 * reconciliations(), so both give the same list.
 */
#include "accounting/src/services/banking_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {
namespace {

// The whole parameter set of reconciliations() and reconciledBalance(), which differ only in the
// operation and the decoder.
tk::Json accountArg(const QString &accountId)
{
    return {{"accountId", accountId.toStdString()}};
}

// Line and entry arrive nested in one record, so no second call is needed to find the entry a line
// belongs to.
UnreconciledLine unreconciledLineOf(const tk::Json &json)
{
    const JsonReader reader(json, "UnreconciledLine");
    return {reader.decodeWith("line", &rowOf<JournalLine>), reader.decodeWith("entry", &rowOf<JournalEntry>)};
}

} // namespace

QCoro::Task<QString> BankingService::createAccount(QString code, QString name, AccountSubtype subtype,
                                                   qint64 openingBalanceMinor, QDate openingDate) const
{
    // The opening balance and its date are sent even when the balance is 0, so the operation gets
    // the same keys each time.
    tk::Json parameters = {
        {"code", code.toStdString()},
        {"name", name.toStdString()},
        {"subtype", std::string(nameOf(subtype))},
        // The new-account dialog takes no description; the chart's account dialog adds one later.
        {"description", nullptr},
        {"openingBalanceMinor", openingBalanceMinor},
        {"openingDate", dayKey(openingDate)},
    };
    return callForText(m_api, QStringLiteral("banking.createAccount"), std::move(parameters));
}

QCoro::Task<JournalEntry> BankingService::transfer(QString fromAccountId, QString toAccountId, qint64 amountMinor,
                                                   QDate date, QString memo) const
{
    // The amount goes out unchanged in minor units: in a currency with two decimals, 12.50 is
    // 1250.
    tk::Json parameters = {
        {"fromAccountId", fromAccountId.toStdString()},
        {"toAccountId", toAccountId.toStdString()},
        {"amountMinor", amountMinor},
        {"date", dayKey(date)},
        {"memo", memo.toStdString()},
    };
    return m_api.call(QStringLiteral("banking.transfer"), std::move(parameters), &rowOf<JournalEntry>);
}

QCoro::Task<QString> BankingService::reconcile(QString accountId, QDate statementDate, qint64 statementBalanceMinor,
                                               QStringList lineIds) const
{
    // All the lines go in a single call together with the statement's figures; a reconciliation is
    // not built up line by line from here.
    tk::Json parameters = {
        {"accountId", accountId.toStdString()},
        {"statementDate", dayKey(statementDate)},
        {"statementBalanceMinor", statementBalanceMinor},
        {"lineIds", textListArg(lineIds)},
    };
    return callForText(m_api, QStringLiteral("banking.reconcile"), std::move(parameters));
}

QCoro::Task<> BankingService::undoReconciliation(QString reconciliationId) const
{
    auto calling = m_api.call(QStringLiteral("banking.undoReconciliation"),
                              {{"reconciliationId", reconciliationId.toStdString()}});
    // The reply is dropped, and a failure reaches the caller as the call's exception.
    co_await calling;
}

QCoro::Task<std::vector<Reconciliation>> BankingService::reconciliations(QString accountId) const
{
    return m_api.call(QStringLiteral("banking.reconciliations"), accountArg(accountId), &rowsOf<Reconciliation>);
}

QCoro::Task<qint64> BankingService::reconciledBalance(QString accountId) const
{
    return m_api.call(QStringLiteral("banking.reconciledBalance"), accountArg(accountId), &wholeNumberResult);
}

QCoro::Task<std::vector<UnreconciledLine>> BankingService::unreconciledLines(QString accountId, QDate upTo) const
{
    tk::Json parameters = {{"accountId", accountId.toStdString()}, {"upTo", dayKey(upTo)}};
    return m_api.call(
        QStringLiteral("banking.unreconciledLines"), std::move(parameters),
        [](const tk::JsonNode &result) { return recordsOf(result, "unreconciled lines", &unreconciledLineOf); });
}

tk::Stream<std::vector<Reconciliation>> BankingService::watchReconciliations(QString accountId) const
{
    // The watched name covers reconciliations as a whole, so a change to another account's also
    // reruns this query. accountId is copied because the lambda runs after this method has
    // returned; this is only a pointer, so the service must outlive the stream.
    return m_api.watch<std::vector<Reconciliation>>({QStringLiteral("reconciliations")},
                                                    [this, accountId] { return reconciliations(accountId); });
}

} // namespace oz::accounting
