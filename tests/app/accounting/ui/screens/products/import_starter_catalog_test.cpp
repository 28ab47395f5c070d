/*
 * Checks the import of a starter catalog from a JSON file, from reading the text to the toast that
 * reports the result. The plain tests cover the reader and the wording of the question. The
 * fixture tests write a real file, have the host return its path from the file dialog, and follow
 * the import through the question to the recorded request. The import runs asynchronously, so each
 * step waits for a dialog or toast before acting on it. A request goes out only after the question
 * is accepted.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/screens/products/import_starter_catalog.h"
#include "accounting/src/ui/screens/products/starter_catalog.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/launch.h>

#include <QFile>

namespace oz::accounting {
namespace {

using kit_test::click;

// 2^60: more than a double holds exactly.
constexpr const char *kThreeProducts =
    R"({"products":[{"code":"BAN","rates":{"base":75}},{"code":"SGN","id":1152921504606846976},{"code":"DEC"}],"version":2})";

// The reader signals a bad file by returning no value, so callers have to test the result before
// using it.
TEST(StarterCatalogTest, OnlyAnObjectWithAProductsListIsACatalog)
{
    // Refused are a top-level array, a products value that is not a list, a missing products key,
    // text that is not JSON, empty text, and a _meta or currency of the wrong type. A bad currency
    // therefore spoils the whole file instead of being ignored.
    for (const char *text : {R"([{"products":[]}])", R"({"products":{}})", R"({"items":[]})", "not json", "",
                             R"({"products":[],"_meta":"AED"})", R"({"products":[],"_meta":{"currency":978}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readStarterCatalog(text));
    }
    // Entries are counted without being checked, so the single empty object gives a count of 1.
    // The currency is turned to upper case here, which lets later comparisons match "usd" with the
    // book's "USD".
    const std::optional<StarterCatalog> file = readStarterCatalog(R"({"_meta":{"currency":"usd","by":"x"},"products":[{}]})");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->productCount, 1u);
    EXPECT_EQ(file->currency, "USD");
    EXPECT_FALSE(isForeignCatalog(*file, "USD"));
    EXPECT_TRUE(isForeignCatalog(*file, "AED"));
    // A catalog that names no currency is still valid; only a currency of the wrong type is
    // refused.
    EXPECT_EQ(readStarterCatalog(R"({"products":[],"_meta":{}})")->currency, std::nullopt);
}

TEST(StarterCatalogTest, TheQuestionSaysWhatTheImportDoes)
{
    // An empty catalog still gets a question, and with no currency named it is the plain one.
    const ConfirmRequest plain = starterCatalogQuestion(*readStarterCatalog(R"({"products":[]})"), "AED");
    EXPECT_EQ(plain.title, "Import 0 products?");
    EXPECT_EQ(plain.confirmLabel, "Import");
    EXPECT_EQ(plain.message, "Products already in the catalog (same code) are updated, including their options and rates; new ones "
                             "are added. Materials and accounts are kept.");
    // A foreign currency changes the title, the button and the message together, and the title
    // then no longer gives the product count.
    const ConfirmRequest foreign = starterCatalogQuestion(*readStarterCatalog(R"({"products":[{}],"_meta":{"currency":"usd"}})"), "AED");
    EXPECT_EQ(foreign.title, "Rates are in USD");
    EXPECT_EQ(foreign.confirmLabel, "Import as AED");
    EXPECT_EQ(foreign.message, "This catalog is priced in USD, but your books are in AED. Import the numbers as they are (e.g. 75 USD "
                               "becomes 75 AED)? You can adjust each product's rates afterwards.");
}

class ImportStarterCatalogTest : public catalog_test::CatalogPricingFixture
{
protected:
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        // These counts come back in the success toast as "12 added, 3 updated", whatever the
        // imported file holds.
        books.answer(QStringLiteral("catalog.import"), R"({"created":12,"updated":3})");
        open();
    }

    // Picks a file holding `text` and starts the import.
    void importFile(const QByteArray &text)
    {
        const QString path = host.temporaryPath() + "/catalog.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing flushes the text to disk before the import opens the same path.
        file.close();
        host.setOpenPaths({path});
        // Returns while the import is still under way; callers wait for its question or toast.
        tk::launch(page, importStarterCatalog(page, container.ref()));
    }

    // Can return null after a timeout, because EXPECT does not stop the test; callers assert on
    // the result.
    [[nodiscard]] ModalShell *waitForQuestion() const
    {
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() != nullptr; }, 5000));
        return shownDialog();
    }

    // Finds the buttons by object name, so the label may differ, as with "Import" and "Import as
    // AED".
    void answer(ModalShell *question, bool accept)
    {
        click(question->findChild<RoleButton *>(accept ? QStringLiteral("confirmButton") : QStringLiteral("cancelButton")));
    }
};

TEST_F(ImportStarterCatalogTest, SendsTheFileAsItIsAndTellsTheCounts)
{
    importFile(kThreeProducts);
    ModalShell *question = waitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), "Import 3 products?");
    ASSERT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs()[0].typeGroups, tk::Json::parse(R"([{"label":"Product catalog","extensions":["json"]}])"));
    answer(question, true);
    ASSERT_TRUE(waitForToast(QStringLiteral("12 added, 3 updated")));
    // Takes the raw bytes of the first import request. An empty array means none was sent, which
    // then fails the comparison below.
    const QByteArray body = [this] {
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == "/accounting/rpc/catalog.import")
                return request.body;
        return QByteArray();
    }();
    // Compares bytes and not parsed JSON: a parse and re-dump could reorder "version" and
    // "products" or rewrite the large id, and a parsed comparison might not show it.
    EXPECT_EQ(body, QByteArray(R"({"catalog":)") + kThreeProducts + R"(,"allowCurrencyMismatch":false})")
        << "keys in their order, 2^60 exact";
}

TEST_F(ImportStarterCatalogTest, AForeignCatalogIsImportedOnlyAsTheBookCurrency)
{
    importFile(R"({"_meta":{"currency":"usd"},"products":[]})");
    ModalShell *question = waitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), "Rates are in USD");
    EXPECT_EQ(question->findChild<RoleButton *>(QStringLiteral("confirmButton"))->text(), "Import as AED");
    answer(question, true);
    ASSERT_TRUE(waitForToast(QStringLiteral("12 added, 3 updated")));
    // Accepting the foreign question is what sets this flag; the catalog without a currency above
    // sends false.
    EXPECT_EQ(lastBody(QStringLiteral("catalog.import"))["allowCurrencyMismatch"], true);
}

TEST_F(ImportStarterCatalogTest, NothingIsSentForAFileThatIsNoCatalogOrAQuestionDeclined)
{
    // The second text has products as an object keyed by code, which is not accepted in place of a
    // list.
    for (const QByteArray &text : {QByteArray(R"([{"products":[]}])"), QByteArray(R"({"products":{"BAN":{}}})")}) {
        importFile(text);
        EXPECT_TRUE(waitForToast(QStringLiteral("This isn't a product catalog file."))) << text.toStdString();
        // Both files give the same message, so a toast left from the first would satisfy the wait
        // for the second.
        ToastManager::instance().clear();
    }
    importFile(R"({"products":[{}],"_meta":{"currency":"aed"}})");
    ModalShell *question = waitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->title(), "Import 1 products?") << "the same currency in lower case";
    answer(question, false);
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));

    // No path stands for a file dialog that was cancelled.
    host.setOpenPaths({});
    tk::launch(page, importStarterCatalog(page, container.ref()));
    // The fourth file dialog is this one: two for the refused files, one for the declined
    // question, then the cancelled one.
    EXPECT_TRUE(oz::test::waitUntil([this] { return host.fileDialogs().size() == 4; }, 2000));
    // Lets pending work finish, so that a question or request arriving late would still be caught
    // by the checks below.
    oz::test::runUntilIdle();
    EXPECT_EQ(shownDialog(), nullptr) << "no file picked: no question";
    EXPECT_EQ(books.sent(QStringLiteral("catalog.import")), 0);
}

TEST_F(ImportStarterCatalogTest, FailuresOfTheBooksAreToldAsErrors)
{
    // The question needs the book currency to tell a foreign catalog, so a failed settings load
    // ends the import before it.
    books.refuse(QStringLiteral("settings.load"), "Books are locked");
    importFile(kThreeProducts);
    EXPECT_TRUE(waitForToast(QStringLiteral("Books are locked")));
    EXPECT_EQ(shownDialog(), nullptr) << "no question without the book currency";
    ToastManager::instance().clear();

    // Settings load again from here, so the second import gets as far as the question and fails
    // only at the request.
    books.answer(QStringLiteral("settings.load"), test::settingsResult(true));
    books.refuse(QStringLiteral("catalog.import"), "Unknown unit on BAN");
    importFile(kThreeProducts);
    ModalShell *question = waitForQuestion();
    ASSERT_TRUE(question);
    answer(question, true);
    EXPECT_TRUE(waitForToast(QStringLiteral("Unknown unit on BAN")));
    oz::test::runUntilIdle();
    EXPECT_EQ(toastText(), "Unknown unit on BAN") << "no success follows";
}

TEST_F(ImportStarterCatalogTest, Pictures)
{
    inEveryLook([this](const QString &look) {
        for (const auto &[name, text] : {std::pair{"import_question", kThreeProducts},
                                         std::pair{"import_foreign_question", R"({"_meta":{"currency":"USD"},"products":[{}]})"}}) {
            importFile(text);
            ModalShell *question = waitForQuestion();
            ASSERT_TRUE(question);
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/") + name + "_" + look).isEmpty());
            // Declining closes the question without sending an import, which leaves the page ready
            // for the next picture.
            answer(question, false);
            EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
        }
    });
}

} // namespace
} // namespace oz::accounting
