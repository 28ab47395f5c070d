#include "screens/materials/desktop_csv_import.h"

#include "components/busy_overlay.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "screens/materials/csv_alert_dialog.h"
#include "screens/materials/csv_import_dialog.h"
#include "screens/materials/csv_validation_dialog.h"
#include "screens/materials/material_icons.h"
#include "utils/material_csv_import.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QPointer>
#include <QSet>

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
        if (m_overlay)
            m_overlay->dismiss();
        m_overlay.clear();
    }

private:
    QPointer<BusyOverlay> m_overlay;
};

void showCsvFault(QWidget *page, const MaterialCsvFault &fault, const ScreenTheme &theme)
{
    (void)CsvDialogCard::open(page, new CsvAlertDialog({.icon = materialIcons::kErrorCircle,
                                                         .accent = colours::kDanger,
                                                         .tint = colours::kDangerTint,
                                                         .title = fault.title,
                                                         .message = fault.message,
                                                         .buttonLabel = QStringLiteral("OK")},
                                                        theme));
}

QSet<QString> heldCsvNames(const std::vector<MaterialModel> &materials)
{
    QSet<QString> names;
    for (const MaterialModel &material : materials)
        names.insert(material.storedName().toLower());
    return names;
}

QCoro::Task<> pickCsvFile(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    std::optional<QString> path;
    try {
        auto choosing = tk::guarded(page, tk::host::openFilePath({{QStringLiteral("CSV"), {QStringLiteral("csv")}}}));
        path = co_await choosing;
    } catch (const tk::PlatformException &error) {
        AppToast::error(QStringLiteral("Couldn't open the file dialog"), {.subtitle = error.message()});
        co_return;
    }
    if (!path)
        co_return;

    MaterialCsvImport checked;
    {
        CsvImportProgress progress(page);
        auto reading = tk::guarded(page, MaterialCsvImport::readFile(*path, heldCsvNames(ref.read(materialNotifierProvider).materials)));
        checked = co_await reading;
    }
    if (checked.fault) {
        showCsvFault(page, *checked.fault, theme);
        co_return;
    }
    if (!checked.errors.isEmpty())
        (void)CsvDialogCard::open(page, new CsvValidationDialog(checked.errors, theme));
    if (checked.rows.empty())
        co_return;

    std::vector<MaterialModel> materials;
    materials.reserve(checked.rows.size());
    for (const MaterialCsvRow &row : checked.rows)
        materials.push_back(MaterialModel::create(row.name, row.description, row.measureType, row.minStockLevel));
    QSet<QString> heldIds;
    for (const MaterialModel &held : ref.read(materialNotifierProvider).materials)
        heldIds.insert(held.id.value_or(QString()));
    MaterialNotifier &holder = ref.notifier(materialNotifierProvider);
    std::vector<MaterialModel> after;
    try {
        auto creating = tk::guarded(page, holder.createMaterials(std::move(materials)));
        after = co_await creating;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &error) {
        AppToast::error(DesktopCsvImport::kFailed, {.subtitle = QString::fromUtf8(error.what())});
        co_return;
    }
    // The holder answers with every material it now holds: those it did not hold before are
    // what the server created.
    const auto created = std::ranges::count_if(after, [&](const MaterialModel &material) { return !heldIds.contains(material.id.value_or(QString())); });
    tk::launch(page, ref.notifier(materialNotifierProvider).fetchMaterials());
    if (created > 0)
        AppToast::success(QString::number(created) + QStringLiteral(" material") + (created == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" imported"));
}

QCoro::Task<> runCsvImport(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    const std::optional<QString> templateUrl = ref.read(materialsTemplateUrlProvider);
    auto asked = tk::guarded(page, CsvDialogCard::open(page, new CsvImportDialog(templateUrl, theme)));
    const bool pick = co_await asked;
    if (pick)
        co_await pickCsvFile(page, std::move(ref), std::move(theme));
}

} // namespace

void DesktopCsvImport::showImportDialog(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    tk::launch(page, runCsvImport(page, std::move(ref), std::move(theme)));
}

} // namespace oz
