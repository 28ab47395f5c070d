// The workspace's CSV import against a loopback server: what is sent for the accepted rows,
// what the user is told, and that nothing is sent for a file refused or a dialog cancelled.
#include "screens/materials/csv_import_steps.h"
#include "screens/materials/desktop_csv_import.h"

#include "core/services/dot_env.h"
#include "screens/materials/template_download_strip.h"
#include "tests/app/screens/materials/csv_import_fixture.h"
#include "tests/support/wait_for.h"

#include "components/busy_overlay.h"

#include <QEnterEvent>
#include <QTimer>

namespace oz::test {
namespace {

// Keys are listed in the order items() yields them, so comparing the result with a list checks
// their order as well as their names, and an extra or absent key fails too.
std::vector<std::string> keysOf(const tk::Json &body)
{
    std::vector<std::string> keys;
    for (const auto &item : body.items())
        keys.push_back(item.key());
    return keys;
}

// The three data rows have three outcomes: "Banner PVC" is taken, "Foam board" is refused because
// "pcs" is no measure type, and "Ink" is taken with a warning. Row numbers in the messages count
// the header as row 1, so these are rows 2, 3 and 4.
TEST_F(CsvImportTest, ValidRowsGoInOneRequestAndTheToastShowsBehindTheWarnings)
{
    setMaterials({{.id = "m1", .name = "vinyl"}});
    ASSERT_TRUE(open());
    // Read after open(), so that the page's own first load is in the baseline and the import
    // accounts for exactly one more.
    const int loadsBefore = requestsTo("GET", QStringLiteral("/material/materials"));
    chooseFile("Name,Measure Type,Description,Min Stock Level\r\n"
               "Banner PVC,running meter, Frontlit ,5\r\n"
               "Foam board,pcs,,\r\n"
               "Ink,L,,abc\r\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("2 materials imported"); }, 5000));

    // Looked up without waiting: the dialog has to be there already when the toast appears.
    CsvValidationDialog *warnings = shown<CsvValidationDialog>();
    ASSERT_TRUE(warnings);
    EXPECT_EQ(textOf(warnings, "countLine"), "1 row could not be imported, 1 imported with a warning");
    EXPECT_EQ(textOf(warnings, "errorText"), "Row 3: invalid measure type");
    EXPECT_EQ(textOf(warnings, "warningText"), "Row 4: min stock \"abc\" is not a number, 0 used");
    const std::vector<tk::Json> bodies = createBodies();
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_TRUE(bodies[0].is_array());
    // The refused row leaves no gap in the array, so "ink", the third data row, is at index 1.
    ASSERT_EQ(bodies[0].size(), 2u);
    // initialStock is sent although the file has no column for it.
    EXPECT_EQ(keysOf(bodies[0][0]), (std::vector<std::string>{"name", "description", "measureType", "initialStock", "minStockLevel"}));
    // Values are normalised before they are sent: the name goes in lower case, the description
    // loses its outer blanks and "running meter" becomes the identifier running_meter.
    EXPECT_EQ(bodies[0][0]["name"], "banner pvc");
    EXPECT_EQ(bodies[0][0]["description"], "Frontlit");
    EXPECT_EQ(bodies[0][0]["measureType"], "running_meter");
    EXPECT_EQ(bodies[0][0]["minStockLevel"], 5);
    EXPECT_EQ(bodies[0][1]["name"], "ink");
    // The unreadable "abc" is sent as the 0 that the warning announces.
    EXPECT_EQ(bodies[0][1]["minStockLevel"], 0);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/material/materials")), loadsBefore + 1);

    warnings->continueButton()->click();
    EXPECT_TRUE(oz::test::waitUntil([] { return !shown<CsvValidationDialog>(); }, 2000));
}

TEST_F(CsvImportTest, ManyRowsGoInPagesOfRequestsInFileOrderWithTheirProgress)
{
    ASSERT_TRUE(open());
    QByteArray file = "name,type\n";
    // One row more than two full pages: 2 * 500 + 1 = 1001, so the third request carries a single
    // row. Each name holds its zero-based row, which lets the first name of a page tell where that
    // page began.
    const qsizetype rows = 2 * CsvImportSteps::kRowsPerRequest + 1;
    for (qsizetype row = 0; row < rows; ++row)
        file += "material " + QByteArray::number(row) + ",kg\n";
    QStringList progress;
    // The modal progress's line, each time the loop turns while the pages go.
    QTimer watching;
    // A message is kept only when it differs from the last one kept, so the list holds one entry
    // for each step however often the timer fires. The overlay is looked up anew each time because
    // it may not exist yet or may be gone already.
    QObject::connect(&watching, &QTimer::timeout, [&] {
        if (auto *busy = fixture.navigator->findChild<BusyOverlay *>(QStringLiteral("busyOverlay"));
            busy && !busy->message().isEmpty() && (progress.isEmpty() || progress.back() != busy->message()))
            progress.append(busy->message());
    });
    // A zero interval fires whenever the event loop has run out of other events, which is often
    // enough to see the line that stands between two pages.
    watching.start(0);
    chooseFile(file);
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("1001 materials imported"); }, 10000));
    watching.stop();
    const std::vector<tk::Json> bodies = createBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].size(), std::size_t(CsvImportSteps::kRowsPerRequest));
    EXPECT_EQ(bodies[1].size(), std::size_t(CsvImportSteps::kRowsPerRequest));
    ASSERT_TRUE(bodies[2].is_object()) << "a last page of one row goes as one object";
    EXPECT_EQ(bodies[0][0]["name"], "material 0");
    EXPECT_EQ(bodies[1][0]["name"], "material 500");
    EXPECT_EQ(bodies[2]["name"], "material 1000");
    // The count is of rows finished before the current page, hence 0, 500 and 1,000 and no closing
    // "1,001 of 1,001". Thousands are grouped here but not in the toast.
    EXPECT_EQ(progress, (QStringList{"Importing materials: 0 of 1,001", "Importing materials: 500 of 1,001",
                                     "Importing materials: 1,000 of 1,001"}));
    EXPECT_TRUE(reloaded());
    // Waited for, as the overlay may outlast the toast by a few turns of the loop.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !fixture.navigator->findChild<BusyOverlay *>(QStringLiteral("busyOverlay")); }, 5000));
}

// Names are compared without regard to case, both with the store and with earlier rows of the
// file: "VINYL" in row 2 meets the stored "vinyl", "Foam" in row 3 is new, and "foam" in row 4
// meets row 3.
TEST_F(CsvImportTest, OneNewRowBesideAHeldNameSendsOneObjectAndCountsWhatWasCreated)
{
    setMaterials({{.id = "m1", .name = "vinyl"}});
    ASSERT_TRUE(open());
    chooseFile("name,type\nVINYL,kg\nFoam,kg\nfoam,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("1 material imported"); }, 5000));
    EXPECT_TRUE(reloaded());
    const std::vector<tk::Json> bodies = createBodies();
    ASSERT_EQ(bodies.size(), 1u);
    // With one accepted row the body is the object itself, not an array of one.
    ASSERT_TRUE(bodies[0].is_object());
    EXPECT_EQ(bodies[0]["name"], "foam");
    CsvValidationDialog *warnings = shown<CsvValidationDialog>();
    ASSERT_TRUE(warnings);
    QStringList errors;
    for (QLabel *label : warnings->findChildren<QLabel *>(QStringLiteral("errorText")))
        errors.append(label->text());
    // Comparing whole lists checks that the errors stand in file order, and that the names are
    // quoted in lower case.
    EXPECT_EQ(errors, (QStringList{"Row 2: \"vinyl\" already exists", "Row 4: \"foam\" already exists"}));
    EXPECT_EQ(textOf(warnings, "countLine"), "2 rows could not be imported");
}

TEST_F(CsvImportTest, AFailedCreationSaysWhyAndLeavesTheListAsItWas)
{
    setMaterials({{.id = "m1", .name = "vinyl"}});
    ASSERT_TRUE(open());
    const int loadsBefore = requestsTo("GET", QStringLiteral("/material/materials"));
    // This reply stays in force until createReply is reset below.
    createReply = ScriptedReply::json(500, R"({"message":"database down"})");
    chooseFile("name,type\nFoam,kg\nCard,kg\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == CsvImportSteps::kFailed; }, 5000));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("database down")));
    // Something that did not happen can only be checked once the traffic has settled, so a round
    // trip comes before counting the loads.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/material/materials")), loadsBefore);
    EXPECT_EQ(page->visible().size(), 1u);
    EXPECT_FALSE(shown<CsvValidationDialog>());

    // Nothing was created: the same file goes in whole once the server is back.
    createReply.reset();
    // chooseFile() is not called again, so the same choice is imported. A count of 2 shows that
    // the failed attempt left neither name marked as held.
    startImport();
    EXPECT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("2 materials imported"); }, 5000));
    EXPECT_TRUE(reloaded());
}

// Six rows lack a name and the seventh has the refused type "pcs", so nothing is left to send.
// Five errors are listed and 7 - 5 = 2 go into the closing line. Without a created material there
// is no toast either.
TEST_F(CsvImportTest, SevenRejectedRowsListFiveAndCountTheRest)
{
    ASSERT_TRUE(open());
    chooseFile("name,type\n,kg\n,kg\n,kg\n,kg\n,kg\n,kg\nFoam,pcs\n");
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvValidationDialog>(); }, 5000));
    CsvValidationDialog *warnings = shown<CsvValidationDialog>();
    EXPECT_EQ(textOf(warnings, "countLine"), "7 rows could not be imported");
    EXPECT_EQ(warnings->findChildren<QLabel *>(QStringLiteral("errorText")).size(), 5);
    EXPECT_EQ(textOf(warnings, "moreLine"), "… and 2 more");
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
}

TEST_F(CsvImportTest, AFileRefusedAsAWholeShowsTheAlertAndSendsNothing)
{
    ASSERT_TRUE(open());
    // Each case pairs the file's bytes with the alert's title and message. In the first, 0xC3
    // opens a two-byte UTF-8 sequence that 0x28 cannot continue; in the last, the quote opened in
    // row 2 runs to the end of the file.
    const std::pair<QByteArray, std::pair<const char *, const char *>> cases[] = {
        {"\xC3\x28", {"Unreadable file", "The file is not UTF-8 text."}},
        {"", {"Empty CSV", "The CSV file appears to be empty."}},
        {"title,type\nVinyl,kg\n", {"Missing Column", "\"name\" column not found."}},
        {"name,type\n\"Vinyl,kg\n", {"Unreadable file", "Row 2: a quoted cell is not closed"}},
    };
    for (const auto &[bytes, alert] : cases) {
        SCOPED_TRACE(alert.second);
        chooseFile(bytes);
        startImport();
        ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvAlertDialog>(); }, 5000));
        CsvAlertDialog *dialog = shown<CsvAlertDialog>();
        EXPECT_EQ(textOf(dialog, "title"), alert.first);
        EXPECT_EQ(textOf(dialog, "message"), alert.second);
        // The overlay may be gone or merely hidden; both pass.
        EXPECT_FALSE(fixture.navigator->findChild<QWidget *>(QStringLiteral("busyOverlay")) &&
                     fixture.navigator->findChild<QWidget *>(QStringLiteral("busyOverlay"))->isVisible());
        dialog->button()->click();
        // The cases share one page, so each alert must be gone before the next file, or shown()
        // could find the old one.
        ASSERT_TRUE(oz::test::waitUntil([] { return !shown<CsvAlertDialog>(); }, 2000));
    }
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());
}

TEST_F(CsvImportTest, ACancelledDialogSendsNothing)
{
    ASSERT_TRUE(open());
    chooseFile("name,type\nFoam,kg\n");
    page->header()->importButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvImportDialog>(); }, 2000));
    shown<CsvImportDialog>()->cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !shown<CsvImportDialog>(); }, 2000));
    // Cancelling the import dialog comes before the file is asked for, so no file dialog has been
    // recorded. The count of 1 further down relies on this.
    EXPECT_TRUE(fixture.transport.host.fileDialogs().isEmpty());

    // The file dialog cancelled: no file, nothing read or sent.
    fixture.transport.host.setOpenPaths({});
    startImport();
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.transport.host.fileDialogs().size() == 1; }, 2000));
    const FileDialogCall &asked = fixture.transport.host.fileDialogs().front();
    EXPECT_EQ(asked.method, "openFile");
    EXPECT_EQ(asked.typeGroups, tk::Json::parse(R"([{"label":"CSV","extensions":["csv"]}])"));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(createBodies().empty());
    EXPECT_FALSE(shown<CsvAlertDialog>());
}

TEST_F(CsvImportTest, TheTemplateStripOpensTheConfiguredAddressAndIsAbsentWithoutOne)
{
    ASSERT_TRUE(open());
    page->header()->importButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return shown<CsvImportDialog>(); }, 2000));
    EXPECT_FALSE(shown<CsvImportDialog>()->templateStrip());

    const QString url = QStringLiteral("https://print.example.com/templates/materials.xlsx");
    // The page opened above has no address and so no strip; a dialog built directly is given one.
    CsvImportDialog dialog(url, ScreenTheme::current());
    TemplateDownloadStrip *strip = dialog.templateStrip();
    ASSERT_TRUE(strip);
    // The enter event is sent by hand, so the hover does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(strip, &enter);
    EXPECT_TRUE(strip->isHovered());
    EXPECT_EQ(strip->cursor().shape(), Qt::PointingHandCursor);
    strip->click();
    EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.transport.host.launchedUrls() == QStringList{url}; }, 2000));
}

TEST(MaterialsTemplateUrl, IsTheEnvironmentKeyWhenItHoldsAnAddress)
{
    QTemporaryDir folder;
    // WriteOnly truncates the file, so no line of an earlier call remains, and closing it flushes
    // the bytes before load() reads them. A new container on each call makes the provider evaluate
    // again instead of returning a cached value.
    const auto urlWith = [&](const QByteArray &line) {
        QFile env(folder.filePath(QStringLiteral(".env")));
        EXPECT_TRUE(env.open(QIODevice::WriteOnly));
        env.write("API_URL=http://127.0.0.1:1\n" + line);
        env.close();
        DotEnv::load(env.fileName());
        tk::ProviderContainer container;
        return container.read(materialsTemplateUrlProvider);
    };
    EXPECT_EQ(urlWith("MATERIALS_TEMPLATE_URL=https://print.example.com/t.xlsx\n"), QStringLiteral("https://print.example.com/t.xlsx"));
    // A key without a value and a key that is absent both count as no address.
    EXPECT_EQ(urlWith("MATERIALS_TEMPLATE_URL=\n"), std::nullopt);
    EXPECT_EQ(urlWith(""), std::nullopt);
}

} // namespace
} // namespace oz::test
