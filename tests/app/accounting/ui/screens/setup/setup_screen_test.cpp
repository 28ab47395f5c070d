/*
 * Drives the setup page as a user would, from the accounting module down to the requests that
 * reach a local server, and checks both what is sent and what is shown. SetUp gives every
 * operation a plain answer, with settings that are not set up yet, so that the module brings up
 * this page; a test then holds or scripts single replies, opens the module, types, clicks and
 * waits. Books of an earlier version are a real database file in the fake host's documents folder,
 * written before the module opens so that it can be found. Time stands still on a fake clock.
 */
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "components/toast/toast_manager.h"

#include "accounting/src/data/local_books/local_books.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/data/schema/accounting_database.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>
#include <toolkit/navigation/navigator.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksPeer;
using test::settingsResult;

// Both the session and the name of the local books file are made from this id; if they differed,
// the module would not find the file.
const QString kSetupOrganization = QStringLiteral("org-1");
const QByteArray kSetupNullResult = "null";

void setupClick(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The window is rebuilt by each open(), while the server, its record of requests and the documents
// folder last for the whole test. Counts of requests therefore run on across several openings.
class SetupScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test waits on a server that
        // never started.
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        books.answer(QStringLiteral("settings.load"), settingsResult(false));
        for (const char *operation : {"settings.completeSetup", "settings.createSampleCompany", "transfer.beginImport",
                                      "transfer.importRows", "transfer.finishImport"})
            books.answer(QString::fromLatin1(operation), kSetupNullResult);
    }

    void TearDown() override
    {
        // The widgets go while the server and the clock they use still exist; members are
        // destroyed only after TearDown.
        delete window;
        // Toasts go before the clock their timers run on.
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    [[nodiscard]] QString booksPath() const { return QDir(host.documentsPath()).filePath(LocalBooks::fileNameFor(kSetupOrganization)); }

    // A books file of an earlier version: one warehouse and one contact, or nothing at all.
    void keepBooksOnThisComputer(bool withRows = true) const
    {
        // The connection moves into the database object, so a reference is taken first; it stays
        // valid as long as that object lives.
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        // One row in each of two tables makes the upload send two importRows requests, and the
        // percentages checked further down rest on that.
        if (withRows) {
            oz::test::waitForTask(oz::test::execute(file, {"INSERT INTO warehouses (id, code, name) VALUES ('w1', 'W1', 'Main store')"}));
            oz::test::waitForTask(oz::test::execute(file, {"INSERT INTO contacts (id, kind, name) VALUES ('c1', 'customer', 'Acme')"}));
        }
        // Written even without rows. A setting doesn't count as a row to send: the books with
        // empty tables upload without a single importRows.
        oz::test::waitForTask(oz::test::execute(file, {"INSERT INTO settings (key, value) VALUES ('companyName', 'Acme Signs')"}));
        // Waited for, so that the file is complete and released before the module opens it.
        oz::test::waitForTask(database.close());
    }

    // The module as the workspace opens it, showing the setup page; null when it never came.
    SetupScreen *open(int width = 1280, int height = 720)
    {
        // A test may open the page several times. Pointers to parts of the earlier window are dead
        // after this, so look them up again after each open().
        delete window;
        window = new tk::Navigator(key, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        window->resize(width, height);
        window->push(new QWidget, QStringLiteral("/desktop"));
        module = new AccountingModule(books.session(kSetupOrganization));
        window->push(module, QStringLiteral("/accounting"));
        window->show();
        // The page comes some time after the push, so it is waited for. Callers assert on the
        // result, since part() and the clicks need the module's widgets.
        if (!oz::test::waitUntil([this] { return module->findChild<SetupScreen *>() != nullptr; }, 5000))
            return nullptr;
        // Clicks and pictures need the widgets at their final places, not halfway through a
        // transition.
        oz::test::waitForAnimationsToEnd(*window);
        return module->findChild<SetupScreen *>();
    }

    // Searches inside the module only and gives null when nothing has that name and type. Dialogs
    // hang in the window's overlay and are found through dialog() instead.
    template<class T = QWidget>
    T *part(const char *objectName) const
    {
        return module->findChild<T *>(QString::fromLatin1(objectName));
    }

    RoleButton *button(const char *objectName) const { return part<RoleButton>(objectName); }

    // A one-line field is cleared by keys before typing, because it may already hold a value such
    // as the organization's name; an empty text just clears it. A multi-line field gets its text
    // set in one go, without key presses.
    void type(const char *field, const QString &text) const
    {
        QWidget *editor = part<AcTextField>(field)->editor();
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, text);
        } else {
            static_cast<QPlainTextEdit *>(editor)->setPlainText(text);
        }
    }

    // Entries are matched by their accessible name, so the label must be exact. A failed assertion
    // leaves only this helper: the failure is recorded, but the calling test goes on.
    void pick(const char *dropdown, const QString &label) const
    {
        auto *choice = part<AcDropdownBase>(dropdown);
        setupClick(choice->field());
        ASSERT_TRUE(choice->menu());
        for (QWidget *entry : choice->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"))) {
            if (entry->accessibleName() == label) {
                setupClick(entry);
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    // Gives nullopt when the field shows no error, which is how a test tells "not checked yet"
    // from a failed check.
    [[nodiscard]] std::optional<QString> errorOf(const char *field) const { return kit_test::shownError(part<AcTextField>(field)); }

    [[nodiscard]] QString shown(const char *dropdown) const { return part<AcDropdownBase>(dropdown)->shownText(); }

    // Finds the first request of the operation, not the latest, and gives a null value when none
    // has come, so that a test can poll it until the request arrives.
    [[nodiscard]] tk::Json bodyOf(const QString &operation) const
    {
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation)
                return tk::Json::parse(request.body.toStdString());
        return nullptr;
    }

    // Loads of the settings are left out because no press in these tests asks for them. Order and
    // repeats are kept, and only the last part of the path stays:
    // "/accounting/rpc/transfer.beginImport" gives "transfer.beginImport".
    [[nodiscard]] QStringList operationsSent() const
    {
        QStringList sent;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path != QStringLiteral("/accounting/rpc/settings.load"))
                sent.append(request.path.section('/', -1));
        return sent;
    }

    [[nodiscard]] QString summaryTitle() const
    {
        // Looked up as a plain QWidget and then cast, because the label has no meta-object of its
        // own for findChild to match.
        const auto *title = dynamic_cast<const AcClampedLabel *>(part("regimeSummary")->findChild<QWidget *>("acPanelTitle"));
        return title ? title->text() : QString();
    }

    [[nodiscard]] ModalShell *dialog() const { return window->overlay()->findChild<ModalShell *>(); }

    // Presses the question's button; false when no question is on show.
    bool answerQuestion(bool confirm) const
    {
        ModalShell *question = dialog();
        if (!question)
            return false;
        // Turns null when Qt destroys the dialog, which is what the wait below watches for; a
        // plain pointer would be left dangling.
        const QPointer<ModalShell> closing(question);
        setupClick(question->findChild<RoleButton *>(confirm ? "confirmButton" : "cancelButton"));
        // Gone from the overlay, so that the next question is not mistaken for it.
        return oz::test::waitUntil([&] { return !closing; }, 5000);
    }

    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    oz::test::FakeHost host;
    // The seconds matter: this moment ends up in the name given to the books file after an upload,
    // as 2024-05-01T140322.
    tk::FakeClock clock{QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22))};
    BooksPeer books;
    tk::NavigatorKey key;
    tk::Navigator *window = nullptr;
    AccountingModule *module = nullptr;
};

TEST_F(SetupScreenTest, CreateBooksSendsTheAnswersTrimmedUnderTenKeysInOrder)
{
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(part<AcTextField>("setupLegalName")->text(), "Acme Signs") << "the organization's name comes first";
    type("setupLegalName", "  Acme Print ");
    // Comes before the currency, decimals and rate, since those can be changed only under the
    // generic regime.
    pick("setupRegime", "Other / not listed");
    type("setupCurrency", " aed ");
    pick("setupDecimals", "3");
    pick("setupFiscalStart", "April");
    pick("setupFrequency", "Monthly");
    pick("setupTaxStart", "February");
    type("setupRate", "1,5");
    setupClick(button("setupCreate"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !bodyOf("settings.completeSetup").is_null(); }, 5000));
    // Comparing the whole text pins the order of the keys and the form of the numbers as well as
    // the values: the decimals are the integer 3, and "1,5" arrives as 15.0.
    EXPECT_EQ(bodyOf("settings.completeSetup").dump(),
              R"({"input":{"companyName":"Acme Print","address":"","taxNumber":"","regimeId":"generic","currencyCode":"AED",)"
              R"("currencyDecimals":3,"fiscalYearStartMonth":4,"filingFrequency":"monthly","taxPeriodStartMonth":2,"standardRate":15.0}})");
    // The request reaches the server before the page has its reply, so the toast check and the
    // second press wait until the submission is over.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->activity().submitting; }, 5000));
    EXPECT_EQ(toastText(), "") << "creating the books says nothing; the shell takes the page's place";

    type("setupRate", "");
    setupClick(button("setupCreate"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return operationsSent().count("settings.completeSetup") == 2; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->activity().submitting; }, 5000));
    // bodyOf() would return the first request again; overwriting through the loop leaves the last
    // one.
    tk::Json second;
    for (const oz::test::RecordedRequest &request : books.server.requests())
        if (request.path.endsWith("settings.completeSetup"))
            second = tk::Json::parse(request.body.toStdString());
    EXPECT_TRUE(second["input"]["standardRate"].is_null()) << "a cleared rate";
}

TEST_F(SetupScreenTest, CreateBooksChecksTheFieldsOnlyWhenPressed)
{
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    // Blanks alone count as empty, so this must end in "Required" once the button is pressed.
    type("setupLegalName", "   ");
    type("setupTaxNumber", "12345");
    EXPECT_EQ(errorOf("setupLegalName"), std::nullopt) << "no check while typing";

    setupClick(button("setupCreate"));
    EXPECT_EQ(errorOf("setupLegalName"), "Required");
    EXPECT_EQ(errorOf("setupTaxNumber"), "Expected a 15-digit Tax Registration Number");
    EXPECT_FALSE(screen->activity().submitting);

    type("setupLegalName", "Acme Print");
    // Both spellings hold 3 + 4 + 4 + 4 = 15 digits, so grouping by spaces or hyphens must not
    // count against the length. The field is checked directly, without pressing Create.
    for (const QString &spaced : {QStringLiteral("100 2345 6789 0003"), QStringLiteral("100-2345-6789-0003")}) {
        type("setupTaxNumber", spaced);
        EXPECT_TRUE(part<AcTextField>("setupTaxNumber")->validate()) << spaced.toStdString();
    }
    pick("setupRegime", "Other / not listed");
    type("setupCurrency", "AE");
    type("setupRate", "1.2.3");
    setupClick(button("setupCreate"));
    EXPECT_EQ(errorOf("setupCurrency"), "Use a 3-letter code");
    EXPECT_EQ(errorOf("setupRate"), "Not a number");
    // Gives a request sent by mistake the chance to show up before the list is expected to be
    // empty.
    oz::test::runUntilIdle();
    EXPECT_EQ(operationsSent(), QStringList()) << "nothing goes while a field fails";
}

TEST_F(SetupScreenTest, PickingAJurisdictionSetsItsCurrencyAndWhatCanBeChanged)
{
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    auto *currency = part<AcTextField>("setupCurrency");
    auto *taxStartNote = part<AcDropdownBase>("setupTaxStart")->findChild<QLabel *>("acFieldHelp");
    // isHidden() asks about the note itself, whereas isVisible() would also depend on its parents
    // being shown.
    EXPECT_FALSE(taxStartNote->isHidden()) << "the UAE note shows for the first jurisdiction";
    EXPECT_EQ(taxStartNote->text(), "UAE quarters are staggered – check your FTA certificate.");
    EXPECT_FALSE(currency->editor()->isEnabled());
    EXPECT_TRUE(part("setupRate")->isHidden());

    // Set away from quarterly first, so that the value after the pick can only come from the pick.
    pick("setupFrequency", "Monthly");
    pick("setupRegime", "Bahrain");
    EXPECT_EQ(currency->text(), "BHD");
    EXPECT_EQ(shown("setupDecimals"), "3");
    EXPECT_EQ(shown("setupFrequency"), "Quarterly");
    EXPECT_TRUE(taxStartNote->isHidden());
    EXPECT_EQ(part<AcTextField>("setupTaxNumber")->findChild<QLabel *>("acFieldLabel")->text(),
              regimeById("bh").taxNumberLabel + " (optional)");
    EXPECT_EQ(part<AcTextField>("setupTaxNumber")->box()->hint(), regimeById("bh").taxNumberHint);
    EXPECT_EQ(summaryTitle(), "What will be created – Bahrain");

    // Generic keeps the values it finds but unlocks them: the currency and decimals become
    // editable and the rate field appears.
    pick("setupRegime", "Other / not listed");
    EXPECT_EQ(currency->text(), "BHD") << "the currency of the jurisdiction before";
    EXPECT_TRUE(currency->editor()->isEnabled());
    EXPECT_TRUE(part<AcDropdownBase>("setupDecimals")->field()->isEnabled());
    EXPECT_FALSE(part("setupRate")->isHidden());
    EXPECT_EQ(screen->answers().regimeId, "generic");

    // Going back to a listed jurisdiction overwrites the kept currency and decimals, here BHD and
    // 3 with AED and 2.
    pick("setupRegime", "United Arab Emirates");
    EXPECT_FALSE(taxStartNote->isHidden());
    EXPECT_EQ(currency->text(), "AED");
    EXPECT_EQ(shown("setupDecimals"), "2");
}

TEST_F(SetupScreenTest, WhileOneActionRunsTheOthersCannotStart)
{
    // Without a file there would be no banner, and the upload button is one of the three compared.
    keepBooksOnThisComputer();
    struct Case {
        const char *name;
        const char *held;
        const char *pressed;
        bool confirms;
        const char *busy;
    };
    // Each case holds the first request its action sends, so the action stays under way while the
    // buttons are looked at. "confirms" marks the actions that ask a question before they send
    // anything.
    const Case cases[] = {
        {"creating the books", "settings.completeSetup", "setupCreate", false, "setupCreate"},
        {"creating a sample company", "settings.createSampleCompany", "setupSample", true, "setupSample"},
        {"uploading", "transfer.beginImport", "setupUpload", true, "setupUpload"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        books.hold(QString::fromLatin1(each.held));
        ASSERT_TRUE(open());
        ASSERT_TRUE(oz::test::waitUntil([&] { return !part("setupLocalBooksBanner")->isHidden(); }, 5000));
        setupClick(button(each.pressed));
        if (each.confirms) {
            ASSERT_TRUE(answerQuestion(true));
        }
        ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QString::fromLatin1(each.held)) == 1; }, 5000));
        for (const char *other : {"setupCreate", "setupSample", "setupUpload"}) {
            SCOPED_TRACE(other);
            const bool running = QByteArray(other) == each.busy;
            EXPECT_EQ(button(other)->isBusy(), running);
            // 0.45 is the look of a disabled button. The running one keeps full opacity and shows
            // itself as busy instead.
            EXPECT_EQ(button(other)->look().opacity, running ? 1.0 : 0.45) << "the others are disabled";
        }
        // Puts the plain answer back, so that the next case holds only its own operation.
        books.answer(QString::fromLatin1(each.held), kSetupNullResult);
    }
}

TEST_F(SetupScreenTest, AnUploadSendsEveryTableThenRetiresTheFileAndDropsTheBanner)
{
    keepBooksOnThisComputer();
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    auto *banner = part<AcBanner>("setupLocalBooksBanner");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !banner->isHidden(); }, 5000)) << "the file was found";
    QStringList shownAtEachCall;
    // The banner is read at the moment each request arrives, which catches texts that would be
    // gone by the end. Having the banner as context ends the connection when it is destroyed.
    QObject::connect(&books.server, &oz::test::FakeServer::requestReceived, banner,
                     [&](const oz::test::RecordedRequest &request) {
                         if (request.path.contains("transfer."))
                             shownAtEachCall.append(request.path.section('/', -1) + ": " + banner->message());
                     });
    setupClick(button("setupUpload"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(operationsSent(), QStringList()) << "nothing before the question is answered";
    ASSERT_TRUE(answerQuestion(true));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !screen->activity().uploading() && banner->isHidden(); }, 5000));
    // The percentage moves on only when rows have been taken in: beginImport and the first
    // importRows both see 0, then each table adds a third, giving 33 and 67.
    EXPECT_EQ(shownAtEachCall, QStringList({"transfer.beginImport: Uploading books… 0%", "transfer.importRows: Uploading books… 0%",
                                            "transfer.importRows: Uploading books… 33%", "transfer.finishImport: Uploading books… 67%"}));
    EXPECT_EQ(toastText(), "Books uploaded");
    // The file is renamed, not deleted: the old path is free, so the page no longer finds books
    // there, and the data stays under the name with the clock's time.
    EXPECT_FALSE(QFile::exists(booksPath()));
    EXPECT_TRUE(QFile::exists(booksPath() + ".uploaded-2024-05-01T140322"));
}

TEST_F(SetupScreenTest, BooksWithEmptyTablesGoStraightFromNothingToTheEnd)
{
    keepBooksOnThisComputer(false);
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    auto *banner = part<AcBanner>("setupLocalBooksBanner");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !banner->isHidden(); }, 5000));
    QStringList shownAtEachCall;
    QObject::connect(&books.server, &oz::test::FakeServer::requestReceived, banner,
                     [&](const oz::test::RecordedRequest &request) { shownAtEachCall.append(banner->message()); });
    setupClick(button("setupUpload"));
    ASSERT_TRUE(answerQuestion(true));
    ASSERT_TRUE(oz::test::waitUntil([&] { return banner->isHidden(); }, 5000));
    EXPECT_EQ(operationsSent(), QStringList({"transfer.beginImport", "transfer.finishImport"}));
    // Every request was recorded here, loads of the settings included, so only the last two
    // entries are compared. With no rows to count, the upload is still at 0% when it finishes.
    EXPECT_EQ(shownAtEachCall.mid(shownAtEachCall.size() - 2), QStringList({"Uploading books… 0%", "Uploading books… 0%"}));
}

TEST_F(SetupScreenTest, AFailedUploadKeepsTheFileAndTheBannerAndSaysWhy)
{
    keepBooksOnThisComputer();
    // beginImport still succeeds, so the upload breaks off midway; the message in this reply is
    // the one the toast must show.
    books.script(QStringLiteral("transfer.importRows"),
                 oz::test::ScriptedReply::json(500, R"({"message":"The server couldn't store the rows."})"));
    SetupScreen *screen = open();
    ASSERT_TRUE(screen);
    auto *banner = part<AcBanner>("setupLocalBooksBanner");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !banner->isHidden(); }, 5000));
    setupClick(button("setupUpload"));
    ASSERT_TRUE(answerQuestion(true));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownAcToast() != nullptr; }, 5000));
    EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
    EXPECT_EQ(toastText(), "The server couldn't store the rows.");
    EXPECT_FALSE(screen->activity().uploading());
    // The banner must drop its percentage and return to the offer it makes when no upload runs.
    EXPECT_EQ(banner->message(), localBooksBannerText(std::nullopt));
    EXPECT_FALSE(banner->isHidden());
    EXPECT_TRUE(QFile::exists(booksPath()));
    EXPECT_TRUE(button("setupUpload")->isEnabled()) << "it can be tried again";
    EXPECT_EQ(operationsSent().count("transfer.finishImport"), 0);
}

TEST_F(SetupScreenTest, TheSampleCompanyIsAskedForFirst)
{
    // Cancel has to come first. The server's count runs on through both rounds, and each round
    // expects 0 requests before the answer, which would fail after a confirmed one.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        SetupScreen *screen = open();
        ASSERT_TRUE(screen);
        setupClick(button("setupSample"));
        ASSERT_TRUE(dialog());
        // Only the first 50 characters of the first paragraph are compared, so the expected text
        // stops in the middle of a word.
        EXPECT_EQ(dialog()->findChild<QLabel *>("message")->text().section("\n\n", 0, 0).left(50),
                  "These books are set up as Meridian Banner Works LL");
        EXPECT_EQ(books.sent("settings.createSampleCompany"), 0);
        ASSERT_TRUE(answerQuestion(confirm));
        if (!confirm) {
            oz::test::runUntilIdle();
            EXPECT_EQ(books.sent("settings.createSampleCompany"), 0) << "Cancel sends nothing";
            EXPECT_FALSE(screen->activity().creatingSample);
            continue;
        }
        ASSERT_TRUE(oz::test::waitUntil([&] { return toastText() == "Sample company created"; }, 5000));
        EXPECT_EQ(bodyOf("settings.createSampleCompany").dump(), "{}");
        EXPECT_FALSE(screen->activity().creatingSample);
    }
}

TEST_F(SetupScreenTest, ThePageInBothLooksWideAndNarrow)
{
    // Calls shoot four times, once for each look and width, with names such as "1280_light". The
    // look stays in force until shoot returns, so the page is opened and pictured under it.
    const auto each = [](const std::function<void(const QString &name, int width)> &shoot) {
        for (const bool dark : {false, true}) {
            const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
            SCOPED_TRACE(look.toStdString());
            oz::test::PlatformLookScope scope(dark);
            for (const int width : {1280, 390})
                shoot(QString::number(width) + "_" + look, width);
        }
    };
    // The narrow page stacks its parts, so it gets a window 1500 high to bring more of it into the
    // picture.
    const auto openAt = [this](int width) { return open(width, width == 390 ? 1500 : 720); };
    // Runs before the books file is written, because these pictures must not show the banner.
    each([&](const QString &name, int width) {
        ASSERT_TRUE(openAt(width));
        oz::test::runUntilIdle();
        EXPECT_TRUE(part("setupLocalBooksBanner")->isHidden());
        EXPECT_FALSE(oz::test::snapshot(window, "accounting/setup_" + name).isEmpty());
    });

    keepBooksOnThisComputer();
    // With the last request held, no upload finishes and the file is not retired, so each of the
    // four rounds finds it and shows the banner again.
    books.hold(QStringLiteral("transfer.finishImport"));
    each([&](const QString &name, int width) {
        SetupScreen *screen = openAt(width);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(oz::test::waitUntil([&] { return !part("setupLocalBooksBanner")->isHidden(); }, 5000));
        oz::test::waitForAnimationsToEnd(*window);
        EXPECT_FALSE(oz::test::snapshot(window, "accounting/setup_local_books_" + name).isEmpty());

        setupClick(button("setupSample"));
        ASSERT_TRUE(dialog());
        oz::test::waitForAnimationsToEnd(*window);
        EXPECT_FALSE(oz::test::snapshot(window, "accounting/setup_sample_question_" + name).isEmpty());
        // Cancelled, because a running sample creation would keep the upload from starting.
        ASSERT_TRUE(answerQuestion(false));
        oz::test::runUntilIdle();

        setupClick(button("setupUpload"));
        ASSERT_TRUE(answerQuestion(true));
        // Half the books go up page by page, each page a request of its own: a loaded machine takes its time.
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen->activity().uploadProgress > 0.5; }, 15000));
        // The upload now rests at 67%, waiting for the held finishImport, so the picture shows the
        // same progress each time.
        oz::test::waitForAnimationsToEnd(*window);
        EXPECT_FALSE(oz::test::snapshot(window, "accounting/setup_uploading_" + name).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
