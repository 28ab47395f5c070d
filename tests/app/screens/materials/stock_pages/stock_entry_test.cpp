// The stock entry form and its transaction page over a loopback server: the checks of a manual
// entry, a new material created before its stock-in, a loaded one used in its place, a batch
// taken out by its barcode, failures that keep the form, and the pictures.
#include "components/product_barcode.h"
#include "components/role_button.h"
#include "components/toast/toast_manager.h"
#include "core/args/route_names.h"
#include "core/args/stock_entry_args.h"
#include "screens/materials/stock_entry_checkout_screen.h"
#include "screens/materials/stock_entry_field.h"
#include "screens/materials/stock_entry_rules.h"
#include "screens/materials/stock_entry_screen.h"
#include "screens/materials/stock_page_bar.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/stock_pages/stock_entry_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"
#include "tests/app/screens/testing/shown_label.h"

#include <toolkit/async/future.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace oz::test {
namespace {

// Drives the stock entry form through its own widgets and checks what the user sees, which
// requests reach the loopback server and what value the route hands back when it closes. A test
// first gives the server its materials and movement answers, then opens the form with openRoute()
// or openStockOut(), fills it and clicks save. A good save puts the transaction page on top, and
// closing that page completes entryResult with the moved quantity. Answers have to be in place
// before the click that needs them. The plain rules for names, quantities and measure types are
// checked without a window.
TEST(StockEntryRules, MeasureTypeNamesAndChecks)
{
    EXPECT_EQ(getMeasureTypeDisplayName(MeasureType::running_meter), "Running Meter");
    EXPECT_EQ(getMeasureTypeDisplayName(MeasureType::item_quantity), "Item Quantity");
    EXPECT_EQ(getMeasureTypeDisplayName(MeasureType::liters), "Liters");
    EXPECT_EQ(getMeasureTypeDisplayName(MeasureType::kilograms), "Kilograms");
    EXPECT_EQ(getMeasureTypeDisplayName(MeasureType::square_meter), "Square Meter");

    // Only an empty text is "Required". Text that is no number, zero and negative numbers share
    // "Invalid", and " 4 " passes although it has blanks around it.
    const struct {
        const char *typed;
        // No value means the text is accepted, which keeps "no error" apart from an error with an
        // empty message.
        std::optional<QString> error;
    } quantities[] = {{"", "Required"}, {"abc", "Invalid"}, {"0", "Invalid"}, {"-2", "Invalid"}, {"1.2.3", "Invalid"},
                      {"3", std::nullopt}, {"2.5", std::nullopt}, {" 4 ", std::nullopt}};
    for (const auto &row : quantities)
        EXPECT_EQ(stockQuantityError(row.typed), row.error) << row.typed;
    // A name of blanks alone counts as missing, while blanks around a real name are no error.
    EXPECT_EQ(materialTypeError("   "), "Please enter material type");
    EXPECT_EQ(materialTypeError(" vinyl "), std::nullopt);
}

// Adds to the loopback fixture the two ways into the form, a way to type into it and a wait for
// the page that follows a save. The future of the last opened entry is kept here, so that a test
// can read the result after the page itself has gone.
class StockEntryFormTest : public StockEntryTest
{
protected:
    // The entry as the route opens it, with whatever `args` carry.
    StockEntryScreen *openRoute(const StockEntryArgs &args = {})
    {
        // Pushing by name returns the future of the result and not the page, so the page has to be
        // fetched from the navigator afterwards.
        entryResult = fixture.navigator->pushNamed(routes::kStockInEntry, args);
        auto *entry = dynamic_cast<StockEntryScreen *>(fixture.navigator->currentPage());
        // A function that returns a value cannot use ASSERT_TRUE, so a wrong page is reported here
        // and null still goes back to the caller.
        EXPECT_TRUE(entry);
        return entry;
    }

    // Builds the screen directly for one batch of the vinyl material, because the named stock-in
    // route opens the manual form whatever arguments it is given.
    StockEntryScreen *openStockOut(const TransactionSpec &batch)
    {
        auto *entry = new StockEntryScreen(fixture.container.ref(), MaterialModel::fromJson(vinyl()), transactionOf(batch), false);
        entryResult = fixture.navigator->push(entry, routes::kStockOutEntry);
        return entry;
    }

    static void fill(StockEntryScreen *entry, const QString &name, const QString &quantity)
    {
        // The stock-out form has no name input, since its material is already known; there
        // nameInput() is null and the name is passed over.
        if (entry->nameInput())
            entry->nameInput()->setText(name);
        entry->quantityInput()->setText(quantity);
    }

    // The transaction page the save opened.
    StockEntryDetailsScreen *waitForCheckout()
    {
        // The page appears after the server has answered, one or two requests later, so it is
        // waited for. On a timeout the cast below gives null, which callers check before they use
        // the page.
        EXPECT_TRUE(oz::test::waitUntil([this] { return dynamic_cast<StockEntryDetailsScreen *>(fixture.navigator->currentPage()); }, 5000));
        return dynamic_cast<StockEntryDetailsScreen *>(fixture.navigator->currentPage());
    }

    // The material id is "new1" because that is the id the fixture's creation route gives to a new
    // material; the stock-in path in the tests uses the same one.
    static tk::Json stockInReply(const std::string &barcode, double quantity)
    {
        return transactionJsonOf({.id = "t9", .type = "stock_in", .quantity = quantity, .barcode = barcode, .materialId = "new1"});
    }

    // Empty until an entry is opened; opening another one replaces the future of the one before.
    std::optional<tk::Future<std::any>> entryResult;
};

// The material passed as an argument must leave no trace: the form stays manual, its name is empty
// and the measure type is the default.
TEST_F(StockEntryFormTest, TheRouteOpensTheManualFormWhateverItsArgumentsCarry)
{
    hold({vinyl()});
    StockEntryScreen *entry = openRoute({.material = MaterialModel::fromJson(vinyl())});
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isManualEntry());
    EXPECT_TRUE(entry->isStockIn());
    EXPECT_EQ(shownLabel(entry->bar(), "barTitle"), "Stock In");
    EXPECT_EQ(shownLabel(entry->bar(), "barLine"), "Add new inventory to stock");
    EXPECT_EQ(shownLabel(entry, "formSubtitle"), "Enter material details and specifications");
    EXPECT_TRUE(entry->nameInput()->text().isEmpty());
    EXPECT_EQ(entry->nameInput()->placeholderText(), "Enter material type");
    EXPECT_EQ(entry->measureType(), MeasureType::running_meter);
    // Five measure types, so index 4 in the next check is the last of them.
    EXPECT_EQ(entry->measureTypeInput()->count(), 5);
    EXPECT_EQ(entry->measureTypeInput()->itemText(4), "Square Meter");
    EXPECT_EQ(entry->saveButton()->text(), "Add to Stock");
    EXPECT_TRUE(entry->scanInButton());
    EXPECT_TRUE(scanOutButton(entry));
}

// Each row breaks one of the two fields, so the other field must show no message. The rows share
// one form: the third row has a good name right after a bad one, which also proves that the old
// name error goes away.
TEST_F(StockEntryFormTest, FailedChecksSayWhyAndSendNothing)
{
    hold({vinyl()});
    StockEntryScreen *entry = openRoute();
    const struct {
        const char *name;
        const char *quantity;
        std::optional<QString> nameError;
        std::optional<QString> quantityError;
    } cases[] = {
        {"", "3", "Please enter material type", std::nullopt},
        {"   ", "3", "Please enter material type", std::nullopt},
        {"Banner", "", std::nullopt, "Required"},
        {"Banner", "abc", std::nullopt, "Invalid"},
        {"Banner", "0", std::nullopt, "Invalid"},
        {"Banner", "-2", std::nullopt, "Invalid"},
    };
    for (const auto &row : cases) {
        // All rows expect the same toast text, so one left over from the row before would satisfy
        // the check even if this click showed nothing.
        ToastManager::instance().dismiss();
        fill(entry, row.name, row.quantity);
        entry->saveButton()->click();
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(oz::test::shownMessage(entry->nameField(), "fieldError"), row.nameError) << row.name << "/" << row.quantity;
        EXPECT_EQ(oz::test::shownMessage(entry->quantityField(), "fieldError"), row.quantityError) << row.name << "/" << row.quantity;
        EXPECT_EQ(ScreenFlowFixture::toast(), StockEntryScreen::kFillRequired);
    }
    // Looking at the requests straight after the last click could miss one still on its way, so a
    // round trip to the server comes first.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(sentSinceHold(), QStringList());
    EXPECT_EQ(fixture.navigator->currentPage(), entry);
}

// Follows one name through the whole save: typed as "  Banner mesh ", sent trimmed and in lower
// case as "banner mesh", and shown on the transaction page as "Banner mesh".
TEST_F(StockEntryFormTest, ANewMaterialIsCreatedThenStockedAndTheCheckoutShowsItsBatch)
{
    hold({vinyl()});
    answerMovement(QStringLiteral("/material/materials/new1/stock-in"), 201, stockInReply("BATCH-0001", 3));
    StockEntryScreen *entry = openRoute();
    fill(entry, "  Banner mesh ", "3");
    entry->descriptionInput()->setPlainText("Outdoor, 5 m wide");
    entry->chooseMeasureType(MeasureType::square_meter);
    entry->saveButton()->click();

    StockEntryDetailsScreen *checkout = waitForCheckout();
    ASSERT_TRUE(checkout);
    // The order matters: the stock-in path contains "new1", an id that is known only from the
    // reply to the creation.
    EXPECT_EQ(sentSinceHold(), (QStringList{"POST /material/materials", "POST /material/materials/new1/stock-in"}));
    // Compared as parsed JSON, so the order of the keys does not count. The initial stock is 0
    // because the 3 units travel in the stock-in that follows; sending them here too would count
    // them twice.
    EXPECT_EQ(tk::Json::parse(bodyOf("/material/materials").toStdString()),
              tk::Json::parse(R"({"name":"banner mesh","description":"Outdoor, 5 m wide","measureType":"square_meter","initialStock":0,"minStockLevel":0})"));
    // Compared byte for byte: a whole quantity goes out as 3 and not 3.0. The typed description
    // belongs to the material, so the notes of the movement stay null.
    EXPECT_EQ(bodyOf("/material/materials/new1/stock-in"), R"({"quantity":3,"notes":null})");
    EXPECT_EQ(shownLabel(checkout->bar(), "barTitle"), "Stock In Transaction");
    // The label carries the barcode from the stock-in reply and not MAT-NEW1, the barcode the
    // created material was given.
    EXPECT_EQ(checkout->label()->code(), "BATCH-0001");
    EXPECT_EQ(shownLabel(checkout, "nameText"), "Banner mesh");
    EXPECT_EQ(checkout->findChild<QComboBox *>(QStringLiteral("measureTypeInput"))->currentText(), "Square Meter");
    EXPECT_EQ(checkout->findChild<QLineEdit *>(QStringLiteral("quantityInput"))->text(), "3.0");
    EXPECT_EQ(shownLabel(checkout, "descriptionText"), "No Description");

    checkout->doneButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({"/"}));
    const std::any result = waitForFuture(*entryResult);
    // The pointer form of any_cast gives null for another type where the value form would throw,
    // so a wrong type ends as a failed check before the value is read.
    ASSERT_TRUE(std::any_cast<double>(&result));
    EXPECT_EQ(std::any_cast<double>(result), 3.0);
}

// "VINYL" has to find the loaded "vinyl", so names are matched without regard to case. A different
// measure type blocks the save; the same one sends the stock to the existing material.
TEST_F(StockEntryFormTest, ALoadedMaterialOfTheSameTypeTakesTheStockAndOfAnotherTypeNothingIsSent)
{
    hold({vinyl("running_meter")});
    StockEntryScreen *entry = openRoute();
    fill(entry, "VINYL", "3");
    entry->chooseMeasureType(MeasureType::kilograms);
    entry->saveButton()->click();
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(oz::test::shownMessage(entry->measureTypeField(), "fieldError"), "\"Vinyl\" is already kept in Running Meter");
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(sentSinceHold(), QStringList());

    answerMovement(QStringLiteral("/material/materials/m1/stock-in"), 201,
                   transactionJsonOf({.id = "t9", .type = "stock_in", .quantity = 3, .barcode = "BATCH-0002"}));
    entry->chooseMeasureType(MeasureType::running_meter);
    entry->saveButton()->click();
    ASSERT_TRUE(waitForCheckout());
    EXPECT_EQ(oz::test::shownMessage(entry->measureTypeField(), "fieldError"), std::nullopt);
    // One request and no creation: the stock went to m1, the id of the loaded material.
    EXPECT_EQ(sentSinceHold(), QStringList{"POST /material/materials/m1/stock-in"});
    // The holder is brought up to date by the save itself, without loading the list again: 4 held
    // plus 3 added gives 7.
    EXPECT_EQ(holder().state().materials.front().currentStock, 7.0);
}

// Opened before the materials list has come in (straight from its route), the form still knows
// the materials already kept: a typed name of one never creates it a second time.
TEST_F(StockEntryFormTest, OpenedBeforeTheMaterialsArriveAKeptNameIsStillKnown)
{
    // The route is set without hold(), which would load the list into the holder and so remove the
    // very situation under test.
    server().route("GET", QStringLiteral("/material/materials"), ScriptedReply::json(200, QByteArray::fromStdString(tk::Json::array({vinyl()}).dump())));
    StockEntryScreen *entry = openRoute();
    ASSERT_TRUE(entry);
    // Guards the premise: if the list were already here, the rest would only repeat the test with
    // a loaded material.
    ASSERT_TRUE(holder().state().materials.empty());
    fill(entry, "Vinyl", "3");
    entry->chooseMeasureType(MeasureType::kilograms);
    entry->saveButton()->click();
    // The message can be decided only once the list has come in, so it is waited for and not read
    // right after the click.
    ASSERT_TRUE(oz::test::waitUntil([entry] { return oz::test::shownMessage(entry->measureTypeField(), "fieldError").has_value(); }, 5000));
    EXPECT_EQ(oz::test::shownMessage(entry->measureTypeField(), "fieldError"), "\"Vinyl\" is already kept in Running Meter");

    answerMovement(QStringLiteral("/material/materials/m1/stock-in"), 201,
                   transactionJsonOf({.id = "t9", .type = "stock_in", .quantity = 3, .barcode = "BATCH-0002"}));
    entry->chooseMeasureType(MeasureType::running_meter);
    entry->saveButton()->click();
    ASSERT_TRUE(waitForCheckout());
    // hold() was not called, so the requests also contain the loading of the list. Picking out the
    // POSTs leaves what the form itself wrote.
    QStringList posted;
    for (const RecordedRequest &request : fixture.transport.server.requests())
        if (request.method == "POST")
            posted << request.path;
    EXPECT_EQ(posted, QStringList{"/material/materials/m1/stock-in"});
}

// The two requests of a save fail in turn, first the creation and then the stock-in. After both
// the form must still be open with what was typed, ready for another try.
TEST_F(StockEntryFormTest, AFailedCreationOrStockInSaysSoAndKeepsTheForm)
{
    hold({});
    // While this is set, the fixture's creation route answers with it and creates nothing.
    createReply = ScriptedReply::json(400, R"({"message":"name taken"})");
    StockEntryScreen *entry = openRoute();
    fill(entry, "Banner", "3");
    entry->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast().startsWith("Failed: "); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), R"(Failed: Failed to create material: {"message":"name taken"})");
    EXPECT_EQ(fixture.navigator->currentPage(), entry);
    EXPECT_EQ(entry->nameInput()->text(), "Banner");
    // The same form is saved again below, so the first attempt must have ended before that click.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !entry->showsBusy(); }, 5000)) << "the form takes input again";

    // Creation works again from here, so the second save gets as far as the stock-in and fails
    // there.
    createReply.reset();
    answerMovement(QStringLiteral("/material/materials/new1/stock-in"), 500, tk::Json{{"message", "disk full"}});
    entry->saveButton()->click();
    // The longer prefix matters: the toast of the first failure also begins with "Failed: " and
    // would end the wait too early.
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast().startsWith("Failed: Stock in failed: "); }, 5000));
    EXPECT_EQ(fixture.navigator->currentPage(), entry);
    EXPECT_EQ(entry->quantityInput()->text(), "3");
}

TEST_F(StockEntryFormTest, StockOutTakesFromTheBatchByItsBarcode)
{
    // The slash in the barcode is deliberate. The barcode is part of the request path and must
    // arrive as B%2F7; a bare slash would split it into two path segments.
    const TransactionSpec batch{.id = "b7", .type = "stock_in", .quantity = 10, .barcode = "B/7", .notes = "Roll A"};
    hold({vinyl()}, {batch});
    StockEntryScreen *entry = openStockOut(batch);
    EXPECT_EQ(shownLabel(entry->bar(), "barTitle"), "Stock out");
    EXPECT_EQ(shownLabel(entry, "formSubtitle"), "Please input the quantity you want to stock out");
    EXPECT_FALSE(entry->nameInput());
    EXPECT_EQ(shownText(entry->nameField()), "Vinyl");
    // The description is the note of the batch, "Roll A", and not the material's own "Gloss roll".
    EXPECT_EQ(shownText(entry->descriptionField()), "Roll A");
    EXPECT_EQ(shownText(entry->measureTypeField()), "Running Meter");
    EXPECT_EQ(entry->saveButton()->text(), "Add Stock out");
    EXPECT_FALSE(entry->scanInButton());
    EXPECT_FALSE(scanOutButton(entry));

    answerMovement(QStringLiteral("/material/materials/B%2F7/stock-out"), 500, tk::Json{{"message", "locked"}});
    entry->quantityInput()->setText("2.5");
    entry->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), R"(Failed: Stock out failed: {"message":"locked"})");
    EXPECT_EQ(fixture.navigator->currentPage(), entry);

    // Replaces the failing answer on the same path. The form kept its 2.5, so the next click saves
    // again without any typing.
    answerMovement(QStringLiteral("/material/materials/B%2F7/stock-out"), 201,
                   transactionJsonOf({.id = "t10", .type = "stock_out", .quantity = 2.5, .barcode = "B/7"}));
    entry->saveButton()->click();
    StockEntryDetailsScreen *checkout = waitForCheckout();
    ASSERT_TRUE(checkout);
    // Both attempts posted to this path; bodyOf() searches from the end, so this is the body of
    // the second one.
    EXPECT_EQ(bodyOf("/material/materials/B%2F7/stock-out"), R"({"quantity":2.5,"notes":null,"projectId":null})");
    EXPECT_EQ(shownLabel(checkout->bar(), "barTitle"), "Stock out Transaction");
    EXPECT_EQ(checkout->label()->code(), "B/7");
    EXPECT_EQ(checkout->findChild<QLineEdit *>(QStringLiteral("quantityInput"))->text(), "2.5");
    EXPECT_EQ(shownLabel(checkout, "descriptionText"), "No Description");
    // Leaves by the back button where the stock-in test uses Done: both must close the two pages
    // and hand back the quantity.
    QTest::mouseClick(checkout->bar()->findChild<QWidget *>(QStringLiteral("backButton")), Qt::LeftButton);
    ASSERT_TRUE(fixture.waitForRoutes({"/"}));
    EXPECT_EQ(std::any_cast<double>(waitForFuture(*entryResult)), 2.5);
}

TEST_F(StockEntryFormTest, CancelClosesWithNothing)
{
    hold({});
    StockEntryScreen *entry = openRoute();
    entry->cancelButton()->click();
    ASSERT_TRUE(fixture.waitForRoutes({"/"}));
    // The future still completes, but with an empty value, which a caller can tell apart from any
    // quantity.
    EXPECT_FALSE(waitForFuture(*entryResult).has_value());
}

TEST_F(StockEntryFormTest, ALongNoteIsCutAtFourLines)
{
    // Twelve repeats of 45 characters, less the last blank, make 539 characters, far more than
    // four lines of this narrow window hold.
    const QString note = QString("A very long note about this roll of material ").repeated(12).trimmed();
    StockTransaction recorded = transactionOf({.id = "t1", .type = "stock_in", .quantity = 1, .barcode = "BATCH-1"});
    recorded.notes = note;
    auto *checkout = new StockEntryDetailsScreen(recorded, "Vinyl", MeasureType::liters, std::nullopt);
    (void)fixture.navigator->push(checkout, routes::kStockCheckout);
    ASSERT_TRUE(runUntilIdle());
    // Only the shown text is cut; the page still has the whole note.
    EXPECT_EQ(checkout->description(), note);
    // The label's text holds its own line breaks, so the lines can be counted from the text
    // without measuring the widget.
    const QStringList lines = shownLabel(checkout, "descriptionText").split('\n');
    EXPECT_EQ(lines.size(), 4);
    // The character is the ellipsis that marks the cut.
    EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
}

TEST_F(StockEntryFormTest, Pictures)
{
    const TransactionSpec batch{.id = "b7", .type = "stock_in", .quantity = 10, .barcode = "B-000007", .notes = "Roll A, 1.37 m"};
    for (const bool dark : {false, true}) {
        // Has to live until the end of the round, so that every page below is built and drawn
        // under the same look.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? "dark" : "light";
        hold({vinyl()}, {batch});
        StockEntryScreen *manual = openRoute();
        // An empty name and a quantity that is no number bring both field errors into one picture.
        fill(manual, "", "abc");
        manual->saveButton()->click();
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/stock_entry_errors_" + suffix).isEmpty());
        fixture.navigator->popUntilFirst();
        // The toast of the failed save would otherwise still lie over the next picture.
        ToastManager::instance().dismiss();

        (void)fixture.navigator->push(StockEntryScreen::stockin(fixture.container.ref(), MaterialModel::fromJson(vinyl())).release(),
                                      routes::kStockInEntry);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/stock_entry_known_" + suffix).isEmpty());
        fixture.navigator->popUntilFirst();

        openStockOut(batch)->quantityInput()->setText("2.5");
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/stock_entry_out_" + suffix).isEmpty());
        fixture.navigator->popUntilFirst();

        StockTransaction recorded = transactionOf({.id = "t1", .type = "stock_in", .quantity = 3, .barcode = "BATCH-0001"});
        (void)fixture.navigator->push(new StockEntryDetailsScreen(recorded, "Banner mesh", MeasureType::square_meter, std::nullopt),
                                      routes::kStockCheckout);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/stock_checkout_" + suffix).isEmpty());
        fixture.navigator->popUntilFirst();
    }
}

} // namespace
} // namespace oz::test
