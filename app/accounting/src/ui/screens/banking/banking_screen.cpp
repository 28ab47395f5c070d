/*
 * Runs the banking page: a fixed header and figure strip above a slot whose content is thrown away
 * and rebuilt. Provider watches store what arrives in members and then call a render method;
 * renderFigures() refills the strip in place, while renderAccounts() replaces the account list and
 * the register together. Picking an account or a period only changes m_selectedId or m_span and
 * runs renderAccounts() again. The selection is kept as an id and resolved against the current
 * accounts on each use, so it may be unset or out of date.
 */
#include "accounting/src/ui/screens/banking/banking_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/report_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_stack_watch.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/screens/banking/bank_account_row.h"
#include "accounting/src/ui/screens/banking/bank_register.h"
#include "accounting/src/ui/screens/banking/banking_rules.h"
#include "accounting/src/ui/screens/banking/new_bank_account_dialog.h"
#include "accounting/src/ui/screens/banking/reconcile_screen.h"
#include "accounting/src/ui/screens/banking/transfer_dialog.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Used twice: as the account panel's fixed width and as part of the window width below which the
// page stacks.
constexpr int kBankingListWidth = 260;
constexpr int kBankingHeadingWidth = 420;

RoleButton *bankingButton(const QString &label, ButtonRole kind, AcIcon icon, std::function<void()> onPressed)
{
    auto *button = acButton(label, kind, std::move(onPressed));
    button->setKitIcon(acKitIcon(icon));
    return button;
}

QString bankingAccountCount(std::size_t count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" account") : QStringLiteral(" accounts"));
}

} // namespace

BankingScreen::BankingScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider)), m_span(bankRegisterStartSpan(today()))
{
    setObjectName(QStringLiteral("bankingScreen"));
    m_addAccount = bankingButton(QStringLiteral("Add account"), ButtonRole::secondary, AcIcon::plus, [this] { showNewBankAccountDialog(this); });
    m_addAccount->setObjectName(QStringLiteral("bankingAddAccount"));
    m_transfer = bankingButton(QStringLiteral("Transfer"), ButtonRole::secondary, AcIcon::swap, [this] {
        // Resolved when the button is pressed, so the dialog starts with the account whose
        // register shows even if the user has not picked one.
        const std::optional<Account> account = selectedAccount();
        showTransferDialog(this, account ? std::optional(account->id) : std::nullopt);
    });
    m_transfer->setObjectName(QStringLiteral("bankingTransfer"));
    m_receive = bankingButton(QStringLiteral("Receive money"), ButtonRole::secondary, AcIcon::arrowLeft,
                              [this] { openNewDocumentLink(this, {.kind = DocumentKind::receipt, .paymentAccountId = m_selectedId}); });
    m_receive->setObjectName(QStringLiteral("bankingReceive"));
    m_spend = bankingButton(QStringLiteral("Spend money"), ButtonRole::primary, AcIcon::arrowRight,
                            [this] { openNewDocumentLink(this, {.kind = DocumentKind::expense, .paymentAccountId = m_selectedId}); });
    m_spend->setObjectName(QStringLiteral("bankingSpend"));
    auto *header = new AcPageHeader({.title = QStringLiteral("Cash & banking"),
                                     .subtitle = QStringLiteral("Bank and cash accounts, registers, transfers and statement reconciliation"),
                                     .actions = {m_addAccount, m_transfer, m_receive, m_spend}});
    m_figures = new AcKpiStrip;
    m_figures->setObjectName(QStringLiteral("bankingFigures"));

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k16);
    // The page's margins are set only here, so that they follow a change between phone and
    // desktop.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    // On a phone, and in a window that leaves the register too little beside the list, the
    // accounts stand above the register as the phone's strip of cards.
    const QMargins padding = acPagePaddingOf(nullptr);
    // The limit is what the two columns need side by side: both side paddings, the list, the gap
    // and kAcDetailLeast for the register. A change rebuilds only the accounts, since the header
    // and figures do not depend on stacking.
    m_stack = new AcStackWatch(this, padding.left() + padding.right() + kBankingListWidth + space::k16 + kAcDetailLeast,
                               [this](bool) { renderAccounts(); });
    column->addWidget(header);
    column->addWidget(m_figures);
    m_bodySlot = new QVBoxLayout;
    m_bodySlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_bodySlot, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    // The lookups and watches come after the layout because their callbacks render into m_figures
    // and m_bodySlot, which must exist by then.
    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { render(); });
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        render();
    });
    m_ref.watch(accountBalancesProvider, this, [this](const tk::AsyncValue<QHash<QString, qint64>> &balances) {
        // Without a value the balances become an empty hash, so the accounts show 0 until balances
        // arrive.
        m_balances = balances.value() ? *balances.value() : QHash<QString, qint64>{};
        render();
    });
    m_ref.watch(cashForecastProvider, this, [this](const tk::AsyncValue<std::vector<CashForecastWeek>> &forecast) {
        // An empty forecast makes the projected figure fall back to its dash. Only the figures use
        // it, so the register is left alone.
        m_forecast = forecast.value() ? *forecast.value() : std::vector<CashForecastWeek>{};
        renderFigures();
    });
    render();
}

// Defined here, where Lookups is a complete type: the header only declares that class, and the
// unique_ptr needs its full definition to delete it.
BankingScreen::~BankingScreen() = default;

std::optional<Account> BankingScreen::selectedAccount() const
{
    return selectedCashAccount(m_lookups->cashAccounts(), m_selectedId);
}

void BankingScreen::selectAccount(const QString &id)
{
    m_selectedId = id;
    // The figures cover all cash accounts, so a new selection does not touch them.
    renderAccounts();
}

void BankingScreen::setSpan(const DateSpan &span)
{
    m_span = span;
    // The rebuild creates a new picker and a new register, and both take their period from m_span,
    // so it has to be stored first.
    renderAccounts();
}

// The same day keeps the same span, and with it the provider's entry: a rebuild loads nothing.
void BankingScreen::watchCashFlow()
{
    const QDate day = today();
    // Going back 29 days gives 30 with both ends counted.
    const DateSpan span(day.addDays(-29), day);
    if (m_cashFlowSpan == span)
        return;
    m_cashFlowSpan = span;
    // The watch hangs on an object of its own instead of the screen, so that the previous day's
    // watch can be dropped while the screen lives on. On the first call the pointer is null and
    // the delete does nothing.
    delete m_cashFlowWatch;
    m_cashFlowWatch = new QObject(this);
    m_ref.watch(cashFlowProvider(span), m_cashFlowWatch, [this](const tk::AsyncValue<CashFlowStatement> &statement) {
        m_cashFlow = statement;
        renderFigures();
    });
}

void BankingScreen::render()
{
    // Checked on each full render, so a page left open past midnight moves to the new 30 days the
    // next time money, balances or lookups change.
    watchCashFlow();
    renderFigures();
    renderAccounts();
}

void BankingScreen::renderFigures()
{
    // The constructor sets up callbacks that lead here before m_lookups is assigned. Such an early
    // call can be skipped because the constructor ends with a full render().
    if (!m_lookups)
        return;
    const std::vector<Account> accounts = m_lookups->cashAccounts();
    qint64 total = 0;
    // An account missing from the hash counts as 0, yet it is still included in the number of
    // accounts in the note.
    for (const Account &account : accounts)
        total += m_balances.value(account.id);
    AcKpi cash{.label = QStringLiteral("Cash & bank"), .value = m_money.format(total), .note = bankingAccountCount(accounts.size())};
    AcKpi flow{.label = QStringLiteral("Net cash flow, 30 days"), .value = QStringLiteral("–"), .note = QStringLiteral("Receipts less payments")};
    // The figure keeps its dash and default tone until a statement has loaded.
    if (const CashFlowStatement *statement = m_cashFlow.value()) {
        flow.value = m_money.format(statement->netOperating() + statement->netInvesting() + statement->netFinancing());
        flow.tone = statement->netChange() < 0 ? AcTone::negative : AcTone::positive;
    }
    AcKpi projected{.label = QStringLiteral("Projected in 4 weeks"), .value = QStringLiteral("–"),
                    .note = QStringLiteral("Open invoices and bills by due date")};
    // The weeks are counted from 0, so entry 3 closes the fourth week. A shorter forecast leaves
    // the dash rather than showing an earlier week under this label.
    if (m_forecast.size() >= 4) {
        const qint64 closing = m_forecast[3].closing;
        projected.value = m_money.format(closing);
        projected.tone = closing < 0 ? AcTone::negative : AcTone::neutral;
    }
    m_figures->setItems({std::move(cash), std::move(flow), std::move(projected)});
}

void BankingScreen::renderAccounts()
{
    if (!m_lookups)
        return;
    const std::vector<Account> accounts = m_lookups->cashAccounts();
    // The fallback account is not written back to m_selectedId, so the page keeps following the
    // default bank account until the user picks one.
    const std::optional<Account> selected = selectedCashAccount(accounts, m_selectedId);
    const bool phone = m_stack && m_stack->isStacked();
    // Deleting the body also deletes the register and the Reconcile button inside it, so both
    // pointers are cleared at once. With no account to show they stay null, and callers of
    // shownRegister() and reconcileButton() must expect that.
    delete m_body;
    m_register = nullptr;
    m_reconcile = nullptr;
    if (!selected) {
        m_body = new AcCard(acEmptyState(AcIcon::bank, QStringLiteral("No bank accounts"),
                                             QStringLiteral("Add your bank and cash accounts to track money in and out.")));
        m_bodySlot->addWidget(m_body);
        return;
    }
    m_body = new QWidget;
    // The two layouts are different types, so one branch is cast to their common base to let the
    // conditional compile.
    QBoxLayout *row = phone ? static_cast<QBoxLayout *>(new QVBoxLayout(m_body)) : new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k16);
    row->addWidget(accountList(accounts, selected->id, phone));
    // Only the register has a stretch factor, so it takes the space the list leaves.
    row->addWidget(registerArea(*selected, phone), 1);
    m_bodySlot->addWidget(m_body);
}

// Builds the same choice in two forms, a strip of cards when stacked and a scrolling panel of rows
// otherwise. Both mark the account with selectedId and report a tap through selectAccount(), which
// rebuilds the whole body.
QWidget *BankingScreen::accountList(const std::vector<Account> &accounts, const QString &selectedId, bool phone)
{
    if (phone) {
        std::vector<QWidget *> cards;
        for (const Account &account : accounts) {
            const qint64 balance = m_balances.value(account.id);
            auto *body = acLabel(QStringLiteral("bankingCardBalance"), amountText(m_money, balance, false), [balance] {
                AcTextStyle style = AcText::amount();
                style.font.setWeight(QFont::DemiBold);
                return balance < 0 ? style.withColor(AcColors::red()) : style;
            });
            // The id is copied into the handler because the account belongs to a vector local to
            // renderAccounts(), which is gone by the time of a tap.
            cards.push_back(new AcChoiceCard(account.name, body, account.id == selectedId, [this, id = account.id] { selectAccount(id); }));
        }
        return acChoiceStrip(std::move(cards));
    }
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (const Account &account : accounts)
        rows->addWidget(new BankAccountRow(account, m_balances.value(account.id), m_money, account.id == selectedId,
                                           [this, id = account.id] { selectAccount(id); }));
    // The stretch takes up spare height, so a few accounts stay together at the top of the panel.
    rows->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    // The panel's own surface shows through under the last row.
    list->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *panel = new AcPanel({.title = QStringLiteral("Accounts"),
                               .subtitle = QStringLiteral("Select an account to view its register"),
                               .child = scroll,
                               .insets = QMargins(0, 0, 0, 0),
                               .expand = true});
    panel->setObjectName(QStringLiteral("bankingAccounts"));
    panel->setFixedWidth(kBankingListWidth);
    return panel;
}

// Puts the heading and tools above a new register for the account. The bar is a column when
// stacked and a row otherwise.
QWidget *BankingScreen::registerArea(const Account &account, bool phone)
{
    auto *area = new QWidget;
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);

    auto *heading = new QWidget;
    auto *headingColumn = new QVBoxLayout(heading);
    headingColumn->setContentsMargins(0, 0, 0, 0);
    headingColumn->setSpacing(space::k2);
    headingColumn->addWidget(acLabel(QStringLiteral("bankingRegisterTitle"), account.name + QStringLiteral(" – register"), &AcText::sectionTitle));
    headingColumn->addWidget(acLabel(QStringLiteral("bankingRegisterSubtitle"),
                                     QStringLiteral("Account ") + account.code + QStringLiteral(" · ") + label(account.subtype), &AcText::muted));
    if (!phone)
        heading->setMaximumWidth(kBankingHeadingWidth);
    // A new period goes through setSpan(), which replaces this picker along with the rest of the
    // body.
    auto *picker = new AcPeriodPicker({.span = m_span, .onChanged = [this](const DateSpan &span) { setSpan(span); }});
    picker->setSettings(m_ref.read(settingsProvider));
    m_reconcile = bankingButton(QStringLiteral("Reconcile"), ButtonRole::secondary, AcIcon::checkCircle,
                                [this, id = account.id] { (void)pushAcPage(this, new ReconcileScreen(m_ref, id)); });
    m_reconcile->setObjectName(QStringLiteral("bankingReconcile"));

    QBoxLayout *bar = phone ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
    bar->setSpacing(space::k10);
    // In a row the heading's stretch pushes the tools to the right edge; in a column it would only
    // add height, so it is 0 there.
    bar->addWidget(heading, phone ? 0 : 1, Qt::AlignLeft);
    auto *tools = new QHBoxLayout;
    tools->setSpacing(space::k10);
    tools->addWidget(picker);
    tools->addWidget(m_reconcile);
    if (phone)
        tools->addStretch(1);
    bar->addLayout(tools);
    column->addLayout(bar);
    // The register cannot change its account or period, which is why renderAccounts() builds a new
    // one for each choice.
    m_register = new BankRegister(m_ref, account.id, m_span);
    column->addWidget(acFill(m_register), 1);
    return area;
}

} // namespace oz::accounting
