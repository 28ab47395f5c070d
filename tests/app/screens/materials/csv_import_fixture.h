#pragma once
// The materials workspace with the CSV import's server and file (csv_import_flow.h).
#include "components/form_kit/dialog_ghost_button.h"
#include "components/role_button.h"
#include "providers/material_provider.h"
#include "screens/materials/csv_alert_dialog.h"
#include "screens/materials/csv_import_dialog.h"
#include "screens/materials/csv_validation_dialog.h"
#include "screens/materials/materials_page_header.h"
#include "tests/app/screens/materials/csv_import_flow.h"
#include "tests/app/screens/materials/materials_screen_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::test {

class CsvImportTest : public CsvImportFlow<MaterialsScreenTest>
{
protected:
    // "Import CSV", then "Choose File".
    void startImport()
    {
        page->header()->importButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvImportDialog>(); }, 2000));
        shown<CsvImportDialog>()->chooseButton()->click();
    }

    // The reload after an import has ended.
    [[nodiscard]] bool reloaded()
    {
        return oz::test::waitUntil([this] { return !fixture.container.read(materialNotifierProvider).isLoading; }, 5000);
    }
};

} // namespace oz::test
