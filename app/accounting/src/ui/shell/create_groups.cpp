/*
 * Builds the create entries as closures and carries out the scan of a supplier's bill. Entries
 * that open a page hand goToSection an editor made when the action runs, not when the list is
 * built. Entries that open a dialog are wrapped so that they first check their context, because a
 * menu or sheet may keep an action for a while before running it. The scan entry passes through
 * the same check and then runs as a coroutine, which opens an editor only if a scan comes back.
 */
#include "accounting/src/ui/shell/create_groups.h"

#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/kit/sale_product_dialog.h"
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/inventory/product_dialog.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "accounting/src/ui/screens/projects/project_dialog.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "accounting/src/ui/shell/section_pages.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroTask>
#include <QPointer>

namespace oz::accounting {
namespace {

// A bill scanned at the computer or relayed from the phone opens as a new bill on purchases;
// a cancelled or relayed scan changes nothing here.
QCoro::Task<> scanningSupplierInvoice(QPointer<QWidget> context, tk::Ref ref)
{
    // The width is read once, before the wait, and settles which of the two flows runs; both give
    // the same optional result, so the rest is shared.
    const bool phone = isAcPhone(context);
    QCoro::Task<std::optional<BillScan>> scanning = phone ? scanInvoiceToComputer(context) : pickAndScanInvoice(context);
    const std::optional<BillScan> scan = co_await tk::guarded(context.data(), std::move(scanning));
    if (scan)
        goToSection(ref, AcSection::purchases, scannedBillEditor(ref, *scan));
}

} // namespace

// The context turns into a QPointer and the ref is moved into the coroutine, because both are
// needed after this call has returned.
void scanSupplierInvoice(QWidget *context, tk::Ref ref)
{
    tk::launch(context, scanningSupplierInvoice(context, std::move(ref)));
}

std::vector<AcCreateGroup> acCreateGroups(QWidget *context, tk::Ref ref)
{
    // Becomes null when the widget is destroyed, which a plain pointer kept in the actions would
    // not show.
    const QPointer<QWidget> shown(context);
    // Runs `open` with the context while it still stands.
    const auto over = [shown](std::function<void(QWidget *)> open) {
        return [shown, open = std::move(open)] {
            if (shown)
                open(shown);
        };
    };
    // Gives back an action that makes a fresh editor on each run, so listing the entries creates
    // no screens. It needs only the ref and no check of the context.
    const auto newDocument = [ref](AcSection section, DocumentKind kind) {
        return [ref, section, kind] { goToSection(ref, section, new DocumentEditorScreen(ref, {.kind = kind})); };
    };
    // Copies over into itself and fixes the kind, so the customer and supplier entries differ in
    // that one value.
    const auto newContact = [over](ContactKind kind) {
        return over([kind](QWidget *at) { (void)showContactDialog(at, {.kind = kind}); });
    };
    // The order of groups and entries is the order on show, and the create sheet names a choice by
    // its two positions in this list.
    return {
        {QStringLiteral("Transactions"),
         {
             {QStringLiteral("Quote"), AcIcon::document, [ref] { goToSection(ref, AcSection::quotes, new QuoteEditorScreen(ref)); }},
             {QStringLiteral("Sales invoice"), AcIcon::quoteRequest, newDocument(AcSection::sales, DocumentKind::invoice)},
             {QStringLiteral("Credit note"), AcIcon::undo, newDocument(AcSection::sales, DocumentKind::creditNote)},
             {QStringLiteral("Money received"), AcIcon::incoming, newDocument(AcSection::sales, DocumentKind::receipt)},
             {QStringLiteral("Supplier bill"), AcIcon::receipt, newDocument(AcSection::purchases, DocumentKind::bill)},
             {QStringLiteral("Scan supplier invoice"), AcIcon::documentScanner,
              over([ref](QWidget *at) { scanSupplierInvoice(at, ref); })},
             {QStringLiteral("Purchase order"), AcIcon::clipboard,
              [ref] { goToSection(ref, AcSection::purchaseOrders, new PurchaseOrderEditorScreen(ref)); }},
             {QStringLiteral("Expense"), AcIcon::banknote, newDocument(AcSection::purchases, DocumentKind::expense)},
             {QStringLiteral("Journal entry"), AcIcon::book,
              [ref] {
                  goToSection(ref, AcSection::journals, new ManualJournalScreen(ref, {.title = QStringLiteral("New journal entry")}));
              }},
         }},
        {QStringLiteral("Records"),
         {
             {QStringLiteral("Customer"), AcIcon::personAdd, newContact(ContactKind::customer)},
             {QStringLiteral("Supplier"), AcIcon::truck, newContact(ContactKind::supplier)},
             {QStringLiteral("Product"), AcIcon::tag, over([](QWidget *at) { showSaleProductDialog(at, std::nullopt, {}); })},
             {QStringLiteral("Stock item"), AcIcon::package, over([](QWidget *at) { showProductDialog(at, std::nullopt); })},
             {QStringLiteral("Project"), AcIcon::briefcase, over([](QWidget *at) { showProjectDialog(at, std::nullopt); })},
         }},
    };
}

} // namespace oz::accounting
