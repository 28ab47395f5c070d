/*
 * Joins the shell to the screens of the sections, so that neither the shell nor one section has to
 * name another section's screen classes. sectionRootPage, scannedBillEditor and setupPage build a
 * page from a Ref they are given and return it for the caller to place. sectionLinks instead
 * returns a table of handlers that run later: some hand over to a section's own open function, the
 * others find the Ref through the widget the link was opened from, build the screen and push it.
 * The contact link also passes on contactPageLinks, which leads from a contact into the documents
 * section.
 */
#include "accounting/src/ui/shell/section_pages.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/screens/accounts/account_ledger_screen.h"
#include "accounting/src/ui/screens/accounts/chart_of_accounts_screen.h"
#include "accounting/src/ui/screens/banking/banking_screen.h"
#include "accounting/src/ui/screens/budgets/budgets_screen.h"
#include "accounting/src/ui/screens/contacts/contact_detail_screen.h"
#include "accounting/src/ui/screens/contacts/contacts_screen.h"
#include "accounting/src/ui/screens/dashboard/dashboard_screen.h"
#include "accounting/src/ui/screens/documents/allocate_dialog.h"
#include "accounting/src/ui/screens/documents/contact_payment_dialog.h"
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "accounting/src/ui/screens/documents/on_account_panel.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/inventory/inventory_screen.h"
#include "accounting/src/ui/screens/inventory/product_detail_screen.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/journals_screen/journals_screen.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "accounting/src/ui/screens/pricing/pricing_screen.h"
#include "accounting/src/ui/screens/products/products_screen.h"
#include "accounting/src/ui/screens/projects/project_detail_screen.h"
#include "accounting/src/ui/screens/projects/projects_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_screen.h"
#include "accounting/src/ui/screens/quotes/quote_actions.h"
#include "accounting/src/ui/screens/quotes/quotes_screen.h"
#include "accounting/src/ui/screens/reports/reports_screen.h"
#include "accounting/src/ui/screens/settings/settings_screen.h"
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "accounting/src/ui/screens/tax/tax_screen.h"

#include <QPointer>

#include <memory>
#include <stdexcept>

namespace oz::accounting {
namespace {

// A contact's page reaches the documents section's payments, editors and money on account.
ContactPageLinks contactPageLinks()
{
    // These handlers capture nothing and work from the context they are called with, so the set
    // can be built before the contact's page exists.
    return {.recordPayment = [](const QWidget *context, bool received, const QString &contactId) {
                showContactPayment(context, received, contactId);
            },
            .newDocument = [](const QWidget *context, DocumentKind kind, const QString &contactId) {
                // Only the kind and the contact are set; the remaining editor arguments keep their
                // defaults.
                openNewDocument(context, DocumentEditorArgs{.kind = kind, .contactId = contactId});
            },
            .onAccountPanel = [](std::vector<OnAccountPayment> payments, const Money &money) -> QWidget * {
                // The panel's Allocate buttons open the dialog over the panel itself.
                auto shown = std::make_shared<QPointer<QWidget>>();
                // The callback needs the panel's pointer, but it has to be passed to the panel's
                // constructor, before that pointer exists. Both sides therefore share a holder
                // that is filled right after construction. Capturing `panel` directly would copy
                // it before it had a value.
                auto *panel = new OnAccountPanel(std::move(payments), money, [shown](const OnAccountPayment &payment) {
                    // The QPointer is null until the holder is filled and becomes null again when
                    // the panel is destroyed, so a late call does nothing instead of using a dead
                    // widget.
                    if (*shown)
                        showAllocatePayment(*shown, payment, std::nullopt);
                });
                *shown = panel;
                // The panel is created without a parent; whoever asked for it has to place it.
                return panel;
            }};
}

} // namespace

// Makes a new screen at each call and keeps no record of it, so asking twice for a section gives
// two independent pages. The Ref is moved into the one screen whose case runs.
QWidget *sectionRootPage(tk::Ref ref, AcSection section)
{
    switch (section) {
    case AcSection::dashboard:
        return new DashboardScreen(std::move(ref));
    // Both sides of trade share one screen class; the flag is true for sales and false for
    // purchases.
    case AcSection::sales:
    case AcSection::purchases:
        return new DocumentsScreen(std::move(ref), section == AcSection::sales);
    case AcSection::contacts:
        return new ContactsScreen(std::move(ref));
    case AcSection::accounts:
        return new ChartOfAccountsScreen(std::move(ref));
    case AcSection::tax:
        return new TaxScreen(std::move(ref));
    case AcSection::quotes:
        return new QuotesScreen(std::move(ref));
    case AcSection::banking:
        return new BankingScreen(std::move(ref));
    case AcSection::reports:
        return new ReportsScreen(std::move(ref));
    case AcSection::products:
        return new ProductsScreen(std::move(ref));
    case AcSection::inventory:
        return new InventoryScreen(std::move(ref));
    case AcSection::purchaseOrders:
        return new PurchaseOrdersScreen(std::move(ref));
    case AcSection::journals:
        return new JournalsScreen(std::move(ref));
    case AcSection::pricing:
        return new PricingScreen(std::move(ref));
    case AcSection::projects:
        return new ProjectsScreen(std::move(ref));
    case AcSection::settings:
        return new SettingsScreen(std::move(ref));
    case AcSection::budgets:
        return new BudgetsScreen(std::move(ref));
    }
    // The switch has no default, which lets the compiler warn when a new section lacks a case.
    // Reaching this point with a value outside the enum is undefined behaviour, so a section must
    // get its case here before it can be opened.
    Q_UNREACHABLE();
    return nullptr;
}

QWidget *scannedBillEditor(tk::Ref ref, const BillScan &scan)
{
    return scannedBillEditorPage(std::move(ref), scan);
}

// The handlers capture nothing: the Ref is looked up when a link is followed, not when the table
// is built. The table can therefore be made before any page is open, and a handler works with the
// scope around the widget that was clicked.
AcLinks sectionLinks()
{
    AcLinks links;
    links.pages[AcLink::document] = [](QWidget *context, const QString &id) { return openDocument(context, id); };
    links.pages[AcLink::contact] = [](QWidget *context, const QString &id) {
        // Without a scope there is no Ref to build the screen with. The check comes before `new`,
        // so a call from a widget outside the module throws without leaving a half-opened page
        // behind.
        const std::optional<tk::Ref> ref = acScopeOf(context);
        if (!ref)
            throw std::logic_error("a contact's page opens only inside the accounting module");
        // The screen gets its own copy of the Ref and a fresh set of links; the result of the push
        // is returned to whoever followed the link.
        return pushAcPage(context, new ContactDetailScreen(*ref, id, contactPageLinks()));
    };
    links.pages[AcLink::quote] = [](QWidget *context, const QString &id) { return openQuote(context, id); };
    links.pages[AcLink::journalEntry] = [](QWidget *context, const QString &id) { return showJournalEntry(context, id); };
    links.pages[AcLink::purchaseOrder] = [](QWidget *context, const QString &id) { return openPurchaseOrder(context, id); };
    links.pages[AcLink::product] = [](QWidget *context, const QString &id) {
        const std::optional<tk::Ref> ref = acScopeOf(context);
        if (!ref)
            throw std::logic_error("an item's page opens only inside the accounting module");
        return pushAcPage(context, new ProductDetailScreen(*ref, id));
    };
    links.pages[AcLink::project] = [](QWidget *context, const QString &id) {
        const std::optional<tk::Ref> ref = acScopeOf(context);
        if (!ref)
            throw std::logic_error("a project's page opens only inside the accounting module");
        return pushAcPage(context, new ProjectDetailScreen(*ref, id));
    };
    links.pages[AcLink::accountLedger] = [](QWidget *context, const QString &id) {
        const std::optional<tk::Ref> ref = acScopeOf(context);
        if (!ref)
            throw std::logic_error("an account's ledger opens only inside the accounting module");
        return pushAcPage(context, new AccountLedgerScreen(*ref, id));
    };
    // Unlike the handlers above, this one takes the entry and its lines themselves, not an id, so
    // the caller must already have them loaded.
    links.journalPage = [](QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page) {
        const std::optional<tk::Ref> ref = acScopeOf(context);
        if (!ref)
            throw std::logic_error("a journal opens only inside the accounting module");
        // Edit works on the entry itself, while the other values make a clone from it; the last
        // argument is true only for cloneReversed. Just one branch runs, so `lines` is moved from
        // once.
        ManualJournalScreenParams params = page == AcJournalPage::edit
                                               ? ManualJournalScreenParams::edit(entry, std::move(lines))
                                               : ManualJournalScreenParams::cloneOf(entry, std::move(lines), page == AcJournalPage::cloneReversed);
        (void)pushAcPage(context, new ManualJournalScreen(*ref, std::move(params)));
    };
    // Needs no scope lookup of its own, as openNewDocument receives the context. A field added to
    // AcNewDocument reaches the editor only if it is copied here too.
    links.newDocument = [](QWidget *context, const AcNewDocument &document) {
        openNewDocument(context, DocumentEditorArgs{
                                     .kind = document.kind,
                                     .contactId = document.contactId,
                                     .paymentAccountId = document.paymentAccountId,
                                     .projectId = document.projectId});
    };
    return links;
}

QWidget *setupPage(tk::Ref ref)
{
    return new SetupScreen(std::move(ref));
}

} // namespace oz::accounting
