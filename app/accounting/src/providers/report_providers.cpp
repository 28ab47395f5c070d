#include "accounting/src/providers/report_providers.h"

#include "accounting/src/data/dates.h"

namespace oz::accounting {
namespace {

qint64 naturalBalance(AccountType type, const Movement &movement)
{
    const bool debitSide = type == AccountType::asset || type == AccountType::expense;
    return debitSide ? movement.debit - movement.credit : movement.credit - movement.debit;
}

QCoro::Task<QHash<QString, qint64>> loadAccountBalances(Books &books)
{
    auto loadingAccounts = books.reports().accounts();
    const std::vector<Account> accounts = co_await loadingAccounts;
    auto loadingMovements = books.reports().movements();
    const KeyedValues<Movement> movements = co_await loadingMovements;
    QHash<QString, Movement> byAccount;
    for (const auto &[accountId, movement] : movements)
        byAccount.insert(accountId, movement);
    QHash<QString, qint64> balances;
    for (const Account &account : accounts)
        balances.insert(account.id, naturalBalance(account.type, byAccount.value(account.id)));
    co_return balances;
}

} // namespace

ChangeSet ledgerTables()
{
    return {QStringLiteral("journal_entries"), QStringLiteral("journal_lines"), QStringLiteral("accounts")};
}

ChangeSet ledgerTablesAnd(std::initializer_list<QString> more)
{
    ChangeSet tables = ledgerTables();
    tables.insert(more);
    return tables;
}

tk::Stream<QHash<QString, qint64>> watchAccountBalances(tk::Ref ref)
{
    return liveBooks<QHash<QString, qint64>>(std::move(ref), ledgerTables(), &loadAccountBalances);
}

tk::Stream<std::vector<MonthlyTotals>> watchMonthlyTrend(tk::Ref ref)
{
    const QDate today = oz::accounting::today();
    const QDate from = addMonths(QDate(today.year(), today.month(), 1), -5);
    return liveBooks<std::vector<MonthlyTotals>>(std::move(ref), ledgerTables(),
                                                 [from](Books &books) { return books.reports().monthlyIncomeExpense(from); });
}

} // namespace oz::accounting
