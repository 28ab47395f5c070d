/*
 * Builds the list page for one trade side, sales or purchases, as the flag given to the
 * constructor decides. The constructor passes the texts and the provider to the base, makes the
 * table, lays out buttons and tabs, and then starts to follow the list. After that, passing
 * narrows the records by the current filter, showFigures sums up the records without that filter,
 * and exportRows takes what the table holds. The tabs and the taps on the figures write to the
 * same DocumentsFilter, so the two ways of choosing a status agree.
 */
#include "accounting/src/ui/screens/documents/documents_screen.h"

#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/documents/contact_payment_dialog.h"
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/document_columns.h"
#include "accounting/src/ui/screens/documents/documents_csv.h"
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>

namespace oz::accounting {
namespace {

std::vector<AcTabItem<std::optional<DocumentKind>>> documentKindTabs(bool sales)
{
    // The first tab has no kind, which stands for no restriction by kind. The others follow in the
    // order kindsOfSide gives them.
    std::vector<AcTabItem<std::optional<DocumentKind>>> tabs{{std::nullopt, QStringLiteral("All documents")}};
    for (const DocumentKind kind : kindsOfSide(sales))
        tabs.push_back({kind, pluralLabel(kind)});
    return tabs;
}

std::vector<AcTabItem<DocumentStatusTab>> documentStatusTabs()
{
    std::vector<AcTabItem<DocumentStatusTab>> tabs;
    // The order here is the order of the tabs. The list is written out by hand, so a new
    // DocumentStatusTab value gets no tab until it is added here.
    for (const DocumentStatusTab tab : {DocumentStatusTab::all, DocumentStatusTab::draft, DocumentStatusTab::open,
                                        DocumentStatusTab::overdue, DocumentStatusTab::paid, DocumentStatusTab::voided})
        tabs.push_back({tab, statusTabLabel(tab)});
    return tabs;
}

// Lowers the whole label so that it reads well inside a sentence or after "New ".
QString lowerDocumentKind(DocumentKind kind)
{
    return QString(label(kind)).toLower();
}

// Each figure's tap calls show with the tab that lists the documents behind it. The lambdas
// capture show by value, because the reference parameter may be gone by the time a figure is
// tapped.
std::vector<AcKpi> documentKpis(bool sales, const DocumentFigures &figures, const Money &money,
                             const std::function<void(DocumentStatusTab)> &show)
{
    // The count of overdue documents decides both note and tone, not the amount: 0 gives "Nothing
    // past due" in the positive tone, 3 gives "3 past due date" in the negative one.
    const bool nothingLate = figures.overdue == 0;
    return {{.label = QStringLiteral("Drafts"),
             .value = QString::number(figures.drafts),
             .note = money.format(figures.draftsTotal) + QStringLiteral(" not posted"),
             .onTap = [show] { show(DocumentStatusTab::draft); }},
            {.label = sales ? QStringLiteral("Outstanding receivables") : QStringLiteral("Outstanding payables"),
             .value = money.compact(figures.outstanding),
             .note = openDocumentsNote(figures.open),
             .tone = AcTone::info,
             .onTap = [show] { show(DocumentStatusTab::open); }},
            {.label = QStringLiteral("Overdue"),
             .value = money.compact(figures.overdueOutstanding),
             .note = nothingLate ? QStringLiteral("Nothing past due")
                                 : QString::number(figures.overdue) + QStringLiteral(" past due date"),
             .tone = nothingLate ? AcTone::positive : AcTone::negative,
             .onTap = [show] { show(DocumentStatusTab::overdue); }},
            {.label = sales ? QStringLiteral("Collected, last 30 days") : QStringLiteral("Paid, last 30 days"),
             .value = money.compact(figures.settledTotal),
             .note = QString::number(figures.settled) + QStringLiteral(" settled"),
             .onTap = [show] { show(DocumentStatusTab::paid); }}};
}

TradeListLook documentsLook(bool sales)
{
    // One word serves two places: for sales it makes the empty title "No sales yet" and the export
    // file name "sales".
    const QString side = sales ? QStringLiteral("sales") : QStringLiteral("purchases");
    return {.name = QStringLiteral("documentsScreen"),
            .title = sales ? QStringLiteral("Sales") : QStringLiteral("Purchases"),
            .subtitle = sales ? QStringLiteral("Customer invoices, credit notes and money received")
                              : QStringLiteral("Supplier bills, supplier credits and expenses"),
            .searchHint = QStringLiteral("Number, ") + (sales ? QStringLiteral("customer") : QStringLiteral("supplier")) +
                          QStringLiteral(" or reference"),
            .icon = sales ? AcIcon::document : AcIcon::receipt,
            .noneTitle = QStringLiteral("No ") + side + QStringLiteral(" yet"),
            .noneBody = QStringLiteral("Create your first ") + lowerDocumentKind(primaryKindOf(sales)) + QStringLiteral(" to start tracking ") +
                        (sales ? QStringLiteral("what customers owe") : QStringLiteral("what you owe suppliers")) + QStringLiteral("."),
            .noneName = QStringLiteral("noDocuments"),
            .noMatchTitle = QStringLiteral("No documents match these filters"),
            .noMatchName = QStringLiteral("noMatches"),
            .exportName = QStringLiteral("exportDocuments"),
            .exportFile = side};
}

} // namespace

// The base is built before m_sales is set, so its arguments are worked out from the sales
// parameter and not from the member.
DocumentsScreen::DocumentsScreen(tk::Ref ref, bool sales, QWidget *parent)
    : TradeListOf(std::move(ref), documentsLook(sales), documentsProvider(sales), parent), m_sales(sales)
{
    // The table's row actions go through this pointer: once the screen is gone it is null and the
    // callback answers with an empty list instead of touching a deleted object.
    QPointer<DocumentsScreen> alive(this);
    makeTable(documentColumns(sales, values()),
              {.onTap = onTradePage(this, [](QWidget *page, const TradeDocument &document) { (void)openDocument(page, document.id); }),
               .actions = [alive](const TradeDocument &document) {
                   return alive ? documentActions(alive, alive->ref(), document) : std::vector<AcRowAction>{};
               },
               .dimmed = [](const TradeDocument &document) { return document.status == DocumentStatus::voided; },
               .noun = QStringLiteral("document")},
              QStringLiteral("documentsTable"));
    // The two strips write to different fields of one filter, so a kind and a status hold
    // together: choosing a kind leaves the chosen status as it was.
    layOut(headerActions(), filterTabs<AcPivotTabs<std::optional<DocumentKind>>>(documentKindTabs(sales), &DocumentsFilter::kind),
           {filterTabs<AcTabs<DocumentStatusTab>>(documentStatusTabs(), &DocumentsFilter::status)});
    // Runs in this constructor's body, where m_sales is set and virtual calls reach the overrides
    // of this class. In the base's constructor they would not.
    followList();
}

// The documents' figures show as the list stands, loaded or not.
void DocumentsScreen::showFigures(bool)
{
    // records() is the list before passing narrows it, so choosing a tab does not change the
    // figures. The clock, the day and the money format are read again on each call, so nothing
    // from an earlier call is kept.
    figures()->setItems(documentKpis(m_sales, documentFigures(records(), tk::Clock::current().now(), values()->today),
                                     values()->money, [this](DocumentStatusTab tab) { setStatus(tab); }));
}

std::vector<TradeDocument> DocumentsScreen::passing(const DocumentsFilter &filter) const
{
    // Works on the full records each time, not on the last result, so loosening a filter brings
    // rows back. The contacts go along because a document refers to its contact by contactId.
    return filteredDocuments(records(), filter, values()->contacts, values()->today);
}

// Builds the buttons in the order they are returned, with the one for the side's primary kind
// last.
std::vector<QWidget *> DocumentsScreen::headerActions()
{
    std::vector<QWidget *> actions;
    // Scanning is offered on the purchases side alone, since a scan opens the editor of a bill.
    if (!m_sales) {
        auto *scan = tradeButton(QStringLiteral("scanInvoice"), QStringLiteral("Scan invoice"), ButtonRole::secondary, AcIcon::receipt,
                                 [this] { tk::launch(this, scanInvoice()); });
        actions.push_back(scan);
    }
    std::vector<AcMenuItem> others;
    // The primary kind has a button of its own below, so the menu leaves it out. Each entry copies
    // its kind, as the loop variable is gone when the entry is chosen.
    for (const DocumentKind kind : kindsOfSide(m_sales))
        if (kind != primaryKindOf(m_sales))
            others.push_back({.label = QString(label(kind)),
                              .onChosen = onTradePage(this, [kind](QWidget *page) { openNewDocument(page, kind); })});
    auto *more = new AcMenuButton(QStringLiteral("New"), ButtonRole::secondary, std::move(others));
    more->setObjectName(QStringLiteral("newMenu"));
    more->setKitIcon(acKitIcon(AcIcon::plus));
    actions.push_back(more);
    actions.push_back(tradeButton(QStringLiteral("contactPayment"), m_sales ? QStringLiteral("Customer receipt") : QStringLiteral("Supplier payment"),
                                  ButtonRole::secondary, AcIcon::wallet, [this] { showContactPayment(this, m_sales); }));
    // Kept in a local so that the button's text and its action use the same kind; the lambda
    // copies it.
    const DocumentKind primary = primaryKindOf(m_sales);
    auto *create = tradeButton(QStringLiteral("newPrimary"), QStringLiteral("New ") + lowerDocumentKind(primary), ButtonRole::primary, AcIcon::plus,
                               [this, primary] { openNewDocument(this, primary); });
    actions.push_back(create);
    return actions;
}

std::vector<AcCsvRow> DocumentsScreen::exportRows() const
{
    // Takes the table's rows and not records(), so the export follows the filter in force.
    return documentsCsvRows(m_sales, table()->rows(), values()->contacts, values()->money);
}

// Waits for the user to pick a file and for the scan to come back, then opens a new bill filled in
// from it.
QCoro::Task<> DocumentsScreen::scanInvoice()
{
    QCoro::Task<std::optional<BillScan>> picking = pickAndScanInvoice(this);
    const std::optional<BillScan> scan = co_await tk::guarded(this, std::move(picking));
    // An empty result means there is no scan to show, so no page is pushed and the list stays as
    // it is.
    if (scan)
        (void)pushAcPage(this, scannedBillEditorPage(ref(), *scan));
}

} // namespace oz::accounting
