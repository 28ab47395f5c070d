#include "accounting/src/ui/shell/section_pages.h"

#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "components/screen_placeholder.h"

namespace oz::accounting {
namespace {

QWidget *placeholder(const QString &title)
{
    return new ScreenPlaceholder(title, ScreenTheme::current());
}

} // namespace

QWidget *sectionRootPage(tk::Ref, AcSection section)
{
    // Every section's root is still to be built: sales, quotes, purchases and contacts by the
    // sales screens, the rest by the purchasing and ledger screens.
    return placeholder(sectionLabel(section));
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
