/*
 * Runs PrinterRepo against a scripted server. A test queues a reply, lets waitForTask or failureOf
 * run the repository's coroutine to its end, and then checks the decoded value or the failure
 * text, often together with the request the server recorded. The fixture class holds the server
 * and the repository for one test, so queued replies and recorded requests do not carry over
 * between tests. A reply has to be queued before the call that consumes it, and lastRequest() has
 * a meaning only after a call was made.
 */
#include "core/repositories/printer_repo.h"

#include "core/repositories/production_report_exception.h"
#include "core/wire/decode_error.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

QByteArray bodyOf(const tk::Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

class PrinterRepoTest : public testing::Test
{
protected:
    // Needs at least one recorded request, since constLast() may not be called on an empty list.
    // The request is returned by value, so a later call does not change a copy already taken.
    [[nodiscard]] RecordedRequest lastRequest() const { return fixture.server.requests().constLast(); }
    [[nodiscard]] tk::Json lastBody() const { return tk::Json::parse(lastRequest().body.toStdString()); }

    // Declared before repo, so it is built first and destroyed last; the repository takes no
    // argument and does not outlive the server it talks to.
    TransportFixture fixture;
    PrinterRepo repo;
};

TEST_F(PrinterRepoTest, ActivePrintersCarryTheTotalWithoutItsFraction)
{
    // The count comes as 7.9 and is expected as 7: the fraction is cut off, where rounding would
    // give 8.
    fixture.server.enqueue(ScriptedReply::json(
        200, bodyOf({{"activePrinters", tk::Json::array({printerJson("a")})}, {"totalPrintersCount", 7.9}})));
    const PrinterRepo::ActivePrinters active = waitForTask(repo.getActivePrinters());
    EXPECT_EQ(lastRequest().path, "/printers/active");
    ASSERT_EQ(active.activePrinters.size(), 1u);
    EXPECT_EQ(active.activePrinters[0].id, "a");
    EXPECT_EQ(active.totalPrintersCount, 7);
}

TEST_F(PrinterRepoTest, AnUpdateSendsOnlyTheGivenFieldsInTheWiresOrder)
{
    // The id holds a slash, which must reach the server as %2F. Sent raw, "p/1" would split into
    // two path segments and address another resource.
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(printerJson("p/1", "offline"))));
    const Printer updated = waitForTask(repo.updatePrinter(
        QStringLiteral("p/1"), {.maxWidth = 90, .nickname = QStringLiteral("Big"), .status = PrinterStatus::offline}));
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().path, "/printers/p%2F1");
    // Compares raw bytes, because key order matters here: nickname, status, maxWidth, although the
    // call names maxWidth first. Fields that were not given, such as name, are left out and not
    // sent as null, and the width 90 goes out as the floating-point 90.0.
    EXPECT_EQ(lastRequest().body, R"({"nickname":"Big","status":"offline","maxWidth":90.0})");
    EXPECT_EQ(updated.status, PrinterStatus::offline);
}

TEST_F(PrinterRepoTest, ACreationSendsEveryFieldAndOnlyA201Creates)
{
    fixture.server.enqueue(ScriptedReply::json(201, bodyOf(printerJson("new"))));
    const Printer created = waitForTask(repo.createPrinter({.location = QStringLiteral("Hall"), .name = QStringLiteral("Roland"),
                                                            .nickname = QStringLiteral("R1")}));
    EXPECT_EQ(created.id, "new");
    // Unlike an update, a creation sends its unset fields too: maxWidth and printSpeed were not
    // given and appear as null.
    EXPECT_EQ(lastBody(), (tk::Json{{"name", "Roland"}, {"nickname", "R1"}, {"location", "Hall"}, {"maxWidth", nullptr},
                                    {"printSpeed", nullptr}}));
    // Looks at the raw text, so that name is pinned as the first key on the wire however parsed
    // objects compare.
    EXPECT_TRUE(lastRequest().body.startsWith(R"({"name":)"));

    // The same decodable printer under status 200 must still fail, so the status decides and not
    // the body.
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(printerJson("new"))));
    EXPECT_EQ(failureOf(repo.createPrinter({.name = QStringLiteral("Roland"), .nickname = QStringLiteral("R1")})),
              "Failed to create printer");
}

TEST_F(PrinterRepoTest, RequestFailuresGiveTheirTexts)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        // Takes the repository as a parameter and starts the request only when invoked, which lets
        // the loop queue the row's reply first.
        std::function<QCoro::Task<>(const PrinterRepo &)> call;
        std::string expected;
    };
    // Awaits a task and drops its value, so that calls with different result types fit the one
    // std::function signature; an exception still passes through co_await. The lambda captures
    // nothing, so its coroutine depends on no closure while suspended, and the task itself is kept
    // as a by-value parameter.
    const auto discard = [](auto task) -> QCoro::Task<> { (void)co_await task; };
    // The texts differ by call: a failed fetch appends the reply's body, while update and delete
    // append the status number. Deletion accepts both 204 and 200, for which failureOf gives "no
    // failure".
    const std::vector<Case> cases{
        {"active_500", ScriptedReply::json(500, "down"), [&](const PrinterRepo &r) { return discard(r.getActivePrinters()); },
         "Failed to fetch active printers: down"},
        {"update_404", ScriptedReply::json(404, "{}"),
         [&](const PrinterRepo &r) { return discard(r.updatePrinter(QStringLiteral("p1"), {.name = QStringLiteral("x")})); },
         "Failed to update printer (404)"},
        {"delete_500", ScriptedReply::json(500, "{}"), [](const PrinterRepo &r) { return r.deletePrinter(QStringLiteral("p1")); },
         "Failed to delete printer (500)"},
        {"delete_204", ScriptedReply::json(204, ""), [](const PrinterRepo &r) { return r.deletePrinter(QStringLiteral("p1")); },
         "no failure"},
        {"delete_200", ScriptedReply::json(200, "{}"), [](const PrinterRepo &r) { return r.deletePrinter(QStringLiteral("p1")); },
         "no failure"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        EXPECT_EQ(failureOf(row.call(repo)), row.expected);
    }
}

TEST_F(PrinterRepoTest, APrinterListThatIsNoListFailsWhateverTheStatus)
{
    fixture.server.enqueue(ScriptedReply::json(200, bodyOf(tk::Json::array({printerJson("a"), printerJson("b", "maintenance")}))));
    EXPECT_EQ(waitForTask(repo.getPrinters()).size(), 2u);
    // The body is an object where a list is expected. The failure is the decoder's DecodeError,
    // not a text about the status 500.
    fixture.server.enqueue(ScriptedReply::json(500, R"({"error":"down"})"));
    EXPECT_THROW((void)waitForTask(repo.getPrinters()), DecodeError);
}

TEST_F(PrinterRepoTest, ReportFailuresCarryTheirTextAndStatus)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        QString message;
        int status;
    };
    // A 400 uses the server's message if the body has one and a fixed text otherwise; the other
    // error statuses have fixed texts. The last row is a 200 that cannot be decoded: its status is
    // 0, not 200, and its message is only the beginning of the full text.
    const std::vector<Case> cases{
        {"bad_request_with_message", ScriptedReply::json(400, R"({"message":"Unknown period"})"), "Unknown period", 400},
        {"bad_request_without_message", ScriptedReply::json(400, "nope"), "Bad request", 400},
        {"unauthorized", ScriptedReply::json(401, "{}"), "Unauthorized. Please login again.", 401},
        {"server_error", ScriptedReply::json(500, "{}"), "Server error. Please try again later.", 500},
        {"teapot", ScriptedReply::json(418, "{}"), "Unexpected error occurred", 418},
        {"not_a_report", ScriptedReply::json(200, R"({"success":true})"), "Failed to fetch production report: ", 0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        try {
            (void)waitForTask(repo.getProductionReport(ReportPeriod::thisWeek));
            // Does not end the test, so the request check below and the remaining rows still run.
            ADD_FAILURE() << "the report did not fail";
        } catch (const ProductionReportException &error) {
            // A decoding failure goes on with the decoder's own text.
            EXPECT_EQ(error.message().left(row.message.size()), row.message);
            EXPECT_EQ(error.status(), row.status);
            EXPECT_EQ(error.textForm(), QStringLiteral("ProductionReportException: %1 (Status: %2)").arg(error.message()).arg(row.status));
        }
        EXPECT_EQ(lastRequest().path + "?" + lastRequest().query, "/reports/production?for=thisWeek");
    }
}

} // namespace
} // namespace oz::test
