/*
 * Shows an account's ledger for a fixed span in a table that is built once and then refilled. Two
 * watches, on the money format and on the ledger, store what they receive and call render(), which
 * turns the ledger into a BankRegisterView and hands its rows and totals to the table. The AcAsync
 * body gets the ledger in whatever state it is and is given the table to show for a loaded one.
 * Account and span are passed in at construction and have no setters, so showing others takes a
 * new BankRegister.
 */
#include "accounting/src/ui/screens/banking/bank_register.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/journal_entry_actions.h"

#include <QPointer>
#include <QVBoxLayout>

#include <ranges>

namespace oz::accounting {
namespace {

// A zero leaves its cell blank.
AcCell bankRegisterAmount(const Money &money, qint64 minor)
{
    return minor == 0 ? AcCell{.kind = AcCellKind::text} : AcCell::amount(money, minor);
}

// Totals are sums, not gains or losses: never red.
AcCell bankRegisterTotal(const Money &money, qint64 minor)
{
    AcCell cell = AcCell::amount(money, minor);
    cell.negative = false;
    return cell;
}

AcCell bankRegisterMark(const LedgerRow &row)
{
    // The column still needs a cell for an unreconciled line, so it gets an empty text one.
    if (!row.reconciled)
        return AcCell{.kind = AcCellKind::text};
    return AcCell{.kind = AcCellKind::icon, .icon = AcIcon::checkCircle, .tip = QStringLiteral("Reconciled to a bank statement")}.inTone(
        AcTone::positive);
}

} // namespace

BankRegisterView bankRegisterViewOf(const AccountLedger &ledger)
{
    // The ledger's rows must come oldest first, as the reverse iterators copy them newest first.
    // Debits count as money in and credits as money out: debits of 500 and 300 with a credit of
    // 200 give 800 in and 200 out.
    BankRegisterView view{.rows = {ledger.rows.rbegin(), ledger.rows.rend()}, .closing = ledger.closing()};
    for (const LedgerRow &row : ledger.rows) {
        view.moneyIn += row.debit;
        view.moneyOut += row.credit;
    }
    return view;
}

BankRegister::BankRegister(tk::Ref ref, QString accountId, DateSpan span, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider)), m_cellMoney(std::make_shared<Money>(m_money))
{
    setObjectName(QStringLiteral("bankRegister"));
    // The column lambdas share this one Money object. The columns are built only once, so a new
    // currency setting reaches the cells by overwriting the object, not by rebuilding the table.
    const std::shared_ptr<Money> money = m_cellMoney;
    std::vector<AcColumn<LedgerRow>> columns{
        {.label = QStringLiteral("Date"), .flex = 2, .width = 104, .cell = [](const LedgerRow &row) { return AcCell::text(formatDay(row.date)); }},
        {.label = QStringLiteral("Entry"), .flex = 2, .width = 88, .cell = [](const LedgerRow &row) { return AcCell::muted(row.number); }},
        {.label = QStringLiteral("Description"), .flex = 5, .cell = [](const LedgerRow &row) { return AcCell::text(row.memo); }},
        {.label = QStringLiteral("Contact"), .flex = 3,
         .cell = [](const LedgerRow &row) { return AcCell::muted(row.contactName.value_or(QStringLiteral("–"))); }},
        {.label = QStringLiteral("In"), .flex = 2, .width = 112, .numeric = true,
         .cell = [money](const LedgerRow &row) { return bankRegisterAmount(*money, row.debit); }},
        {.label = QStringLiteral("Out"), .flex = 2, .width = 112, .numeric = true,
         .cell = [money](const LedgerRow &row) { return bankRegisterAmount(*money, row.credit); }},
        {.label = QStringLiteral("Balance"), .flex = 2, .width = 124, .numeric = true,
         .cell = [money](const LedgerRow &row) { return AcCell::amount(*money, row.balance); }},
        {.label = QString(), .flex = 2, .width = 40, .cell = bankRegisterMark},
    };
    // The table's handlers hold a guarded pointer, so a tap or menu request that arrives after the
    // register is gone does nothing or yields no actions.
    QPointer<BankRegister> alive(this);
    m_table = new AcTable<LedgerRow>(
        std::move(columns),
        {.onTap = [alive](const LedgerRow &row) {
             if (alive)
                 openLedgerRow(alive, row);
         },
         .actions = [alive](const LedgerRow &row) {
             return alive ? ledgerRowActions(alive, alive->m_ref, row) : std::vector<AcRowAction>{};
         },
         .footer = AcTableFooter{},
         .empty = acEmptyState(AcIcon::receipt, QStringLiteral("No transactions in this period")),
         .dimmed = [](const LedgerRow &row) { return row.voided; },
         .noun = QStringLiteral("transaction"),
         .key = [](const LedgerRow &row) { return row.lineId; }});
    m_table->setObjectName(QStringLiteral("bankRegisterTable"));
    m_body = new AcAsync;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body);

    m_ref.watch(moneyProvider, this, [this](const Money &current) {
        // Both copies must change before render(): the footer is formatted with m_money and the
        // cells with *m_cellMoney.
        m_money = current;
        *m_cellMoney = current;
        render();
    });
    m_ref.watch(accountLedgerProvider(AccountSpanKey{std::move(accountId), std::move(span)}), this,
                [this](const tk::AsyncValue<AccountLedger> &ledger) {
                    m_ledger = ledger;
                    render();
                });
    // Puts up the loading state, or whatever the watches have delivered by now.
    render();
}

void BankRegister::render()
{
    // Without a value the table keeps its earlier rows and footer; only the body below is told of
    // the new state.
    if (const AccountLedger *ledger = m_ledger.value()) {
        BankRegisterView view = bankRegisterViewOf(*ledger);
        AcCell opening = AcCell::muted(QStringLiteral("Opening ") + m_money.plain(ledger->opening));
        m_table->setRows(std::move(view.rows));
        // One entry per column, in the order of the constructor's list: the opening balance stands
        // under Description, and Entry, Contact and the mark stay empty. A column added or moved
        // there must be matched here.
        m_footer = AcTableFooter{{AcCell::text(QStringLiteral("Period")), std::nullopt, opening, std::nullopt,
                                  bankRegisterTotal(m_money, view.moneyIn), bankRegisterTotal(m_money, view.moneyOut),
                                  AcCell::amount(m_money, view.closing), std::nullopt}};
        m_table->setFooter(m_footer);
    }
    m_body->render(m_ledger, [this](const AccountLedger &) { return m_table; });
}

} // namespace oz::accounting
