// The phone stock list's CSV import against a loopback server that records what it is sent:
// nothing is created before "Confirm Materials", "Cancel" sends nothing, a refused confirm
// keeps the review, and files with nothing to import say why.
#include "components/form_kit/dialog_ghost_button.h"
#include "components/role_button.h"
#include "screens/materials/csv_alert_dialog.h"
#include "screens/materials/csv_import_steps.h"
#include "screens/materials/csv_validation_dialog.h"
#include "screens/materials/materials_preview_screen.h"
#include "screens/materials/phone_csv_import_dialog.h"
#include "screens/materials/stock_page_bar.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/csv_import_flow.h"
#include "tests/app/screens/materials/stock_pages/materials_stock_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"
#include "tests/app/screens/testing/shown_label.h"

#include <QListView>

namespace oz::test {
namespace {

// Runs the whole import from the empty stock list. The steps are the same throughout: serve no
// materials, open the list, name the file with chooseFile(), then press the buttons. The file has
// to be set before "Choose File" is clicked.
class PhoneCsvImportTest : public CsvImportFlow<MaterialsStockTest>
{
protected:
    // "Import CSV" of the empty list, then "Choose File".
    void startImport()
    {
        // This button belongs to the empty state, which is why each test serves an empty list
        // before it opens the page.
        page->emptyImportButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<PhoneCsvImportDialog>(); }, 2000));
        shown<PhoneCsvImportDialog>()->chooseButton()->click();
    }

    // Null unless the review is the page on top, so it serves both to reach the review and to
    // check whether it is open.
    [[nodiscard]] MaterialsPreviewScreen *review() const { return qobject_cast<MaterialsPreviewScreen *>(fixture.navigator->currentPage()); }

    // Needs the review to be open. It reads the display text of each row, so the names come with
    // their capital.
    [[nodiscard]] QStringList reviewedNames() const
    {
        QStringList names;
        const QAbstractItemModel *model = review()->list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    // The titles of the alerts open now.
    static QStringList alertTitles()
    {
        // allWidgets() promises no order, so the titles are sorted to make comparisons stable;
        // expected lists must therefore be in sorted order too. Hidden alerts are skipped, since a
        // closed dialog can outlive its closing.
        QStringList titles;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *alert = qobject_cast<CsvAlertDialog *>(widget); alert && alert->isVisible())
                titles << textOf(alert, "title") + " / " + textOf(alert, "message");
        }
        titles.sort();
        return titles;
    }

    // One file for many cases. It has a byte order mark, padded and upper-case headers and a blank
    // line. Row numbers count the header and the blank line, so Vinyl is row 2, Foam 4, Card 5 and
    // Ink 6. "measure type" wins over "TYPE": Vinyl passes despite "bogus", and Foam fails on
    // "KGS" despite "kg". Card keeps its place with a warning for "abc", and Ink fails on its
    // negative stock.
    static constexpr const char *kMixedFile = "\xEF\xBB\xBF Name ,TYPE,measure type,description,current stock,min stock level\r\n"
                                              "Vinyl Gloss,bogus,Square Meter, Outdoor roll ,25,5\r\n"
                                              "\r\n"
                                              "Foam,kg,KGS,,,\r\n"
                                              "Card,,kg,,,abc\r\n"
                                              "Ink,,liters,,-5,\r\n";
};

TEST_F(PhoneCsvImportTest, NothingIsCreatedUntilConfirmThenOneRequestAndTheCountOfWhatWasCreated)
{
    serve({});
    open();
    chooseFile(kMixedFile);
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvValidationDialog>(); }, 5000));
    CsvValidationDialog *warnings = shown<CsvValidationDialog>();
    // Foam and Ink are the two rejected rows and Card is the one with a warning. Vinyl has no
    // complaint and is not mentioned.
    EXPECT_EQ(textOf(warnings, "countLine"), "2 rows could not be imported, 1 imported with a warning:");
    QStringList errors;
    for (QLabel *label : warnings->findChildren<QLabel *>(QStringLiteral("errorText")))
        errors << label->text();
    EXPECT_EQ(errors, (QStringList{"Row 4: Invalid measure type \"kgs\". Valid options: running_meter, item_quantity, liters, kilograms, square_meter",
                                   "Row 6: Current stock cannot be negative"}));
    EXPECT_EQ(textOf(warnings, "warningText"), "Row 5: Min stock level \"abc\" is not a number, 0 used");
    // The review must wait for "Continue"; the warnings alone do not open it.
    EXPECT_FALSE(review());
    warnings->continueButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return review() != nullptr; }, 5000));

    EXPECT_EQ(shownLabel(review()->bar(), "barTitle"), "Review Materials");
    EXPECT_EQ(shownLabel(review()->bar(), "barLine"), "2 materials ready to import");
    EXPECT_EQ(reviewedNames(), (QStringList{"Vinyl gloss", "Card"}));
    // An empty list of bodies proves something only once a request already on its way has had time
    // to arrive, which the round trip gives it.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());

    // Changes the list reply before the confirm, so the reload after the import finds the two new
    // materials.
    serve({{.id = "new1", .name = "vinyl gloss", .type = "square_meter"}, {.id = "new2", .name = "card", .type = "kilograms"}});
    review()->confirmButton()->click();
    // Checked straight after the click, with no wait, so the busy state has to begin with the
    // click itself.
    EXPECT_TRUE(review()->isBusy());
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvAlertDialog>(); }, 5000));
    EXPECT_EQ(alertTitles(), (QStringList{"Success! / 2 materials imported successfully"}));
    const std::vector<tk::Json> bodies = createBodies();
    // One request carries both materials as an array, rather than one request for each.
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_TRUE(bodies[0].is_array());
    ASSERT_EQ(bodies[0].size(), 2u);
    // The lower-case name is what is sent; "Vinyl gloss" is only how the review shows it.
    EXPECT_EQ(bodies[0][0]["name"], "vinyl gloss");
    EXPECT_EQ(bodies[0][0]["description"], "Outdoor roll");
    EXPECT_EQ(bodies[0][0]["measureType"], "square_meter");
    // The file gives 25 for this material, yet the request carries an initial stock of 0.
    EXPECT_EQ(bodies[0][0]["initialStock"], 0);
    EXPECT_EQ(bodies[0][0]["minStockLevel"], 5);
    EXPECT_EQ(bodies[0][1]["name"], "card");
    // The "abc" of the file has become the 0 that the warning announced.
    EXPECT_EQ(bodies[0][1]["minStockLevel"], 0);

    shown<CsvAlertDialog>()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->currentPage() == page; }, 5000));
    // The list must load again by itself after the alert closes: it was empty when the import
    // began.
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownMaterials().size() == 2u; }, 5000));
}

TEST_F(PhoneCsvImportTest, SevenRejectedRowsListFiveAndCountTheRestBeforeTheReview)
{
    serve({});
    open();
    // Six rows without a name and Foam with the unknown type "pcs" make seven rejections. Five are
    // listed, the line below counts the other 2, and only Card goes on to the review.
    chooseFile("name,type\n,kg\n,kg\n,kg\n,kg\n,kg\n,kg\nFoam,pcs\nCard,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvValidationDialog>(); }, 5000));
    CsvValidationDialog *warnings = shown<CsvValidationDialog>();
    EXPECT_EQ(textOf(warnings, "countLine"), "7 rows could not be imported:");
    EXPECT_EQ(warnings->findChildren<QLabel *>(QStringLiteral("errorText")).size(), 5);
    EXPECT_EQ(textOf(warnings, "moreLine"), "... and 2 more");
    warnings->continueButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return review() != nullptr; }, 5000));
    EXPECT_EQ(reviewedNames(), (QStringList{"Card"}));
}

TEST_F(PhoneCsvImportTest, CancelLeavesTheReviewWithoutARequest)
{
    serve({});
    open();
    chooseFile("name,type\nFoam,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([this] { return review() != nullptr; }, 5000));
    review()->cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->currentPage() == page; }, 5000));
    // As after the review opened in the first test, the round trip comes before the check that
    // nothing was sent.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());
}

TEST_F(PhoneCsvImportTest, ARefusedConfirmSaysWhyAndKeepsTheReview)
{
    serve({});
    open();
    // Set before the confirm, so the server refuses the create request while the list itself still
    // loads.
    createReply = ScriptedReply::json(500, R"({"message":"database down"})");
    chooseFile("name,type\nFoam,kg\nCard,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([this] { return review() != nullptr; }, 5000));
    MaterialsPreviewScreen *screen = review();
    screen->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == CsvImportSteps::kFailed; }, 5000));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("database down")));
    // The same page object, not a new review with equal content. With the busy state over and the
    // button enabled, the user can try again from here.
    EXPECT_EQ(review(), screen);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
    EXPECT_EQ(reviewedNames(), (QStringList{"Foam", "Card"}));
    EXPECT_FALSE(shown<CsvAlertDialog>());

    // Nothing was created: the same review goes in whole once the server is back.
    createReply.reset();
    screen->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvAlertDialog>(); }, 5000));
    EXPECT_EQ(alertTitles(), (QStringList{"Success! / 2 materials imported successfully"}));
    // Bodies are counted per request, and the refused one was recorded too: one from the first try
    // and one from the second.
    EXPECT_EQ(createBodies().size(), 2u);
}

TEST_F(PhoneCsvImportTest, FilesWithNothingToImportSayWhyAndSendNothing)
{
    serve({});
    open();
    // The alerts are listed in the order alertTitles() sorts them. A missing name column raises
    // two at once, one for the column and one for the lack of materials, while the other files
    // raise one each.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {"Empty CSV / The CSV file is empty."}},
        {"name,type\n", {"No Valid Materials / No valid materials found in the CSV file."}},
        {"title,type\nVinyl,kg\n",
         {"Missing Column / Required column \"name\" not found in CSV file.", "No Valid Materials / No valid materials found in the CSV file."}},
    };
    for (const auto &[bytes, alerts] : cases) {
        SCOPED_TRACE(alerts.front().toStdString());
        chooseFile(bytes);
        startImport();
        ASSERT_TRUE(oz::test::waitUntil([&] { return alertTitles().size() == alerts.size(); }, 5000));
        // The wait ends as soon as the expected number is open; running until idle lets a surplus
        // alert show up before the titles are compared.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_EQ(alertTitles(), alerts);
        EXPECT_EQ(fixture.navigator->currentPage(), page);
        // Only the top one closes (its route leaves the navigator); the one under it is next.
        for (qsizetype open = alerts.size(); open > 0; --open) {
            // A drop below this depth tells that a click closed the top alert. A click on a
            // covered alert leaves the depth as it is, and the search goes on to the next one.
            // Stopping at the first drop closes one alert a pass, so two alerts go from 2 to 1 to
            // 0.
            const int depth = fixture.navigator->depth();
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *alert = qobject_cast<CsvAlertDialog *>(widget); alert && alert->isVisible()) {
                    alert->button()->click();
                    if (fixture.navigator->depth() < depth)
                        break;
                }
            }
            ASSERT_TRUE(oz::test::waitUntil([&] { return alertTitles().size() == open - 1; }, 2000));
        }
    }
    // Checked once after the last file, which covers all the cases, since the bodies add up over
    // the test.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());
}

// Walks the import once for each look and pictures its four stages: explanation, warnings, review
// and success.
TEST_F(PhoneCsvImportTest, Pictures)
{
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? "dark" : "light";
        serve({});
        open();
        page->emptyImportButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<PhoneCsvImportDialog>(); }, 2000));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/phone_csv_explanation_" + suffix).isEmpty());
        // Here the file is set with the explanation already open, which is early enough because it
        // is asked for only at the click that follows.
        chooseFile(kMixedFile);
        shown<PhoneCsvImportDialog>()->chooseButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvValidationDialog>(); }, 5000));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/phone_csv_warnings_" + suffix).isEmpty());
        shown<CsvValidationDialog>()->continueButton()->click();
        // Waits for the warnings to be gone as well as for the review to be there, so the dialog
        // cannot end up in the picture of the review.
        ASSERT_TRUE(oz::test::waitUntil([this] { return review() != nullptr && !shown<CsvValidationDialog>(); }, 5000));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/phone_csv_review_" + suffix).isEmpty());
        review()->confirmButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvAlertDialog>(); }, 5000));
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, "stock_pages/phone_csv_success_" + suffix).isEmpty());
        shown<CsvAlertDialog>()->button()->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->currentPage() == page; }, 5000));
        // Takes the list away but keeps the first page, so the next look starts from a freshly
        // built screen.
        fixture.navigator->popUntilFirst();
    }
}

} // namespace
} // namespace oz::test
