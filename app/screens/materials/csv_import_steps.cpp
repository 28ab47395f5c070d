/*
 * Takes a materials CSV from the file dialog to the rows created on the server, in steps that the
 * import flows string together. pickAndCheck asks for a file, checks it against the materials the
 * provider holds and shows the alert for a file refused as a whole. showWarnings and showMessage
 * only open dialogs over the page. create sends the accepted rows in consecutive requests, waits
 * for each answer before the next, and counts the ids it had not seen before. The waits for the
 * file dialog, the reading and the requests are guarded by the page.
 */
#include "screens/materials/csv_import_steps.h"

#include "components/busy_overlay.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "screens/materials/csv_alert_dialog.h"
#include "screens/materials/csv_validation_dialog.h"
#include "screens/materials/material_icons.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QLocale>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <optional>

namespace oz {
namespace {

// The modal progress, taken away however the reading ends: also when the page goes.
class CsvImportProgress final
{
public:
    explicit CsvImportProgress(const QWidget *page) : m_overlay(BusyOverlay::show(page)) {}
    ~CsvImportProgress() { close(); }
    CsvImportProgress(const CsvImportProgress &) = delete;
    CsvImportProgress &operator=(const CsvImportProgress &) = delete;

    void close()
    {
        // The overlay can be destroyed before this object, and the pointer is then null. Clearing
        // it afterwards makes a second close, such as the destructor's, do nothing.
        if (m_overlay)
            m_overlay->dismiss();
        m_overlay.clear();
    }
    [[nodiscard]] QPointer<BusyOverlay> overlay() const { return m_overlay; }

private:
    QPointer<BusyOverlay> m_overlay;
};

QSet<QString> heldCsvNames(const std::vector<MaterialModel> &materials)
{
    // The names are lower-cased, so names that differ only in case share one entry: "Bolt" and
    // "BOLT" both become "bolt".
    QSet<QString> names;
    for (const MaterialModel &material : materials)
        names.insert(material.storedName().toLower());
    return names;
}

} // namespace

void CsvImportSteps::showMessage(const QWidget *page, const QString &title, const QString &message, const ScreenTheme &theme)
{
    (void)CsvDialogCard::open(page, new CsvAlertDialog({.icon = materialIcons::kErrorCircle,
                                                         .accent = colours::kDanger,
                                                         .tint = colours::kDangerTint,
                                                         .title = title,
                                                         .message = message,
                                                         .buttonLabel = QStringLiteral("OK")},
                                                        theme));
}

tk::Future<bool> CsvImportSteps::showWarnings(const QWidget *page, const MaterialCsvImport &checked, MaterialCsvRules rules, const ScreenTheme &theme)
{
    return CsvDialogCard::open(page, new CsvValidationDialog(checked, rules, theme));
}

QCoro::Task<std::optional<MaterialCsvImport>> CsvImportSteps::pickAndCheck(QWidget *page, tk::Ref ref, ScreenTheme theme, MaterialCsvRules rules)
{
    std::optional<QString> path;
    // Only a platform failure of the file dialog becomes a toast here and ends like a cancelled
    // choice; any other exception passes on to the awaiting caller.
    try {
        auto choosing = tk::guarded(page, tk::host::openFilePath({{QStringLiteral("CSV"), {QStringLiteral("csv")}}}));
        path = co_await choosing;
    } catch (const tk::PlatformException &error) {
        AppToast::error(QStringLiteral("Couldn't open the file dialog"), {.subtitle = error.message()});
        co_return std::nullopt;
    }
    if (!path)
        co_return std::nullopt;

    MaterialCsvImport checked;
    {
        // The enclosing braces take the progress away before the alert below opens. When the
        // reading throws, the destructor dismisses it as well.
        CsvImportProgress progress(page);
        auto reading = tk::guarded(page, MaterialCsvImport::readFile(*path, heldCsvNames(ref.read(materialNotifierProvider).materials), rules));
        checked = co_await reading;
    }
    if (checked.fault)
        showMessage(page, checked.fault->title, checked.fault->message, theme);
    // A file refused as a whole is still returned, with its fault set. An empty answer means that
    // no file was chosen or that the dialog failed.
    co_return checked;
}

QCoro::Task<qsizetype> CsvImportSteps::create(QWidget *page, tk::Ref ref, std::vector<MaterialCsvRow> rows, QPointer<BusyOverlay> progress)
{
    const qsizetype total = qsizetype(rows.size());
    std::optional<CsvImportProgress> ownProgress;
    // A single request shows no progress of its own: 500 rows go without one, 501 open one. It
    // lives in the coroutine's frame, so it closes when the task returns or throws.
    if (!progress && total > kRowsPerRequest) {
        ownProgress.emplace(page);
        progress = ownProgress->overlay();
    }
    // The ids are taken before the first request goes out, because the answers also contain
    // materials held earlier.
    QSet<QString> heldIds;
    for (const MaterialModel &held : ref.read(materialNotifierProvider).materials)
        heldIds.insert(held.id.value_or(QString()));
    MaterialNotifier &holder = ref.notifier(materialNotifierProvider);
    // The English locale groups the digits with commas, so 2000 reads "2,000".
    const QLocale numbers(QLocale::English);
    qsizetype created = 0;
    for (qsizetype first = 0; first < total; first += kRowsPerRequest) {
        // With 1,200 rows the requests cover rows 0 to 499, 500 to 999 and 1,000 to 1,199; the
        // last one is cut at the total.
        const qsizetype last = std::min(total, first + kRowsPerRequest);
        // The pointer is tested on each pass, because the overlay may go away while a request is
        // awaited.
        if (progress && total > kRowsPerRequest)
            progress->setMessage(QStringLiteral("Importing materials: ") + numbers.toString(first) + QStringLiteral(" of ")
                                 + numbers.toString(total));
        std::vector<MaterialModel> materials;
        materials.reserve(std::size_t(last - first));
        for (qsizetype at = first; at < last; ++at) {
            const MaterialCsvRow &row = rows[std::size_t(at)];
            materials.push_back(MaterialModel::create(row.name, row.description, row.measureType, row.minStockLevel));
        }
        auto creating = tk::guarded(page, holder.createMaterials(std::move(materials)));
        const std::vector<MaterialModel> after = co_await creating;
        // The holder answers with the materials of the request, and those it held before: the
        // ones it did not hold yet are what the server created.
        for (const MaterialModel &material : after) {
            const QString id = material.id.value_or(QString());
            if (!heldIds.contains(id)) {
                // Remembering the id keeps a material from being counted again when the next
                // request's answer repeats it.
                heldIds.insert(id);
                ++created;
            }
        }
    }
    // Reached only after the last request has succeeded. The reload is launched, not awaited, so
    // the count is answered without waiting for it.
    tk::launch(page, ref.notifier(materialNotifierProvider).fetchMaterials());
    co_return created;
}

} // namespace oz
