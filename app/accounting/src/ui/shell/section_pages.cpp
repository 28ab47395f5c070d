#include "accounting/src/ui/shell/section_pages.h"

#include "accounting/src/ui/screens/documents/documents_screen.h"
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

QWidget *scannedBillEditor(tk::Ref, const BillScan &)
{
    return placeholder(QStringLiteral("Review scanned bill"));
}

QWidget *setupPage(tk::Ref ref)
{
    return new SetupScreen(std::move(ref));
}

} // namespace oz::accounting
