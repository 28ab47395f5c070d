/*
 * Drives a printer holder through a provider container against scripted HTTP routes. The holder
 * keeps a printer twice when it is active, once in the full list and once in the active list,
 * beside a total count; much of what is checked here is that these three stay in step after loads,
 * edits, deletions and job changes. The remaining tests follow the load phases of the list and of
 * each report period, and tell apart failures that reach the caller from those that stay in the
 * state.
 */
#include "notifiers/printer_notifier.h"

#include "providers/printer_provider.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

QByteArray bodyOf(const tk::Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// Reduces a list to its ids in order, so that one comparison covers both membership and position.
std::vector<QString> idsOf(const std::vector<Printer> &printers)
{
    std::vector<QString> ids;
    for (const Printer &printer : printers)
        ids.push_back(printer.id);
    return ids;
}

// The id must be in the list, because the search result is dereferenced unchecked. The reference
// points into the given vector and is valid only as long as that vector is unchanged.
const Printer &printerIn(const std::vector<Printer> &printers, const QString &id)
{
    return *std::ranges::find(printers, id, &Printer::id);
}

class PrinterNotifierTest : public testing::Test
{
protected:
    PrinterNotifier &holder() { return container.notifier(printerNotifierProvider); }
    // Reads the container anew on each call, so an expectation written after a change sees the
    // changed state. Copy the result to keep an earlier state for comparison.
    const PrinterState &state() { return container.read(printerNotifierProvider); }

    void route(const char *method, const char *path, ScriptedReply reply)
    {
        // A later route for the same method and path takes the place of the earlier one, which is
        // how a test changes the server's answer halfway through.
        routes.set(method, QString::fromLatin1(path), std::move(reply));
    }

    // Printers "a" (active), "b" (active, printing task 9) and "m" (in maintenance); the server
    // counts three printers, two of them active.
    void loadPrinters()
    {
        route("GET", "/printers",
              ScriptedReply::json(200, bodyOf(tk::Json::array({printerJson("a"), printerJson("b", "active", 9),
                                                               printerJson("m", "maintenance")}))));
        route("GET", "/printers/active",
              ScriptedReply::json(200, bodyOf({{"activePrinters", tk::Json::array({printerJson("a"), printerJson("b", "active", 9)})},
                                                {"totalPrintersCount", 3}})));
        // One call loads both lists and so sends two requests; tests that count requests after
        // this start from 2.
        waitForTask(holder().fetchPrinters());
        ASSERT_EQ(state().printers.size(), 3u);
    }

    TransportFixture fixture;
    ScriptedRoutes routes{fixture.server};
    // Declared after the server and its routes, so the holder inside is destroyed before the
    // server it talks to.
    tk::ProviderContainer container;
};

TEST_F(PrinterNotifierTest, AFailedActiveListKeepsTheOldOneAndEndsWithoutAnError)
{
    loadPrinters();
    // The two lists are answered differently on purpose: z shows that the full list was replaced,
    // while a and b can only be left over from the first load.
    route("GET", "/printers", ScriptedReply::json(200, bodyOf(tk::Json::array({printerJson("z")}))));
    route("GET", "/printers/active", ScriptedReply::json(500, "down"));
    waitForTask(holder().fetchPrinters());
    EXPECT_EQ(idsOf(state().printers), (std::vector<QString>{"z"}));
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"a", "b"}));
    EXPECT_FALSE(state().loading);
    // As part of fetchPrinters() the active list is secondary, so its failure does not reach the
    // error.
    EXPECT_EQ(state().error, std::nullopt);

    // Alone, the failed active list is the error.
    waitForTask(holder().fetchActivePrinters());
    EXPECT_EQ(state().error, "Failed to fetch active printers: down");
    EXPECT_FALSE(state().loading);
}

TEST_F(PrinterNotifierTest, AFailedPrinterListEndsTheLoadingWithItsErrorAndReachesTheCaller)
{
    loadPrinters();
    route("GET", "/printers", ScriptedReply::json(500, R"({"error":"down"})"));
    // "no failure" stands for a task that succeeded, so this only asks that the call fails; the
    // text is checked through the state below.
    EXPECT_NE(failureOf(holder().fetchPrinters()), "no failure");
    EXPECT_FALSE(state().loading);
    ASSERT_TRUE(state().error.has_value());
    EXPECT_TRUE(state().error->contains("Printer list"));
    // The three printers from the first load survive the failed reload.
    EXPECT_EQ(state().printers.size(), 3u);
    // The phase carries the same text as the error, so the two cannot tell a reader different
    // things.
    EXPECT_EQ(state().listPhase, LoadPhase::failed(*state().error)) << "the page shows the holder's phase";
}

TEST_F(PrinterNotifierTest, TheListsPhaseGoesFromIdleThroughLoadingToLoaded)
{
    EXPECT_EQ(state().listPhase, LoadPhase{});
    std::vector<LoadPhase> seen;
    QObject watcher;
    // Notes a phase only when it differs from the last one noted, since the state also changes
    // while the phase stays the same. The listener is not called for the state at the time of
    // listening, so idle does not appear in the result.
    container.ref().listen(printerNotifierProvider, &watcher, [&seen](const PrinterState &, const PrinterState &next) {
        if (seen.empty() || seen.back() != next.listPhase)
            seen.push_back(next.listPhase);
    });
    loadPrinters();
    EXPECT_EQ(seen, (std::vector<LoadPhase>{LoadPhase::loading(), LoadPhase::loaded()}));
    EXPECT_EQ(state().error, std::nullopt);
}

TEST_F(PrinterNotifierTest, AMaintenancePrinterCountsInTheTotalButIsNotActive)
{
    loadPrinters();
    // The full list and the total take in any new printer, so 3 becomes 4, but a printer in
    // maintenance stays out of the active list.
    route("POST", "/printers", ScriptedReply::json(201, bodyOf(printerJson("new", "maintenance"))));
    (void)waitForTask(holder().createPrinter({.name = QStringLiteral("New"), .nickname = QStringLiteral("N")}));
    EXPECT_EQ(state().totalPrintersCount, 4);
    EXPECT_EQ(idsOf(state().printers), (std::vector<QString>{"a", "b", "m", "new"}));
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"a", "b"}));

    // An active printer goes to the end of both lists and raises the total to 5.
    route("POST", "/printers", ScriptedReply::json(201, bodyOf(printerJson("on"))));
    (void)waitForTask(holder().createPrinter({.name = QStringLiteral("On"), .nickname = QStringLiteral("O")}));
    EXPECT_EQ(state().totalPrintersCount, 5);
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"a", "b", "on"}));
}

TEST_F(PrinterNotifierTest, AnUpdateMovesThePrinterOutOfAndBackToTheEndOfTheActiveList)
{
    loadPrinters();
    // Going offline takes the printer out of the active list, while in the full list it is changed
    // in place and keeps its first position.
    route("PUT", "/printers/a", ScriptedReply::json(200, bodyOf(printerJson("a", "offline"))));
    waitForTask(holder().updatePrinter(QStringLiteral("a"), {.status = PrinterStatus::offline}));
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"b"}));
    EXPECT_EQ(printerIn(state().printers, "a").status, PrinterStatus::offline);
    EXPECT_EQ(idsOf(state().printers), (std::vector<QString>{"a", "b", "m"}));

    route("PUT", "/printers/a", ScriptedReply::json(200, bodyOf(printerJson("a"))));
    waitForTask(holder().updatePrinter(QStringLiteral("a"), {.status = PrinterStatus::active}));
    // The printer comes back at the end and not in its old place, so the active list is now b, a.
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"b", "a"}));

    route("PUT", "/printers/a", ScriptedReply::json(500, "{}"));
    EXPECT_EQ(failureOf(holder().updatePrinter(QStringLiteral("a"), {.name = QStringLiteral("x")})), "Failed to update printer (500)");
    EXPECT_EQ(state().error, "Failed to update printer (500)");
}

TEST_F(PrinterNotifierTest, ADeleteAnsweredWith204RemovesThePrinterEverywhere)
{
    loadPrinters();
    // A 204 has no body, so the deletion must succeed without a reply to parse.
    route("DELETE", "/printers/b", ScriptedReply::json(204, ""));
    waitForTask(holder().deletePrinter(QStringLiteral("b")));
    EXPECT_EQ(idsOf(state().printers), (std::vector<QString>{"a", "m"}));
    EXPECT_EQ(idsOf(state().activePrinters), (std::vector<QString>{"a"}));
    // The total was 3 and is lowered here by the holder itself, without a new load.
    EXPECT_EQ(state().totalPrintersCount, 2);

    route("DELETE", "/printers/a", ScriptedReply::json(403, "{}"));
    EXPECT_EQ(failureOf(holder().deletePrinter(QStringLiteral("a"))), "Failed to delete printer (403)");
    EXPECT_EQ(state().error, "Failed to delete printer (403)");
    // The refused deletion leaves a and m in the list.
    EXPECT_EQ(state().printers.size(), 2u);
}

TEST_F(PrinterNotifierTest, JobsAndPlacesChangeBothCopiesOfAPrinter)
{
    loadPrinters();
    holder().assignTask(QStringLiteral("a"), 4);
    EXPECT_EQ(printerIn(state().printers, "a").currentJobId(), 4);
    EXPECT_EQ(printerIn(state().activePrinters, "a").currentJobId(), 4);

    // Copied, because the comparison below needs the state as it was before the refused call.
    const PrinterState before = state();
    // EXPECT_THROW checks the type of the exception but not its text. The inner handler therefore
    // compares the message and throws the exception on for the outer check.
    EXPECT_THROW(
        {
            try {
                holder().assignTask(QStringLiteral("b"), 5);
            } catch (const std::runtime_error &error) {
                EXPECT_STREQ(error.what(), "Printer is already assigned to a job.");
                throw;
            }
        },
        std::runtime_error);
    // Comparing the whole state shows that the refusal changed nothing, the error included.
    EXPECT_EQ(state(), before);

    // Takes the task and not the printer: task 9 is looked up and found on b.
    holder().unassignTask(9);
    EXPECT_FALSE(printerIn(state().printers, "b").isBusy());
    EXPECT_FALSE(printerIn(state().activePrinters, "b").isBusy());

    holder().updatePrinterPosition(QStringLiteral("a"), 12, 30);
    // One coordinate is read from each list, so a position written to a single copy would fail
    // here.
    EXPECT_EQ(printerIn(state().activePrinters, "a").floorX, 12);
    EXPECT_EQ(printerIn(state().printers, "a").floorY, 30);
    // Both requests come from loadPrinters(); assigning, unassigning and moving are local changes.
    EXPECT_EQ(fixture.server.requestCount(), 2);
}

TEST_F(PrinterNotifierTest, AReloadKeepsPlacesTheServerDoesNotSendAndTakesThoseItDoes)
{
    loadPrinters();
    holder().updatePrinterPosition(QStringLiteral("a"), 0.25, 0.5);
    holder().updatePrinterPosition(QStringLiteral("m"), 0.75, 0.5);
    // Gives m a place from the server that differs from the local 0.75 and 0.5, so the values
    // after the reload show which side won.
    tk::Json placed = printerJson("m", "maintenance");
    placed["floorX"] = 0.1;
    placed["floorY"] = 0.9;
    route("GET", "/printers", ScriptedReply::json(200, bodyOf(tk::Json::array({printerJson("a"), printerJson("b", "active", 9), placed}))));
    const int before = fixture.server.requestCount();
    waitForTask(holder().fetchPrinters());

    EXPECT_EQ(printerIn(state().printers, "a").floorX, 0.25) << "no place sent: the one set here stays";
    EXPECT_EQ(printerIn(state().printers, "a").floorY, 0.5);
    // The reloaded active list carries no place either, so the one set here has to be kept for
    // that copy as well.
    EXPECT_EQ(printerIn(state().activePrinters, "a").floorX, 0.25);
    EXPECT_EQ(printerIn(state().printers, "m").floorX, 0.1) << "the server's place wins";
    EXPECT_EQ(printerIn(state().printers, "m").floorY, 0.9);
    // A printer that was never placed, here or by the server, stays without a place.
    EXPECT_FALSE(printerIn(state().printers, "b").floorX);
    EXPECT_EQ(fixture.server.requestCount(), before + 2) << "only the two lists are asked for; no place is sent";
}

TEST_F(PrinterNotifierTest, AStartedJobReplacesTheOneThePrinterWasThoughtToHold)
{
    loadPrinters();
    // Puts task 4 on a first, so that the start on b has to move the task and not just add it.
    holder().assignTask(QStringLiteral("a"), 4);
    // The server started task 4 on "b", which was thought to print task 9.
    holder().takeStartedJob(QStringLiteral("b"), 4);
    // assignTask() throws for a busy printer, whereas a start reported by the server overrides
    // what was held: task 9 gives way to task 4 in both lists.
    EXPECT_EQ(printerIn(state().printers, "b").currentJobId(), 4);
    EXPECT_EQ(printerIn(state().activePrinters, "b").currentJobId(), 4);
    // A task sits on one printer at a time, so taking it over on b frees a.
    EXPECT_FALSE(printerIn(state().printers, "a").isBusy());
}

TEST_F(PrinterNotifierTest, AReportIsLoadedOnceAndARefreshReplacesIt)
{
    route("GET", "/reports/production", ScriptedReply::json(200, reportReply(3)));
    EXPECT_EQ(waitForTask(holder().ensureReportLoaded(ReportPeriod::today)).overview.totalPrinters, 3);
    EXPECT_EQ(waitForTask(holder().ensureReportLoaded(ReportPeriod::today)).overview.totalPrinters, 3);
    // The second call returned the held report and sent nothing.
    EXPECT_EQ(fixture.server.requestCount(), 1);
    EXPECT_EQ(fixture.server.requests().constLast().query, "for=today");

    route("GET", "/reports/production", ScriptedReply::json(200, reportReply(8)));
    // Asks the server even though a report for this period is held, and the new one takes its
    // place.
    waitForTask(holder().fetchReport(ReportPeriod::today));
    EXPECT_EQ(state().report.at(ReportPeriod::today).overview.totalPrinters, 8);
    EXPECT_FALSE(state().loading);

    route("GET", "/reports/production", ScriptedReply::json(401, "{}"));
    EXPECT_EQ(failureOf(holder().fetchReport(ReportPeriod::thisMonth)), "Unauthorized. Please login again.");
    EXPECT_EQ(state().error, "Unauthorized. Please login again.");
    EXPECT_FALSE(state().loading);
    // Only today's report is held; the failed request for the month left no entry behind.
    EXPECT_EQ(state().report.size(), 1u);
}

TEST_F(PrinterNotifierTest, EachPeriodsReportHasItsPhaseAndAPageAskAfterAFailureTriesAgain)
{
    EXPECT_EQ(state().reportPhase(ReportPeriod::today), LoadPhase{}) << "not asked for yet";
    route("GET", "/reports/production", ScriptedReply::json(500, R"({"message":"report engine down"})"));
    // Showing a report completes normally when the load fails and records the failure in the
    // period's phase, whereas fetchReport() passes it to the caller. The text shown is not the
    // message from the server.
    waitForTask(holder().showReport(ReportPeriod::today));
    EXPECT_EQ(state().reportPhase(ReportPeriod::today), LoadPhase::failed(QStringLiteral("Server error. Please try again later.")));

    route("GET", "/reports/production", ScriptedReply::json(200, reportReply(3)));
    // A failed period does not count as held, so asking again sends a new request.
    waitForTask(holder().showReport(ReportPeriod::today));
    EXPECT_EQ(state().reportPhase(ReportPeriod::today), LoadPhase::loaded());
    EXPECT_EQ(state().reportPhase(ReportPeriod::thisWeek), LoadPhase{}) << "each period its own";
    waitForTask(holder().showReport(ReportPeriod::today));
    // The failed request and the successful one make two.
    EXPECT_EQ(fixture.server.requestCount(), 2) << "a held report is not asked for again";
}

} // namespace
} // namespace oz::test
