#pragma once
// Bank and cash accounts, transfers between them and bank reconciliation. The server creates
// the accounts, posts the opening-balance and transfer entries and marks reconciled lines.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/data/schema/reconciliation.h"

#include <toolkit/async/stream.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace oz::accounting {

class BooksApi;

// A journal line not yet reconciled, with the entry it belongs to.
using UnreconciledLine = std::pair<JournalLine, JournalEntry>;

class BankingService final
{
public:
    explicit BankingService(BooksApi &api) : m_api(api) {}

    // The new account's id. The opening balance (0 for none) is posted on `openingDate`.
    [[nodiscard]] QCoro::Task<QString> createAccount(QString code, QString name, AccountSubtype subtype,
                                                     qint64 openingBalanceMinor, QDate openingDate) const;
    // The posted transfer entry.
    [[nodiscard]] QCoro::Task<JournalEntry> transfer(QString fromAccountId, QString toAccountId, qint64 amountMinor,
                                                     QDate date, QString memo) const;
    // Marks `lineIds` reconciled against the statement; the new reconciliation's id.
    [[nodiscard]] QCoro::Task<QString> reconcile(QString accountId, QDate statementDate, qint64 statementBalanceMinor,
                                                 QStringList lineIds) const;
    [[nodiscard]] QCoro::Task<> undoReconciliation(QString reconciliationId) const;
    [[nodiscard]] QCoro::Task<std::vector<Reconciliation>> reconciliations(QString accountId) const;
    // In minor units.
    [[nodiscard]] QCoro::Task<qint64> reconciledBalance(QString accountId) const;
    // The account's unreconciled lines dated up to `upTo`, in the server's order.
    [[nodiscard]] QCoro::Task<std::vector<UnreconciledLine>> unreconciledLines(QString accountId, QDate upTo) const;
    // The account's reconciliations, again whenever "reconciliations" changes.
    [[nodiscard]] tk::Stream<std::vector<Reconciliation>> watchReconciliations(QString accountId) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
