/*
 * Runs the workspace's CSV import as one coroutine launched on the page. The explaining dialog
 * comes first, then the shared steps pick and check a file and create its rows, and a toast gives
 * the outcome. Each step that yields nothing to go on with ends the run early.
 */
#include "screens/materials/desktop_csv_import.h"

#include "components/toast/app_toast.h"
#include "providers/material_provider.h"
#include "screens/materials/csv_import_dialog.h"
#include "screens/materials/csv_import_steps.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

namespace oz {
namespace {

QCoro::Task<> runCsvImport(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    const std::optional<QString> templateUrl = ref.read(materialsTemplateUrlProvider);
    auto asked = tk::guarded(page, CsvDialogCard::open(page, new CsvImportDialog(templateUrl, theme)));
    // A false answer from the dialog ends the import before a file is asked for.
    if (!co_await asked)
        co_return;
    const std::optional<MaterialCsvImport> checked = co_await CsvImportSteps::pickAndCheck(page, ref, theme, MaterialCsvRules::desktop);
    if (!checked)
        co_return;
    // The import goes on behind the warnings: the toast says what came of the other rows.
    if (!checked->errors.isEmpty() || !checked->warnings.isEmpty())
        (void)CsvImportSteps::showWarnings(page, *checked, MaterialCsvRules::desktop, theme);
    // With no accepted row there is nothing to send, and no toast follows.
    if (checked->rows.empty())
        co_return;
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(CsvImportSteps::kFailed, {.subtitle = tk::describeError(error)});
    };
    // A failed creation is reported by onFailure and leaves the result empty, so no success toast
    // can follow the error.
    const std::optional<qsizetype> imported = co_await tk::guardedCall(CsvImportSteps::create(page, ref, checked->rows), onFailure);
    if (!imported)
        co_return;
    const qsizetype created = *imported;
    if (created > 0)
        AppToast::success(QString::number(created) + QStringLiteral(" material") + (created == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" imported"));
}

} // namespace

void DesktopCsvImport::showImportDialog(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    tk::launch(page, runCsvImport(page, std::move(ref), std::move(theme)));
}

} // namespace oz
