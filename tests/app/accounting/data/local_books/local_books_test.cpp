/*
 * Tests the upload of an organization's local books file to the server, from finding the file to
 * renaming it afterwards. The fixture writes a real SQLite file into the fake host's documents
 * folder, points a BooksApi client at a fake server and fixes the clock. A test may alter the file
 * first; it then runs upload() and checks the recorded requests, the progress values and what
 * became of the file. Connections must be closed before the upload starts, since it opens the same
 * file itself.
 */
#include "accounting/src/data/local_books/local_books.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/schema/accounting_database.h"
#include "tests/support/console_capture.h"
#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/sql_statements.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using oz::test::FakeHost;
using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using oz::test::waitForTask;

const QString kOrganization = QStringLiteral("acme-01");
// Follows from the fixture's clock, 1 May 2024 at 14:03:22.456: the milliseconds are dropped and
// the time has no colons. Changing that clock means changing this suffix.
const char *const kRetiredSuffix = ".uploaded-2024-05-01T140322";

// One call the server received: its operation, and for "transfer.importRows" the table and
// the number of rows.
struct Received {
    QString operation;
    QString table;
    std::size_t rows = 0;
    friend bool operator==(const Received &, const Received &) = default;
    // GoogleTest finds this through the argument's namespace and prints a call as text when a
    // comparison fails.
    friend void PrintTo(const Received &call, std::ostream *out)
    {
        *out << call.operation.toStdString() << ' ' << call.table.toStdString() << ' ' << call.rows;
    }
};

class LocalBooksTest : public testing::Test
{
protected:
    LocalBooksTest()
    {
        // Answers every call with success except the import page chosen by failingPage. The path
        // is tested before the counter is raised, so m_pages counts import pages only, starting at
        // 1.
        server.setFallback([this](const RecordedRequest &request) {
            if (request.path == "/accounting/rpc/transfer.importRows" && ++m_pages == failingPage)
                return ScriptedReply::json(500, R"({"message":"The server couldn't store the rows."})");
            return ScriptedReply::json(200, R"({"result":null})");
        });
        fillBooksFile();
    }

    [[nodiscard]] QString booksPath() const { return QDir(host.documentsPath()).filePath(LocalBooks::fileNameFor(kOrganization)); }

    // 3,000 warehouses, one invoice and the company's name: two full pages of one table.
    void fillBooksFile() const
    {
        // The database takes over the connection, so a reference is kept to run plain SQL on it.
        // That reference is good only while the database object lives.
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        // Numbers the rows 1 to 3000 inside SQLite, giving ids w1 to w3000 in insertion order; the
        // paging tests rely on that order.
        waitForTask(oz::test::execute(file, {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                      "INSERT INTO warehouses (id, code, name) SELECT 'w' || i, 'W' || i, 'Store ' || i FROM n"}));
        waitForTask(oz::test::execute(file, {"INSERT INTO trade_documents (id, kind, issue_date, status) VALUES ('d1', 'invoice', 20240131, 'draft')"}));
        waitForTask(oz::test::execute(file, {"INSERT INTO settings (key, value) VALUES ('companyName', 'Acme Signs')"}));
        waitForTask(database.close());
    }

    [[nodiscard]] std::vector<Received> received() const
    {
        std::vector<Received> calls;
        for (const RecordedRequest &request : server.requests()) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            // Keeps what follows the last slash: /accounting/rpc/transfer.importRows becomes
            // transfer.importRows.
            Received call{.operation = request.path.section('/', -1)};
            // Only calls that carry rows get a table and a count; the others keep an empty table
            // and 0, which is why the expected lists can name just their operation.
            if (body.contains("rows")) {
                call.table = QString::fromStdString(body["table"].get<std::string>());
                call.rows = body["rows"].size();
            }
            calls.push_back(call);
        }
        return calls;
    }

    // Returns the first matching request's body, so for a table sent in several pages it is the
    // first page. Without a match the result is a JSON null.
    [[nodiscard]] tk::Json bodyOf(const QString &operation, const QString &table = {}) const
    {
        for (const RecordedRequest &request : server.requests()) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            if (request.path.endsWith(operation) && (table.isEmpty() || body.value("table", "") == table.toStdString()))
                return body;
        }
        return nullptr;
    }

    // Runs the upload of the organization's file; the notice it ended with, or its failure.
    QString upload(qint64 pageBytes = LocalBooks::kPageBytes)
    {
        const std::optional<LocalBooks> books = waitForTask(LocalBooks::find(kOrganization));
        // Kept apart from the other outcomes, so a test expecting an unreadable file also proves
        // that the file was found.
        if (!books)
            return QStringLiteral("no file found");
        // An upload without a notice is reported as "renamed"; a notice or the text of an
        // exception comes back as it is, so each test compares a single string.
        try {
            // A generous limit: a sanitized build on a loaded machine encodes the large rows slowly,
            // and an upload cut short would outlive the client it sends through.
            return waitForTask(books->upload(api, [this](double fraction) { progress.push_back(fraction); }, pageBytes),
                               std::chrono::seconds(60))
                .value_or(QStringLiteral("renamed"));
        } catch (const AccountingException &error) {
            return error.message();
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
    }

    [[nodiscard]] bool offered() { return waitForTask(LocalBooks::find(kOrganization)).has_value(); }

    FakeHost host;
    tk::FakeClock clock{QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22, 456))};
    FakeServer server;
    // Built from the server's address, so it must stay declared after server: members are
    // initialized in order of declaration.
    BooksApi api{server.baseUrl().toString(), QStringLiteral("t")};
    std::vector<double> progress;
    // Counts from 1 across all tables; 0 matches no page, so nothing fails by default.
    int failingPage = 0;

private:
    int m_pages = 0;
};

TEST(LocalBooksFile, IsNamedAfterTheOrganizationWithOnlySafeCharacters)
{
    // Characters other than ASCII letters, digits, underscore and hyphen each become an
    // underscore. In the last case two dots, a slash and an accented letter give four, after the
    // one that ends the prefix, so an id can't lead out of the folder.
    EXPECT_EQ(LocalBooks::fileNameFor("acme/01 x"), "ozmira_accounting_acme_01_x.db");
    EXPECT_EQ(LocalBooks::fileNameFor("Acme_01-x"), "ozmira_accounting_Acme_01-x.db");
    EXPECT_EQ(LocalBooks::fileNameFor("../é"), "ozmira_accounting_____.db");
}

TEST_F(LocalBooksTest, FindsOnlyTheOrganizationsOwnFile)
{
    EXPECT_EQ(waitForTask(LocalBooks::find(kOrganization))->path(), booksPath());
    EXPECT_FALSE(waitForTask(LocalBooks::find("acme-02")).has_value());
}

TEST_F(LocalBooksTest, UploadSendsEveryTableInPagesThenTheSettingsAndRetiresTheFile)
{
    EXPECT_EQ(upload(), "renamed");

    // Tables without rows cause no call. The settings are not sent as import rows either; they
    // travel in the body of finishImport.
    EXPECT_EQ(received(), (std::vector<Received>{{"transfer.beginImport"},
                                                 {"transfer.importRows", "trade_documents", 1},
                                                 {"transfer.importRows", "warehouses", 1500},
                                                 {"transfer.importRows", "warehouses", 1500},
                                                 {"transfer.finishImport"}}));
    // The whole is 3002: one invoice, 3000 warehouses and one last unit that is reported only at
    // the end. The steps after the pages are therefore 1, 1501 and 3001. Exact comparison of
    // doubles works because both sides divide the same whole numbers.
    EXPECT_EQ(progress, (std::vector<double>{0.0, 1.0 / 3002, 1501.0 / 3002, 3001.0 / 3002, 1.0}));
    const tk::Json invoice = bodyOf("transfer.importRows", "trade_documents")["rows"][0];
    EXPECT_EQ(invoice["issue_date"], 20240131);
    // The insert never set this column, so its stored default must be sent along with the values
    // that were given.
    EXPECT_EQ(invoice["tax_inclusive"], 0);
    EXPECT_FALSE(invoice.contains("_rowid"));
    EXPECT_EQ(invoice.begin().key(), "id");
    // Index 1499 is the last row of the first page; finding w1500 there shows that rows go out in
    // insertion order.
    EXPECT_EQ(bodyOf("transfer.importRows", "warehouses")["rows"][1499]["id"], "w1500");
    EXPECT_EQ(bodyOf("transfer.finishImport"), (tk::Json{{"settings", {{{"key", "companyName"}, {"value", "Acme Signs"}}}}}));

    EXPECT_FALSE(QFile::exists(booksPath()));
    EXPECT_TRUE(QFile::exists(booksPath() + kRetiredSuffix));
    EXPECT_FALSE(offered());
}

TEST_F(LocalBooksTest, EmptyBooksSendNoRowsButStillFinish)
{
    {
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        waitForTask(oz::test::execute(file, {"DELETE FROM warehouses"}));
        waitForTask(oz::test::execute(file, {"DELETE FROM trade_documents"}));
        waitForTask(database.close());
    }

    EXPECT_EQ(upload(), "renamed");

    EXPECT_EQ(received(), (std::vector<Received>{{"transfer.beginImport"}, {"transfer.finishImport"}}));
    // With no rows to count, progress goes straight from nothing to complete.
    EXPECT_EQ(progress, (std::vector<double>{0.0, 1.0}));
    EXPECT_TRUE(QFile::exists(booksPath() + kRetiredSuffix));
}

TEST_F(LocalBooksTest, AFileOfAnotherSchemaVersionFailsBeforeAnythingIsSent)
{
    {
        tk::sql::Connection connection(tk::sql::Connection::fixedPath(booksPath()));
        // user_version is an integer that SQLite keeps in the file for the application's own use;
        // here it makes the file claim a different schema.
        waitForTask(oz::test::execute(connection, {"PRAGMA user_version = 7"}));
        waitForTask(connection.close());
    }

    oz::test::ConsoleCapture console;
    EXPECT_EQ(upload(), LocalBooks::kUnreadableFile);
    EXPECT_EQ(console.linesStartingWith("[LocalBooks]").size(), 1);
    // The user sees the general message while the console line names the version. value(0) gives
    // an empty string if no line was captured, so the test fails cleanly and doesn't index past
    // the end.
    EXPECT_TRUE(console.linesStartingWith("[LocalBooks]").value(0).contains("schema version 7"));

    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(offered());
}

TEST_F(LocalBooksTest, BlobValuesTravelAsBase64AndTheFileIsNeverWritten)
{
    {
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        // The bytes FF 00 FE regroup into the six-bit values 63, 48, 3 and 62, which Base64 writes
        // as /wD+. The zero in the middle would cut the value short if it were handled as a C
        // string.
        waitForTask(oz::test::execute(file, {"UPDATE warehouses SET name = X'FF00FE' WHERE id = 'w1'"}));
        waitForTask(database.close());
    }
    const auto digestOf = [](const QString &path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    // Taken after the setup has closed the file, so a later difference could only come from the
    // upload. The rename changes the path and not the content, so the retired file must give the
    // same digest.
    const QByteArray before = digestOf(booksPath());

    EXPECT_EQ(upload(), "renamed");

    EXPECT_EQ(bodyOf("transfer.importRows", "warehouses")["rows"][0]["name"], "/wD+");
    EXPECT_EQ(digestOf(booksPath() + kRetiredSuffix), before);
}

TEST_F(LocalBooksTest, AnEmptyFileIsReadOnlyAndLeftEmpty)
{
    // SQLite accepts a file of zero length as an empty database and would fill it on the first
    // write, so the size afterwards shows whether the upload wrote anything.
    QFile::remove(booksPath());
    QFile empty(booksPath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    EXPECT_EQ(upload(), LocalBooks::kUnreadableFile);

    EXPECT_EQ(QFileInfo(booksPath()).size(), 0) << "the user's file was written";
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(LocalBooksTest, ADamagedFileFailsBeforeTheImportBegins)
{
    // A long value's overflow pages are written last and lie at the end of the file; cut away,
    // they break only the rows' values, which the counts never read.
    {
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        waitForTask(oz::test::execute(file, {"UPDATE warehouses SET name = printf('%.*c', 200000, 'x') WHERE id = 'w2'"}));
        waitForTask(database.close());
    }
    QFile file(booksPath());
    // Cuts 40 pages of 4096 bytes, 163,840 in all, which is less than the roughly 49 overflow
    // pages that the 200,000-byte value fills.
    ASSERT_TRUE(file.resize(file.size() - 40 * 4096));

    oz::test::ConsoleCapture console;
    EXPECT_EQ(upload(), LocalBooks::kUnreadableFile);

    // Not even beginImport was sent, so the damaged values have to be noticed by reading the rows
    // before the first request.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(console.linesStartingWith("[LocalBooks]").size(), 1);
    EXPECT_TRUE(offered());
}

TEST_F(LocalBooksTest, LargeRowsAreSentInPagesBoundedByBytes)
{
    // Twelve rows of 150 KB against pages of 800 KB: five rows fill a page, the way five rows of
    // 1.5 MB fill one of the 8 MB that the upload is given.
    constexpr qint64 kPageBytes = 800 * 1024;
    {
        auto opened = std::make_unique<tk::sql::Connection>(tk::sql::Connection::fixedPath(booksPath()));
        tk::sql::Connection &file = *opened;
        AccountingDatabase database(std::move(opened));
        waitForTask(oz::test::execute(file, {"UPDATE warehouses SET name = printf('%.*c', 150000, 'x') WHERE rowid <= 12"}));
        waitForTask(database.close());
    }

    EXPECT_EQ(upload(kPageBytes), "renamed");

    std::vector<Received> warehousePages;
    for (const Received &call : received()) {
        if (call.table == "warehouses")
            warehousePages.push_back(call);
    }
    // The first 1,500 rows split into 5, 5 and the remaining 1,490, which are two large rows and
    // 1,488 small ones. That third page is not topped up from the next 1,500, which go out as a
    // page of their own.
    EXPECT_EQ(warehousePages, (std::vector<Received>{{"transfer.importRows", "warehouses", 5},
                                                     {"transfer.importRows", "warehouses", 5},
                                                     {"transfer.importRows", "warehouses", 1490},
                                                     {"transfer.importRows", "warehouses", 1500}}));
    // The extra 1,024 bytes leave room for the table name and the JSON around the rows.
    for (const RecordedRequest &request : server.requests())
        EXPECT_LT(request.body.size(), kPageBytes + 1024);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(LocalBooksTest, AFailingPageLeavesTheFileToBeOfferedAgain)
{
    // Page 1 is the invoice and pages 2 and 3 are the warehouses, so the failure hits the second
    // half of a table that is already partly sent.
    failingPage = 3;

    EXPECT_EQ(upload(), "The server couldn't store the rows.");

    // The failed page is the last request: finishImport must not follow it, and progress stays at
    // the 1501 rows that were accepted.
    EXPECT_EQ(received().back(), (Received{"transfer.importRows", "warehouses", 1500}));
    EXPECT_EQ(progress, (std::vector<double>{0.0, 1.0 / 3002, 1501.0 / 3002}));
    EXPECT_TRUE(QFile::exists(booksPath()));
    EXPECT_TRUE(offered());
    // Closed: the file can be renamed away and back.
    EXPECT_TRUE(QFile::rename(booksPath(), booksPath() + ".moved"));
}

TEST_F(LocalBooksTest, AFileThatCannotBeRenamedIsNotOfferedAgain)
{
    // Occupies the exact name that the upload will want, which is known in advance because the
    // clock is fixed.
    QFile blocker(booksPath() + kRetiredSuffix);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_EQ(upload(), "Your books were uploaded. The file " + QDir::toNativeSeparators(booksPath()) +
                            " couldn't be renamed; it stays as it is and won't be offered again.");

    EXPECT_TRUE(QFile::exists(booksPath()));
    // The file still exists under its own name, so its presence alone can't decide whether it is
    // offered; otherwise the same books would be uploaded twice.
    EXPECT_FALSE(offered());
}

} // namespace
} // namespace oz::accounting
