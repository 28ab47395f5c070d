#include "accounting/src/ui/shell/section_pages.h"

#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "components/screen_placeholder.h"

namespace oz::accounting {
namespace {

QWidget *placeholder(const QString &title)
{
    return new ScreenPlaceholder(title, ScreenTheme::current());
}

} // namespace

QWidget *sectionRootPage(tk::Ref ref, AcSection section)
{
    switch (section) {
    case AcSection::sales:
    case AcSection::purchases:
        return new DocumentsScreen(std::move(ref), section == AcSection::sales);
    default:
        // Still to be built: quotes and contacts by the sales screens, the rest by the
        // purchasing and ledger screens.
        return placeholder(sectionLabel(section));
    }
}

QWidget *scannedBillEditor(tk::Ref ref, const BillScan &scan)
{
    return scannedBillEditorPage(std::move(ref), scan);
}

AcLinks sectionLinks()
{
    AcLinks links;
    links.pages[AcLink::document] = [](QWidget *context, const QString &id) { return openDocument(context, id); };
    links.pages[AcLink::journalEntry] = [](QWidget *context, const QString &id) { return showJournalEntry(context, id); };
    links.pages[AcLink::purchaseOrder] = [](QWidget *context, const QString &id) { return openPurchaseOrder(context, id); };
    links.newDocument = [](QWidget *context, DocumentKind kind) { openNewDocument(context, kind); };
    return links;
}

QWidget *setupPage(tk::Ref ref)
{
    return new SetupScreen(std::move(ref));
}

} // namespace oz::accounting
