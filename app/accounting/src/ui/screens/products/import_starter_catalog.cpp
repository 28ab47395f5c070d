#include "accounting/src/ui/screens/products/import_starter_catalog.h"
#include "accounting/src/ui/screens/products/starter_catalog.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/channels/host_file_selector.h>

#include <QFile>

#include <memory>

namespace oz::accounting {
namespace {

QCoro::Task<> loadBookCurrency(std::shared_ptr<Books> books, std::shared_ptr<QString> code)
{
    const BookSettings settings = co_await books->settings().load();
    *code = settings.currencyCode;
}

QCoro::Task<> importCatalogCall(std::shared_ptr<Books> books, tk::Json catalog, bool allowCurrencyMismatch,
                                std::shared_ptr<CatalogImportCounts> counts)
{
    const CatalogImportCounts made = co_await books->catalog().importCatalog(std::move(catalog), allowCurrencyMismatch);
    *counts = made;
}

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
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    auto bookCurrency = std::make_shared<QString>();
    QCoro::Task<> load = loadBookCurrency(books, bookCurrency);
    if (!co_await tk::guarded(context, runGuarded(context, std::move(load))))
        co_return;
    const bool foreign = isForeignCatalog(*file, *bookCurrency);
    ConfirmRequest question = starterCatalogQuestion(*file, *bookCurrency);
    if (!co_await tk::guarded(context, confirmAc(context, std::move(question))))
        co_return;
    auto counts = std::make_shared<CatalogImportCounts>();
    QCoro::Task<> call = importCatalogCall(books, std::move(file->catalog), foreign, counts);
    if (!co_await tk::guarded(context, runGuarded(context, std::move(call))))
        co_return;
    showAcToast(context, QStringLiteral("%1 added, %2 updated").arg(counts->created).arg(counts->updated));
}

} // namespace oz::accounting
