// The production roles' materials list over a loopback server: its table, its refresh, the
// export of every stock-in batch's barcode and a row tap that opens nothing.
#include "core/args/route_names.h"
#include "screens/materials/barcode_export_screen.h"
#include "screens/materials/desktop_material_list_screen.h"
#include "screens/materials/material_list_row_delegate.h"
#include "screens/materials/material_table_model.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Pins the four texts of a row: the name gets a capital, the stock keeps at least one decimal (12
// gives "12.0") and drops none it has (0.75 stays "0.75"), and the unit follows the measure type
// and, for meters, the amount: 1 gives "meter", 2.5 gives "meters".
TEST(MaterialListTexts, StockIsAPlainDecimalAndTheUnitFollowsIt)
{
    const struct {
        double stock;
        const char *type;
        const char *text;
        const char *unit;
    } cases[] = {
        {1, "running_meter", "1.0", "meter"},
        {2.5, "running_meter", "2.5", "meters"},
        {12, "item_quantity", "12.0", "units"},
        {0.75, "kilograms", "0.75", "KG"},
    };
    for (const auto &row : cases) {
        const std::array<QString, 4> texts = materialListTexts(materialOf({.id = "m1", .name = "vinyl", .stock = row.stock, .type = row.type}));
        EXPECT_EQ(texts[0], "Vinyl");
        EXPECT_EQ(texts[1], row.text);
        EXPECT_EQ(texts[2], row.unit);
        EXPECT_EQ(texts[3], "MAT-1");
    }
}

// Opens the desktop list by its route over three scripted materials. A test that needs
// transactions scripts that route itself before it starts the export.
class DesktopMaterialListTest : public testing::Test
{
protected:
    // The route is scripted here, before a test body can open the page, so the first load already
    // finds its reply. Both members are initialised by then, so the body can read kMaterials and
    // reach the server.
    DesktopMaterialListTest()
    {
        server().route("GET", QStringLiteral("/material/materials"),
                       ScriptedReply::json(200, QByteArray::fromStdString(materialListJson(kMaterials).dump())));
    }

    FakeServer &server() { return fixture.transport.server; }

    // Returns with the page loaded and at rest. The checks are EXPECTs because an ASSERT returns
    // without a value and so works only in a void function.
    DesktopMaterialListScreen *open(QSize size = {1280, 720})
    {
        fixture.window.resize(size);
        fixture.window.show();
        // A page below, as the sign-in is below a home.
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        // Going by route name puts the route's own mapping to a screen under test too, which the
        // cast on the next line checks.
        fixture.navigator->pushNamed(routes::kMaterialsDesktopList);
        auto *page = qobject_cast<DesktopMaterialListScreen *>(fixture.navigator->currentPage());
        EXPECT_TRUE(page);
        // The 3 is the size of kMaterials and has to change with it; otherwise the wait runs its
        // full 5 seconds and fails. Rows alone are not enough, as the page may still show itself
        // busy.
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->rows()->rowCount() == 3 && !page->showsBusy(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    // Gives one "METHOD path" string per recorded request, such as "GET /material/materials", so a
    // test can count or look up a call with plain QStringList methods.
    [[nodiscard]] QStringList requestLines() const
    {
        QStringList lines;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            lines << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        return lines;
    }

    // Out of alphabetical order on purpose of the order check: a list sorted by name would start
    // with "banner". The lower-case names let the tests see the capital added for display.
    const std::vector<MaterialSpec> kMaterials{
        {.id = "m1", .name = "vinyl gloss", .stock = 1, .type = "running_meter"},
        {.id = "m2", .name = "banner", .stock = 2.5, .type = "running_meter"},
        {.id = "m3", .name = "eyelets", .stock = 400, .type = "item_quantity"},
    };
    ScreenFlowFixture fixture;
};

// The rows must come in the order the server sent them, and a refresh must ask the server again
// rather than reuse what is held.
TEST_F(DesktopMaterialListTest, ListsEveryMaterialInTheHoldersOrder)
{
    DesktopMaterialListScreen *page = open();
    QStringList names;
    for (const MaterialModel &material : page->rows()->rows())
        names << materialListTexts(material)[0] + " " + materialListTexts(material)[1] + " " + materialListTexts(material)[2];
    EXPECT_EQ(names, (QStringList{"Vinyl gloss 1.0 meter", "Banner 2.5 meters", "Eyelets 400.0 units"}));
    // Waiting for the task means the second request is recorded before it is counted: one from
    // open() and one from this refresh.
    ASSERT_NO_THROW(waitForTask(page->refresh()));
    EXPECT_EQ(requestLines().count("GET /material/materials"), 2);
}

TEST_F(DesktopMaterialListTest, ExportOpensTheStockInBarcodesInHeldOrder)
{
    // Only t1 and t5 may reach the export. t2 is a stock-out that repeats the barcode of t1, t3
    // has no barcode and t4 has an empty one. t5 belongs to another material, so the export spans
    // materials, and its lower number comes last, so sorted output would not match.
    server().route("GET", QStringLiteral("/material/transactions"),
                   ScriptedReply::json(200, transactionListReply({
                                                {.id = "t1", .type = "stock_in", .quantity = 5, .barcode = "B-000002"},
                                                {.id = "t2", .type = "stock_out", .quantity = 1, .barcode = "B-000002"},
                                                {.id = "t3", .type = "stock_in", .quantity = 3},
                                                {.id = "t4", .type = "stock_in", .quantity = 3, .barcode = ""},
                                                {.id = "t5", .type = "stock_in", .quantity = 2, .barcode = "B-000001", .materialId = "m2"},
                                            })));
    DesktopMaterialListScreen *page = open();
    page->findChild<QAbstractButton *>(QStringLiteral("exportBarcodesButton"))->click();
    // The export page sits on top of the list, which stays open below it. The request and the grid
    // are read only after this wait, since the click returns before the transactions have loaded.
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), routes::kMaterialsDesktopList, routes::kBarcodeExport}));
    EXPECT_TRUE(requestLines().contains("GET /material/transactions"));
    auto *exportPage = qobject_cast<ExportBarcodesScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(exportPage);
    EXPECT_EQ(rowTexts(exportPage->grid()), (QStringList{"B-000002", "B-000001"}));
}

// A server error costs the user the barcodes but not the page: the export opens with an empty
// grid.
TEST_F(DesktopMaterialListTest, AFailedTransactionLoadStillOpensTheExport)
{
    server().route("GET", QStringLiteral("/material/transactions"), ScriptedReply::json(500, "down"));
    DesktopMaterialListScreen *page = open();
    // Called directly rather than through the button, so that an exception leaving the task would
    // reach this check.
    ASSERT_NO_THROW(waitForTask(page->exportBarcodes()));
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), routes::kMaterialsDesktopList, routes::kBarcodeExport}));
    EXPECT_TRUE(rowTexts(qobject_cast<ExportBarcodesScreen *>(fixture.navigator->currentPage())->grid()).isEmpty());
}

TEST_F(DesktopMaterialListTest, ARowTapOpensNothing)
{
    DesktopMaterialListScreen *page = open();
    QListView *table = page->table();
    // visualRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the table itself. Index 1 is the second row, "Banner".
    const QRect row = table->visualRect(page->rows()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    // Gives a page that the tap might push the time to appear; comparing the routes at once could
    // pass too early.
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{QStringLiteral("/"), routes::kMaterialsDesktopList}));
}

TEST_F(DesktopMaterialListTest, Pictures)
{
    for (const bool dark : {false, true}) {
        // Set before open() so that the page is built under the look it is pictured in, and held
        // until the end of the pass over both sizes.
        const PlatformLookScope look(dark);
        for (const QSize size : {QSize(1280, 720), QSize(390, 844)}) {
            open(size);
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("stock_pages/material_list_%1_%2").arg(size.width()).arg(dark ? "dark" : "light"))
                             .isEmpty());
            // Leaves the "/" page in place, so the next open() finds a depth above 0 and pushes
            // only a fresh list.
            fixture.navigator->popUntilFirst();
        }
    }
}

} // namespace
} // namespace oz::test
