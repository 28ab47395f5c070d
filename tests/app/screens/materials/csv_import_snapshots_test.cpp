// Pictures of the CSV import in both looks at 1280 × 720 and at 390, for a developer to look
// at: the import dialog with its template strip under the pointer, the warnings for seven
// rejected rows, and the alert of a file that is not UTF-8.
#include "core/services/dot_env.h"
#include "screens/materials/template_download_strip.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/csv_import_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QEnterEvent>

namespace oz::test {
namespace {

class CsvImportSnapshots : public CsvImportTest, public testing::WithParamInterface<std::tuple<bool, int>>
{
protected:
    CsvImportSnapshots()
    {
        // The template's address, beside the server's, as the program's environment file holds them.
        QFile env(folder.filePath(QStringLiteral(".env")));
        EXPECT_TRUE(env.open(QIODevice::WriteOnly));
        env.write("API_URL=" + fixture.transport.baseUrl().toUtf8() + "\nMATERIALS_TEMPLATE_URL=https://print.example.com/materials.xlsx\n");
        env.close();
        DotEnv::load(env.fileName());
    }

    [[nodiscard]] bool dark() const { return std::get<0>(GetParam()); }
    [[nodiscard]] int width() const { return std::get<1>(GetParam()); }

    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("materials/%1_%2_%3").arg(QString::fromLatin1(picture), dark() ? "dark" : "light").arg(width()))
                         .isEmpty());
    }

    PlatformLookScope look{dark()};
};

TEST_P(CsvImportSnapshots, DialogsOfTheImport)
{
    setMaterials({{.id = "m1", .name = "vinyl gloss white", .stock = 124.5, .minimum = 20, .type = "running_meter"}});
    ASSERT_TRUE(open({width(), width() > 700 ? 720 : 844}));
    page->header()->importButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvImportDialog>(); }, 2000));
    TemplateDownloadStrip *strip = shown<CsvImportDialog>()->templateStrip();
    ASSERT_TRUE(strip);
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(strip, &enter);
    strip->repaint(); // the hover's colours start easing with this paint
    ASSERT_TRUE(oz::test::waitUntil([strip] { return !strip->isAnimating(); }, 2000));
    snap("csv_import_dialog");
    shown<CsvImportDialog>()->cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !shown<CsvImportDialog>(); }, 2000));

    chooseFile("name,type\n,kg\nVinyl gloss white,kg\n,kg\nFoam,pcs\n,kg\nCard,m\n,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvValidationDialog>(); }, 5000));
    snap("csv_warnings");
    shown<CsvValidationDialog>()->continueButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !shown<CsvValidationDialog>(); }, 2000));

    chooseFile("\xC3\x28");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvAlertDialog>(); }, 5000));
    snap("csv_alert");
}

INSTANTIATE_TEST_SUITE_P(Looks, CsvImportSnapshots, testing::Combine(testing::Bool(), testing::Values(1280, 390)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>> &info) {
                             return std::string(std::get<0>(info.param) ? "dark_" : "light_") + std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace oz::test
