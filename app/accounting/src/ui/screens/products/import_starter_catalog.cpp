/*
 * One coroutine goes through the steps in a fixed order: pick, read, fetch the books' currency,
 * ask, send. Each step that yields nothing ends it, so the import call is not even created before
 * the user has agreed. The awaits go through tk::guarded with the context widget, since the widget
 * may be closed while a dialog or a call is pending.
 */
#include "accounting/src/ui/screens/products/import_starter_catalog.h"
#include "accounting/src/ui/screens/products/starter_catalog.h"

#include "accounting/src/intents/catalog_intents.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/channels/host_file_selector.h>

#include <QFile>

#include <optional>

namespace oz::accounting {
namespace {

// A file that can't be opened and one whose content is rejected both come back empty, so the
// caller shows the same message for either.
std::optional<StarterCatalog> readStarterCatalogFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readStarterCatalog(file.readAll());
}

} // namespace

QCoro::Task<> importStarterCatalog(QWidget *context, tk::Ref ref)
{
    std::vector<tk::host::FileTypeGroup> types{{.label = QStringLiteral("Product catalog"), .extensions = {QStringLiteral("json")}}};
    const std::optional<QString> path = co_await tk::guarded(context, tk::host::openFilePath(std::move(types)));
    if (!path)
        co_return;
    std::optional<StarterCatalog> file = readStarterCatalogFile(*path);
    if (!file) {
        showAcToast(context, QStringLiteral("This isn't a product catalog file."), true);
        co_return;
    }
    // The currency is needed before the question, as both its text and the foreign flag are worked
    // out from it.
    QCoro::Task<std::optional<QString>> loading = runGuarded(context, bookCurrencyCode(ref));
    const std::optional<QString> bookCurrency = co_await tk::guarded(context, std::move(loading));
    if (!bookCurrency)
        co_return;
    // Worked out while the file is whole; its catalog is moved into the import call below.
    const bool foreign = isForeignCatalog(*file, *bookCurrency);
    ConfirmRequest question = starterCatalogQuestion(*file, *bookCurrency);
    if (!co_await tk::guarded(context, confirmAc(context, std::move(question))))
        co_return;
    QCoro::Task<std::optional<CatalogImportCounts>> importing = runGuarded(context, importCatalog(ref, std::move(file->catalog), foreign));
    const std::optional<CatalogImportCounts> counts = co_await tk::guarded(context, std::move(importing));
    if (!counts)
        co_return;
    showAcToast(context, QStringLiteral("%1 added, %2 updated").arg(counts->created).arg(counts->updated));
}

} // namespace oz::accounting
