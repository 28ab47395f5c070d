/*
 * Shows one contact's page: a header with actions, key figures, payments on account, the contact
 * card and a table of its documents. The constructor lays out fixed slots and watches each source
 * the page reads; a change in one of them runs render(), which reads them all again and finds the
 * contact by id. The header and the card are remade only when something they show has changed,
 * while the figures, the on-account panel and the table rows are refreshed on each pass. The
 * table's cells read the money and the day from m_values, so render() updates those first.
 */
#include "accounting/src/ui/screens/contacts/contact_detail_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/contact_rules.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_pane_row.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/kit/document_cells.h"
#include "accounting/src/ui/screens/contacts/contact_card.h"
#include "accounting/src/ui/screens/contacts/contact_detail_rules.h"
#include "core/theme/theme_tokens.h"

#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {

// What the table's cells need beyond the document itself. The screen and the columns share one
// instance: render() writes to it and the cells read it when drawn, so the columns need not be
// remade when the money or the day changes.
struct ContactDocumentValues {
    Money money{QStringLiteral("AED"), 2};
    QDate today;
};

namespace {

// Treats a list that has not loaded as an empty one, so render() needs no separate path for
// loading. The result is a reference, valid only as long as the loaded value it came from; the
// fallback is static so that it outlives the call.
template <typename T>
const std::vector<T> &contactPageListOf(const tk::AsyncValue<std::vector<T>> &loaded)
{
    static const std::vector<T> none;
    return loaded.value() ? *loaded.value() : none;
}

// These are the same two states that contactDocumentFigures counts as open. Keep them in step, or
// the count in the figures will no longer match the rows that show a balance.
bool contactPageIsOpen(const TradeDocument &document)
{
    return document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
}

std::vector<AcColumn<TradeDocument>> contactDocumentColumns(std::shared_ptr<const ContactDocumentValues> values)
{
    std::vector<AcColumn<TradeDocument>> columns;
    columns.push_back({.label = QStringLiteral("Date"),
                       .cell = [](const TradeDocument &d) { return AcCell::text(formatDay(d.issueDate.date())); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.issueDate.date(); }});
    // Sorts by the number alone, although the cell also names the kind. Drafts without a number
    // share an empty key.
    columns.push_back({.label = QStringLiteral("Document"),
                       .flex = 3,
                       .cell = [](const TradeDocument &d) { return AcCell::link(contactDocumentLabel(d)); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.number.value_or(QString()); }});
    columns.push_back({.label = QStringLiteral("Due"),
                       .cell = [](const TradeDocument &d) {
                           return d.dueDate ? AcCell::text(formatDay(d.dueDate->date())) : AcCell::dash();
                       },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey {
                           return d.dueDate ? AcSortKey{d.dueDate->date()} : AcSortKey{};
                       }});
    columns.push_back({.label = QStringLiteral("Total"),
                       .numeric = true,
                       .cell = [values](const TradeDocument &d) { return documentTotalCell(d, values->money); },
                       .sortKey = [](const TradeDocument &d) -> AcSortKey { return d.totalMinor; }});
    columns.push_back({.label = QStringLiteral("Balance"),
                       .numeric = true,
                       .cell = [values](const TradeDocument &d) {
                           // Paid, draft and voided documents show a dash rather than an amount.
                           // This column and the status column have no sort key.
                           return contactPageIsOpen(d) ? AcCell::amount(values->money, outstandingOf(d)) : AcCell::dash();
                       }});
    columns.push_back({.label = QStringLiteral("Status"),
                       .cell = [values](const TradeDocument &d) { return documentStatusCell(d, values->today); }});
    return columns;
}

std::vector<AcKpi> contactPageKpis(qint64 balance, const ContactDocumentFigures &figures, const Money &money)
{
    // The tone and the note both follow the number of overdue documents, not the amount. With two
    // of them owing 15000 minor units together, the tile formats 15000, notes "2 past due" and
    // turns negative.
    const bool nothingLate = figures.overdue == 0;
    return {{.label = QStringLiteral("Balance"),
             .value = money.format(balance),
             .note = QString::number(figures.open) + QStringLiteral(" open documents"),
             .tone = balance != 0 ? AcTone::info : AcTone::neutral},
            {.label = QStringLiteral("Overdue"),
             .value = money.format(figures.overdueMinor),
             .note = nothingLate ? QStringLiteral("Nothing past due") : QString::number(figures.overdue) + QStringLiteral(" past due"),
             .tone = nothingLate ? AcTone::positive : AcTone::negative},
            {.label = QStringLiteral("Turnover, this year"),
             .value = money.format(figures.turnoverMinor),
             .note = QStringLiteral("Net of tax")}};
}

// Swaps the one widget a slot holds. The old one is deleted at once, which also takes it out of
// the layout, so the slot never holds two. A null `next` just empties the slot and leaves the
// pointer null.
template <typename View>
void replaceContactPagePart(QVBoxLayout *slot, View *&current, View *next)
{
    delete current;
    current = next;
    if (next)
        slot->addWidget(next);
}

} // namespace

// The initialiser list creates m_values before the body runs, because makeTable() hands it to the
// columns. The figures and the table are made once and kept; the header, the on-account panel and
// the card start out as empty slots that render() fills.
ContactDetailScreen::ContactDetailScreen(tk::Ref ref, QString contactId, ContactPageLinks links, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_contactId(std::move(contactId)), m_links(std::move(links)),
      m_values(std::make_shared<ContactDocumentValues>())
{
    setObjectName(QStringLiteral("contactDetailScreen"));
    m_figures = new AcKpiStrip;
    m_table = makeTable();

    m_page = new QWidget;
    auto *column = new QVBoxLayout(m_page);
    column->setSpacing(space::k14);
    // The page's margins are set only here. The flag passed in is ignored, since acPagePaddingOf
    // works the padding out from the screen itself.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    // The slots hold the order of the page, so a part can be replaced later without finding its
    // place among its neighbours again.
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    column->addWidget(m_figures);
    m_onAccountSlot = new QVBoxLayout;
    m_onAccountSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_onAccountSlot);
    // The pane row needs a widget now, but the card depends on data that may not be loaded. This
    // holder stands in the row for good, and the cards come and go inside it.
    auto *cardHolder = new QWidget;
    m_cardSlot = new QVBoxLayout(cardHolder);
    m_cardSlot->setContentsMargins(0, 0, 0, 0);
    // The only stretched item of the column, so it takes the height that the header, the figures
    // and the on-account panel leave.
    column->addWidget(acFill(new AcPaneRow(cardHolder, 300, m_table), 820), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = acScrollOnPhone(m_page);
    outer->addWidget(m_body);

    // All sources share one handler, since the parts draw on several of them at once: the figures,
    // for example, need the documents, the balances and the money.
    const auto rerender = [this](const auto &) { render(); };
    m_ref.watch(contactsProvider, this, rerender);
    m_ref.watch(settingsProvider, this, rerender);
    m_ref.watch(moneyProvider, this, rerender);
    m_ref.watch(priceListsProvider, this, rerender);
    m_ref.watch(documentsProvider(true), this, rerender);
    m_ref.watch(documentsProvider(false), this, rerender);
    m_ref.watch(contactBalancesProvider, this, rerender);
    m_ref.watch(onAccountProvider, this, rerender);
    // Draws from whatever is loaded by now, or hides the page if the contact is not there yet.
    render();
}

ContactDetailScreen::~ContactDetailScreen() = default;

void ContactDetailScreen::render()
{
    const std::vector<Contact> &contacts = contactPageListOf(m_ref.read(contactsProvider));
    const auto found = std::find_if(contacts.begin(), contacts.end(),
                                    [this](const Contact &contact) { return contact.id == m_contactId; });
    // Reached when the contact is gone and also while the contacts are still loading. The page is
    // hidden, not destroyed, and the watches stay on, so it comes back once the contact is found.
    // Clearing m_shown makes that pass build a new header.
    if (found == contacts.end()) {
        m_body->hide();
        m_shown.reset();
        return;
    }
    const Contact &contact = *found;
    m_body->show();
    // Has to come before the figures and the rows: both use this money and day, and one shared day
    // keeps the overdue count in line with the status cells.
    m_values->money = m_ref.read(moneyProvider);
    m_values->today = today();

    // The header's buttons and the card change only with the contact, so a reload of the
    // documents does not remake a button under the pointer.
    if (contact != m_shown) {
        m_shown = contact;
        replaceContactPagePart(m_headerSlot, m_header,
                      new AcPageHeader({.title = contact.name,
                                        .subtitle = contactKindLabel(contact.kind),
                                        .actions = headerActions(contact),
                                        .badge = contact.isActive ? std::nullopt
                                                                  : std::optional(AcBadgeLook{QStringLiteral("Archived"), AcTone::neutral})}));
    }

    const std::vector<TradeDocument> documents = contactDocuments(contactPageListOf(m_ref.read(documentsProvider(true))),
                                                                  contactPageListOf(m_ref.read(documentsProvider(false))), m_contactId);
    const qint64 balance = m_ref.read(contactBalancesProvider).value(m_contactId);
    // The figures come from the same list that fills the table below, so the two cannot disagree
    // about which documents belong to the contact.
    m_figures->setItems(contactPageKpis(balance, contactDocumentFigures(documents, m_values->today), m_values->money));

    std::vector<OnAccountPayment> onAccount;
    for (const OnAccountPayment &payment : contactPageListOf(m_ref.read(onAccountProvider)))
        if (payment.contactId == m_contactId)
            onAccount.push_back(payment);
    // The panel comes from a link that may be unset. Without that link, or without payments of
    // this contact, the slot is emptied. Unlike the header and the card, the panel is remade on
    // each pass.
    replaceContactPagePart(m_onAccountSlot, m_onAccount,
                  m_links.onAccountPanel && !onAccount.empty() ? m_links.onAccountPanel(std::move(onAccount), m_values->money)
                                                               : nullptr);

    const auto &settings = m_ref.read(settingsProvider);
    const std::optional<QString> taxLabel =
        settings.value() ? std::optional(settings.value()->regime().taxNumberLabel) : std::nullopt;
    const std::vector<PriceList> &lists = contactPageListOf(m_ref.read(priceListsProvider));
    // What the card shows from outside the contact: the tax label and the name of the price list.
    // If a list is renamed from "Wholesale" to "Trade", the contact stays equal but the key
    // differs, so the card is remade. Anything else the card takes from elsewhere has to join this
    // key.
    const QStringList cardKey{taxLabel.value_or(QString()), contactCardPriceList(contact, lists)};
    if (!m_card || m_cardContact != contact || m_cardKey != cardKey) {
        m_cardContact = contact;
        m_cardKey = cardKey;
        replaceContactPagePart(m_cardSlot, m_card, contactCard(contact, taxLabel, lists));
    }
    m_table->setRows(documents);
    m_table->body()->viewport()->update(); // the money or today may have changed the cells
}

// Makes a new set of buttons for each header. Their handlers can outlast the call, so they hold
// the screen through a QPointer and test it before they touch any member.
std::vector<QWidget *> ContactDetailScreen::headerActions(const Contact &contact)
{
    QPointer<ContactDetailScreen> alive(this);
    // Each flag rules out only the opposite kind, so a contact that is neither purely a customer
    // nor purely a supplier gets the actions of both sides.
    const bool customer = contact.kind != ContactKind::supplier;
    const bool supplier = contact.kind != ContactKind::customer;
    const auto button = [this](const QString &label, ButtonRole kind, AcIcon icon, std::function<void()> pressed) {
        auto *made = acButton(label, kind, std::move(pressed));
        made->setObjectName(QStringLiteral("contactAction"));
        made->setKitIcon(acKitIcon(icon));
        return made;
    };
    std::vector<QWidget *> actions;
    // The dialog is given the contact as it was when the button was made. That stays current
    // because render() remakes the header, and with it this button, whenever the contact changes.
    actions.push_back(button(QStringLiteral("Edit"), ButtonRole::secondary, AcIcon::edit, [alive, contact] {
        if (alive)
            (void)showContactDialog(alive, {.contact = contact});
    }));
    // Returns the handler for a payment button: true records money received from a customer, false
    // money paid to a supplier. If the link is unset, a press does nothing.
    const auto pay = [this, alive](bool received) {
        return [this, alive, received] {
            if (alive && m_links.recordPayment)
                m_links.recordPayment(alive, received, m_contactId);
        };
    };
    const auto start = [this, alive](DocumentKind kind) {
        return [this, alive, kind] {
            if (alive && m_links.newDocument)
                m_links.newDocument(alive, kind, m_contactId);
        };
    };
    if (customer)
        actions.push_back(button(QStringLiteral("Customer receipt"), ButtonRole::secondary, AcIcon::wallet, pay(true)));
    if (supplier) {
        actions.push_back(button(QStringLiteral("Supplier payment"), ButtonRole::secondary, AcIcon::wallet, pay(false)));
        actions.push_back(button(QStringLiteral("New bill"), ButtonRole::secondary, AcIcon::plus, start(DocumentKind::bill)));
    }
    // Tested apart from the receipt above so that "New invoice" comes last. A customer gets Edit,
    // Customer receipt, New invoice; a supplier gets Edit, Supplier payment, New bill and no
    // primary button.
    if (customer)
        actions.push_back(button(QStringLiteral("New invoice"), ButtonRole::primary, AcIcon::plus, start(DocumentKind::invoice)));
    return actions;
}

// Called once, from the constructor. Voided documents stay in the list and are only dimmed,
// although the turnover leaves them out. Rows are keyed by document id, and a click opens the
// document through the same kind of guarded pointer as the header's buttons.
AcTable<TradeDocument> *ContactDetailScreen::makeTable()
{
    QPointer<ContactDetailScreen> alive(this);
    auto *table = new AcTable<TradeDocument>(
        contactDocumentColumns(m_values),
        {.onTap = [alive](const TradeDocument &document) {
             if (alive)
                 (void)openAcLink(alive, AcLink::document, document.id);
         },
         .empty = acEmptyState(AcIcon::document, QStringLiteral("No documents yet")),
         .dimmed = [](const TradeDocument &document) { return document.status == DocumentStatus::voided; },
         .noun = QStringLiteral("document"),
         .key = [](const TradeDocument &document) { return document.id; }});
    table->setObjectName(QStringLiteral("contactDocumentsTable"));
    return table;
}

} // namespace oz::accounting
