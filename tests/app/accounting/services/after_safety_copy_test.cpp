/*
 * Checks what becomes of the safety copy taken before a restore or an erase of the books. Each run
 * first exports the books to a file, then makes its call; the tests script the server's reply and
 * look at the files left in the documents folder. A clear refusal removes the copy, while success
 * or an unknown outcome keeps it, and the failure message then names its path. A run works on
 * shared books and reports through a shared outcome that the tests poll.
 */
#include "accounting/src/services/after_safety_copy.h"

#include "tests/app/accounting/services/books_service_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <string>

namespace oz::accounting::test {
namespace {

const QString kTooLongText = QStringLiteral("The server took too long to answer. Check your connection and try again.");
const QString kAnswerLostText = QStringLiteral(
    "The connection closed before the server answered, so this may or may not have been done. Check before trying again.");

// How a run ended: the copy's path, or the message it failed with.
struct RunOutcome {
    bool finished = false;
    QString copy;
    QString failure;
};

// Turns a run into something a test can poll. The outcome is shared, so it stays valid for the
// coroutine even if a failed assertion ends the test first.
QCoro::Task<> runToEnd(QCoro::Task<QString> run, std::shared_ptr<RunOutcome> outcome)
{
    try {
        const QString copy = co_await run;
        outcome->copy = copy;
    } catch (const AccountingException &error) {
        outcome->failure = error.message();
    }
    // Set last, so whoever sees `finished` also finds the path or the message in place.
    outcome->finished = true;
}

// A backup of no books that the organization itself took: restoring it asks nothing first.
BooksBackup ownEmptyBackup()
{
    // The backup's organization id equals the one passed beside it, which makes it the
    // organization's own.
    return BooksBackup::fromBytes(R"({"format":"ozmira-books","version":1,"organizationId":"org-1","tables":{}})",
                                  QStringLiteral("org-1"));
}

class AfterSafetyCopyTest : public BooksServiceTest
{
protected:
    // The copy needs both answers, the export and the audit entry, before a run gets to its own
    // call.
    AfterSafetyCopyTest()
    {
        answer("transfer.export", R"({"contacts":[]})");
        answer("audit.backup", "null");
    }

    // A restore of the organization's own empty books, after the safety copy.
    std::shared_ptr<RunOutcome> startRestore()
    {
        auto outcome = std::make_shared<RunOutcome>();
        const std::shared_ptr<Books> target = sharedBooks;
        // The returned task is not kept: a QCoro coroutine starts at once and goes on without its
        // Task. The lambda therefore holds its own share of the books.
        runToEnd(afterSafetyCopy(target, QStringLiteral("restore"),
                                 [target] { return target->restoreFrom(ownEmptyBackup()); }),
                 outcome);
        return outcome;
    }
    // An erase of the books, confirmed with the company's name, after the safety copy.
    std::shared_ptr<RunOutcome> startErase()
    {
        auto outcome = std::make_shared<RunOutcome>();
        const std::shared_ptr<Books> target = sharedBooks;
        runToEnd(afterSafetyCopy(target, QStringLiteral("erase"), [target] { return eraseAll(target); }),
                 outcome);
        return outcome;
    }
    // Takes the shared pointer by value, so the coroutine itself keeps the books alive until the
    // erase has ended.
    static QCoro::Task<> eraseAll(std::shared_ptr<Books> books)
    {
        auto erasing = books->eraseAll(QStringLiteral("Acme Signs"));
        co_await erasing;
    }

    // Looks at the disk and not at what the run reported, so a reported path can be checked
    // against a real file. A missing folder gives an empty list.
    [[nodiscard]] QStringList copies() const
    {
        const QDir folder(QDir(host.documentsPath()).filePath(QString::fromUtf8(Books::kSafetyFolder)));
        QStringList paths;
        for (const QString &name : folder.entryList({QStringLiteral("books-before-*.json")}, QDir::Files))
            paths.append(folder.filePath(name));
        return paths;
    }

    oz::test::FakeHost host;
    std::shared_ptr<Books> sharedBooks = std::make_shared<Books>(std::make_shared<BooksApi>(session.baseUrl, session.token), session);
};

TEST_F(AfterSafetyCopyTest, OnlyARefusalRemovesTheCopyAndAnUnknownOutcomeNamesIt)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        QString failure; // empty: success
        bool kept;
    };
    // The reply's body decides, not its status alone: a 500 with a JSON message is a refusal and
    // removes the copy, while a 500 with plain text leaves the outcome open and keeps it. A 200
    // that cannot be read also keeps it, as the server may have done the work.
    const Case cases[] = {
        {"success", ScriptedReply::json(200, R"({"result":null})"), {}, true},
        {"refused", ScriptedReply::json(500, R"({"message":"Restore failed."})"), "Restore failed.", false},
        {"forbidden", ScriptedReply::json(403, R"({"message":"Only owners can do this."})"), "Only owners can do this.", false},
        {"accepted_but_unreadable", ScriptedReply::json(200, "[]"), "The server couldn't complete this (error 200).", true},
        {"bad_gateway", ScriptedReply::json(502, "Bad Gateway"), "The server couldn't complete this (error 502).", true},
        {"gateway_timeout", ScriptedReply::json(504, ""), "The server couldn't complete this (error 504).", true},
        {"bare_server_error", ScriptedReply::json(500, "Internal Server Error"), "The server couldn't complete this (error 500).", true},
        {"connection_lost", ScriptedReply::dropped(), kAnswerLostText, true},
    };
    // Restore and erase go through the same table of replies, so both must follow the same rule.
    const struct {
        const char *name;
        QString path;
        std::function<std::shared_ptr<RunOutcome>()> start;
    } operations[] = {
        {"restore", QStringLiteral("/accounting/restore"), [this] { return startRestore(); }},
        {"erase", QStringLiteral("/accounting/erase"), [this] { return startErase(); }},
    };
    for (const auto &operation : operations) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(operation.name) + " " + c.name);
            // Copies of earlier runs are removed first, so a single file found afterwards belongs
            // to this run.
            for (const QString &path : copies())
                QFile::remove(path);
            server.route("POST", operation.path, c.reply);
            const auto outcome = operation.start();
            ASSERT_TRUE(oz::test::waitUntil([&] { return outcome->finished; }, 10000));
            const QStringList left = copies();
            // Must hold before the path is compared: left[0] exists just when the copy was kept.
            ASSERT_EQ(left.size(), c.kept ? 1 : 0);
            if (c.failure.isEmpty())
                EXPECT_EQ(outcome->copy, left[0]);
            else if (c.kept)
                EXPECT_EQ(outcome->failure, c.failure + kSafetyCopyKeptAt + left[0]);
            else
                EXPECT_EQ(outcome->failure, c.failure);
        }
    }
}

TEST_F(AfterSafetyCopyTest, ARestoreThatTakesTooLongKeepsTheCopy)
{
    // The fake clock is in place before the restore starts, so that the restore's time limit runs
    // on it.
    tk::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    // The server takes the request and never answers, which leaves the time limit as the way out.
    server.route("POST", "/accounting/restore", ScriptedReply::silent());
    const auto outcome = startRestore();
    // The third request is the restore, after the export and the audit entry. Moving the clock
    // sooner could run out the limit of one of those calls.
    ASSERT_TRUE(oz::test::waitUntil([&] { return server.requests().size() == 3; }, 10000));
    // The restore's limit counts from when the client hears, from its network thread, that the
    // request went out, which can be a while after the server has it: the clock moves on by the
    // limit until the restore gives up.
    ASSERT_TRUE(oz::test::waitUntil(
        [&] {
            clock.advance(BooksApi::kRestoreLimit);
            return outcome->finished;
        },
        10000));
    const QStringList left = copies();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(outcome->failure, kTooLongText + kSafetyCopyKeptAt + left[0]);
}

TEST_F(AfterSafetyCopyTest, AFailedCopyMakesNoCall)
{
    // Replaces the good export of the constructor with a refusal, so no copy can be made.
    answerBody("transfer.export", R"({"message":"Export failed."})", 500);
    bool called = false;
    const std::shared_ptr<Books> target = sharedBooks;
    EXPECT_EQ(outcomeOf(afterSafetyCopy(target, QStringLiteral("erase"), [&called, target] {
                  called = true;
                  // What this would do does not matter; `called` shows whether it was started at
                  // all.
                  return target->restoreFrom(ownEmptyBackup());
              })),
              "Export failed.");
    EXPECT_FALSE(called);
}

} // namespace
} // namespace oz::accounting::test
