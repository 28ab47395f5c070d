#include "screens/materials/phone_csv_import.h"

#include "core/args/route_names.h"
#include "screens/materials/csv_import_steps.h"
#include "screens/materials/materials_preview_screen.h"
#include "screens/materials/phone_csv_import_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

namespace oz {
namespace {

QCoro::Task<> runPhoneCsvImport(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    auto asked = tk::guarded(page, CsvDialogCard::open(page, new PhoneCsvImportDialog(theme)));
    if (!co_await asked)
        co_return;
    const std::optional<MaterialCsvImport> checked = co_await CsvImportSteps::pickAndCheck(page, ref, theme, MaterialCsvRules::phone);
    if (!checked)
        co_return;
    // An empty or unreadable file has said all there is to say; a file without a required
    // column, like one whose every row was refused, had nothing to import.
    if (checked->fault && checked->fault->title != MaterialCsvImport::kMissingColumn)
        co_return;
    // The review opens once the warnings are read: a dialog left under it could not be closed.
    if (!checked->errors.isEmpty() || !checked->warnings.isEmpty()) {
        auto reading = tk::guarded(page, CsvImportSteps::showWarnings(page, *checked, MaterialCsvRules::phone, theme));
        (void)co_await reading;
    }
    if (checked->rows.empty()) {
        CsvImportSteps::showMessage(page, QStringLiteral("No Valid Materials"), QStringLiteral("No valid materials found in the CSV file."), theme);
        co_return;
    }
    if (tk::Navigator *navigator = tk::Navigator::of(page))
        (void)navigator->push(new MaterialsPreviewScreen(ref, checked->rows, theme), routes::kMaterialsPreview);
}

} // namespace

void PhoneCsvImport::showImportDialog(QWidget *page, tk::Ref ref, ScreenTheme theme)
{
    tk::launch(page, runPhoneCsvImport(page, std::move(ref), std::move(theme)));
}

} // namespace oz
