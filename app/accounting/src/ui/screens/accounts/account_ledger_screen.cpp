/*
 * Builds the ledger page of one account from what the providers deliver and redraws it whenever
 * they change. Three inputs meet here: the ledger for the account and the chosen span, the money
 * format, and the account's own record from the lookups. Changing the span starts a new ledger
 * watch, while switching voided lines just recomputes the view from the ledger already held. Both
 * end in render(), which derives m_view and fills the label, table and footer from it. The header
 * is rebuilt separately, when the account's record changes, so its controls are recreated from the
 * state kept in the members.
 */
#include "accounting/src/ui/screens/accounts/account_ledger_screen.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/kit/journal_entry_actions.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/launch.h>

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// A zero leaves its cell blank.
AcCell ledgerAmountCell(const Money &money, qint64 minor)
{
    // Used for debit and credit cells; the Balance column calls AcCell::amount directly, so a
    // balance of zero is still written out.
    return minor == 0 ? AcCell{.kind = AcCellKind::text} : AcCell::amount(money, minor);
}

// Picks the first span in the constructor. Without loaded settings it falls back to fiscalYearOf
// for today; the settings watch later passes new settings to the picker and does not itself assign
// m_span.
DateSpan ledgerStartSpan(const tk::AsyncValue<BookSettings> &settings)
{
    return settings.value() ? settings.value()->currentFiscalYear() : fiscalYearOf(today(), 1);
}

} // namespace

// The initialisers after the first read m_ref, not ref, which has been moved from by then. This
// relies on m_ref being declared before m_span and m_money, since members are initialised in
// declaration order.
AccountLedgerScreen::AccountLedgerScreen(tk::Ref ref, QString accountId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_accountId(std::move(accountId)), m_span(ledgerStartSpan(m_ref.read(settingsProvider))),
      m_money(m_ref.read(moneyProvider))
{
    setObjectName(QStringLiteral("accountLedgerScreen"));
    // The cell functions outlive this constructor and share this one Money, so a new format
    // reaches them without rebuilding the columns.
    const std::shared_ptr<Money> money = std::make_shared<Money>(m_money);
    std::vector<AcColumn<LedgerRow>> columns{
        {.label = QStringLiteral("Date"), .flex = 2, .cell = [](const LedgerRow &row) { return AcCell::text(formatDay(row.date)); }},
        {.label = QStringLiteral("Number"), .flex = 2, .cell = [](const LedgerRow &row) { return AcCell::muted(row.number); }},
        {.label = QStringLiteral("Narration"), .flex = 6, .cell = [](const LedgerRow &row) { return AcCell::text(ledgerNarration(row)); }},
        {.label = QStringLiteral("Debit"), .flex = 2, .numeric = true,
         .cell = [money](const LedgerRow &row) { return ledgerAmountCell(*money, row.debit); }},
        {.label = QStringLiteral("Credit"), .flex = 2, .numeric = true,
         .cell = [money](const LedgerRow &row) { return ledgerAmountCell(*money, row.credit); }},
        {.label = QStringLiteral("Balance"), .flex = 2, .numeric = true,
         .cell = [money](const LedgerRow &row) { return AcCell::amount(*money, row.balance); }},
    };
    // The table's callbacks hold a guarded pointer, which turns null when the screen is destroyed,
    // so a late call does nothing or returns no actions.
    QPointer<AccountLedgerScreen> alive(this);
    m_table = new AcTable<LedgerRow>(std::move(columns),
                                     {.onTap = [alive](const LedgerRow &row) {
                                          if (alive)
                                              openLedgerRow(alive, row);
                                      },
                                      .actions = [alive](const LedgerRow &row) {
                                          return alive ? ledgerRowActions(alive, alive->m_ref, row) : std::vector<AcRowAction>{};
                                      },
                                      .footer = AcTableFooter{},
                                      .dimmed = [](const LedgerRow &row) { return row.voided; },
                                      .noun = QStringLiteral("record"),
                                      .key = [](const LedgerRow &row) { return row.lineId; }});
    m_table->setObjectName(QStringLiteral("ledgerTable"));
    m_opening = acLabel(QStringLiteral("ledgerOpening"), QString(), &AcText::amount);
    m_content = new QWidget;
    auto *contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(space::k10);
    contentColumn->addWidget(m_opening);
    contentColumn->addWidget(m_table, 1);
    m_body = new AcAsync;

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    column->addWidget(acFill(m_body), 1);
    column->addStretch(0); // takes the slack of a phone's page, where the table's height is fixed
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { renderHeader(); });
    // The settings are also kept in m_settings because renderHeader() makes a new picker each time
    // it rebuilds and has to hand them over again.
    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) {
        m_settings = settings;
        if (m_picker)
            m_picker->setSettings(settings);
    });
    // Both copies must change together: m_money formats the opening label, footer and CSV, *money
    // the cells. If one were missed, the rows and the totals would show different formats.
    m_ref.watch(moneyProvider, this, [this, money](const Money &current) {
        m_money = current;
        *money = current;
        render();
    });
    watchLedger();
    renderHeader();
    render();
}

// Defaulted here because the header just forward-declares Lookups, and destroying the unique_ptr
// needs the complete type.
AccountLedgerScreen::~AccountLedgerScreen() = default;

// The watch hangs on an object of its own rather than on the screen, so a change of span can drop
// the previous one without touching the screen's other watches. Deleting is harmless on the first
// call, when the pointer is null.
void AccountLedgerScreen::watchLedger()
{
    delete m_ledgerWatch;
    m_ledgerWatch = new QObject(this);
    m_ref.watch(accountLedgerProvider(AccountSpanKey{m_accountId, m_span}), m_ledgerWatch,
                [this](const tk::AsyncValue<AccountLedger> &ledger) {
                    m_ledger = ledger;
                    render();
                });
}

// Needs no new request: render() derives the view again from m_ledger. The flag is stored even
// before the tabs exist, and renderHeader() applies it to them.
void AccountLedgerScreen::setShowVoided(bool show)
{
    m_showVoided = show;
    if (m_voidedTabs)
        m_voidedTabs->setSelected(show);
    render();
}

void AccountLedgerScreen::setSpan(const DateSpan &span)
{
    m_span = span;
    if (m_picker)
        m_picker->setSpan(span);
    // Clears the old period's figures first, so they are not shown under the new span. It has to
    // come before watchLedger(), or it could overwrite a ledger delivered while the watch is being
    // set up.
    m_ledger = tk::AsyncValue<AccountLedger>::loading();
    watchLedger();
    render();
}

// Runs on each lookups change, but rebuilds just when this account's record differs from the one
// shown, so that unrelated changes leave the controls alone.
void AccountLedgerScreen::renderHeader()
{
    const QHash<QString, Account> accounts = m_lookups->accountMap();
    const auto found = accounts.constFind(m_accountId);
    const std::optional<Account> account = found == accounts.constEnd() ? std::nullopt : std::optional(*found);
    // m_headerShown covers the first call: with the account not found, both sides are std::nullopt
    // and compare equal, and without the flag no header would be built.
    if (m_headerShown && account == m_shownAccount)
        return;
    m_headerShown = true;
    m_shownAccount = account;
    // The new controls take over m_showVoided, m_span and m_settings, so the user's choices
    // survive a rebuild.
    m_voidedTabs = new AcTabs<bool>({{false, QStringLiteral("Hide voided")}, {true, QStringLiteral("Show voided")}},
                                    [this](const bool &show) { setShowVoided(show); });
    m_voidedTabs->setObjectName(QStringLiteral("ledgerVoidedTabs"));
    m_voidedTabs->setSelected(m_showVoided);
    m_picker = new AcPeriodPicker({.span = m_span, .onChanged = [this](const DateSpan &span) { setSpan(span); }});
    m_picker->setSettings(m_settings);
    m_export = acButton(QStringLiteral("Export CSV"), ButtonRole::secondary);
    m_export->setObjectName(QStringLiteral("ledgerExport"));
    delete m_header;
    m_header = new AcPageHeader({.title = account ? account->code + QStringLiteral(" · ") + account->name : QStringLiteral("Account"),
                                 .subtitle = account ? QString(label(account->type)) + QStringLiteral(" · ") + label(account->subtype) : QString(),
                                 .actions = {m_voidedTabs, m_picker, m_export},
                                 .crumbs = {QStringLiteral("General ledger")}});
    m_headerSlot->addWidget(m_header);
    // The new export button has no press handler yet; render() gives it one if a ledger is loaded.
    render();
}

void AccountLedgerScreen::render()
{
    const AccountLedger *ledger = m_ledger.value();
    // Without a ledger the view is emptied too, so view() does not return rows of an earlier
    // period.
    m_view = ledger ? ledgerViewOf(*ledger, m_showVoided) : LedgerView{};
    // An empty function leaves the button without an action until there is something to export.
    if (m_export)
        m_export->setOnPressed(ledger ? std::function<void()>([this] { exportLedger(); }) : std::function<void()>());
    if (ledger) {
        m_opening->setText(QStringLiteral("Opening balance ") + m_money.format(ledger->opening));
        m_table->setRows(m_view.rows);
        AcCell closing = AcCell::amount(m_money, m_view.closing);
        // One entry per column, in column order: the label under Date, nothing under Number and
        // Narration, then the debit, credit and balance figures.
        m_table->setFooter(AcTableFooter{{AcCell::text(QStringLiteral("Closing balance")), std::nullopt, std::nullopt,
                                          AcCell::amount(m_money, m_view.debits), AcCell::amount(m_money, m_view.credits), closing}});
        // The cells format through the shared Money, so a changed format needs a repaint even when
        // the rows are the same.
        m_table->body()->viewport()->update();
    }
    // The content is built once and filled above, before the body is given it to show.
    m_body->render(m_ledger, [this](const AccountLedger &) { return m_content; });
}

// Passes m_view, so the export follows the voided choice and the recomputed balances on screen.
std::vector<AcCsvRow> AccountLedgerScreen::csvRows() const
{
    const AccountLedger *ledger = m_ledger.value();
    return ledger ? ledgerCsvRows(*ledger, m_view, m_money) : std::vector<AcCsvRow>{};
}

// Before the ledger has loaded, the name is just "ledger-" without a code.
QString AccountLedgerScreen::csvFileName() const
{
    const AccountLedger *ledger = m_ledger.value();
    return QStringLiteral("ledger-") + (ledger ? ledger->account.code : QString());
}

// File name and rows are both taken at the moment of the press, from the ledger then held.
void AccountLedgerScreen::exportLedger()
{
    tk::launch(this, exportCsv(this, csvFileName(), csvRows()));
}

} // namespace oz::accounting
