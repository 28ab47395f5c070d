/*
 * Checks the values that the role sections of the dashboard compute from their lists: task counts,
 * unread sums, amounts due and display texts. Small helpers build task rows and status groups as
 * JSON text, which each test decodes before it calls the computed method. The inputs hold extra
 * data that must not be counted, and group sizes are chosen so that a wrong sum gives a different
 * number. No clock or shared state is involved, so the tests can run in any order.
 */
#include "core/models/dashboard/accounts_overview.h"
#include "core/models/dashboard/design_overview.h"
#include "core/models/dashboard/minimal_overview.h"
#include "core/models/dashboard/production_overview.h"

#include <gtest/gtest.h>

#include <string>

namespace oz {
namespace {

// A task row with `unread` unread messages.
std::string task(int id, int unread = 0)
{
    return R"({"id":)" + std::to_string(id) + R"(,"name":"T","projectId":"p","projectName":"P","status":"pending","unreadCount":)"
           + std::to_string(unread) + "}";
}

// Ids run from 0, and the comma goes before each entry but the first; a count of 0 gives an empty
// list.
std::string tasks(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + task(i);
    return "[" + list + "]";
}

// The status is pasted in without escaping, so it must not contain quotes or backslashes.
std::string group(const char *status, int count)
{
    return std::string(R"({"status":")") + status + R"(","tasks":)" + tasks(count) + "}";
}

tk::Json parse(const std::string &text)
{
    return tk::Json::parse(text);
}

TEST(DesignOverviewTotals, CountOnlyWhatEachValueNames)
{
    const DesignQueue queue = DesignQueue::fromJson(parse(R"({"statusGroups":[)" + group("designing", 2) + ","
                                                          + group("revision", 0) + "," + group("pending", 3)
                                                          + R"(],"revisionTasks":)" + tasks(4) + "}"));
    // The groups give 2 + 0 + 3 = 5. The four revision tasks are a separate list and would raise
    // the result to 9 if they were added.
    EXPECT_EQ(queue.allTasksCount(), 5);

    // A count of tasks ready for print is not pending work by itself, even at 4, whereas a single
    // multi-spec task is.
    EXPECT_FALSE(DesignHandoff::fromJson(parse(R"({"readyForPrintCount":4})")).hasPendingWork());
    EXPECT_TRUE(DesignHandoff::fromJson(parse(R"({"multiSpecTasks":)" + tasks(1) + "}")).hasPendingWork());

    EXPECT_FALSE(DesignAttention::fromJson(parse("{}")).hasIssues());
    EXPECT_TRUE(DesignAttention::fromJson(parse(R"({"blockedOrPausedTasks":)" + tasks(1) + "}")).hasIssues());

    // The unread messages are summed, 3 + 4 = 7, not the two threads that hold them.
    const DesignMessages messages = DesignMessages::fromJson(parse("{\"unreadThreadTasks\":[" + task(1, 3) + "," + task(2, 4) + "]}"));
    EXPECT_EQ(messages.totalUnreadCount(), 7);
}

TEST(ProductionOverviewTotals, QueueCountsTheFirstGroupOfEachStatus)
{
    // The status waitingPrinting appears twice, with 2 and 5 tasks. Only the first group is used,
    // so the count is 2 and not 7.
    const ProductionQueue queue = ProductionQueue::fromJson(parse(R"({"statusGroups":[)" + group("printing", 1) + ","
                                                                  + group("waitingPrinting", 2) + ","
                                                                  + group("waitingPrinting", 5) + "]}"));
    EXPECT_EQ(queue.waitingForPrintCount(), 2);
    EXPECT_EQ(queue.printingCount(), 1);

    const ProductionQueue noPrinting = ProductionQueue::fromJson(parse(R"({"statusGroups":[)" + group("waitingPrinting", 2) + "]}"));
    // A queue without a printing group counts as 0 and is no error.
    EXPECT_EQ(noPrinting.printingCount(), 0);
}

TEST(ProductionOverviewTotals, AvailablePrintersAreExactlyActiveAndIdle)
{
    // Only printer b qualifies: a has a current task, c is under maintenance, and d fails the
    // exact match on the lower-case status.
    const ProductionPrinters printers = ProductionPrinters::fromJson(parse(R"({"fleet":[
        {"id":"a","name":"A","nickname":"a","status":"active","currentTaskId":3},
        {"id":"b","name":"B","nickname":"b","status":"active"},
        {"id":"c","name":"C","nickname":"c","status":"maintenance"},
        {"id":"d","name":"D","nickname":"d","status":"Active"}]})"));
    EXPECT_EQ(printers.availablePrinterCount(), 1);
}

TEST(ProductionOverviewTotals, LogisticsSumGroupSizesAndRunsDefaultEmpty)
{
    const ProductionOverview overview = ProductionOverview::fromJson(parse(
        R"({"printers":{},"productionQueue":{},"attention":{},"logistics":{"delivery":[)" + group("delivery", 2) + ","
        + group("waitingDelivery", 1) + R"(],"installation":[)" + group("installing", 4) + "]}}"));
    // Unlike the print queue, logistics adds up its groups whatever their status: 2 + 1 = 3.
    EXPECT_EQ(overview.logistics.deliveryTaskCount(), 3);
    EXPECT_EQ(overview.logistics.installationTaskCount(), 4);
    EXPECT_TRUE(overview.runsInProgress.empty());
}

TEST(AccountsOverviewTotals, AmountDueAndDisplayTexts)
{
    // Only the overdue invoices enter the sum, 100 + 50.5 = 150.5. The 999 in the status counts
    // belongs to a paid total and must stay out.
    const AccountsInvoices invoices = AccountsInvoices::fromJson(parse(R"({"overdue":[
        {"id":"1","invoiceNumber":"INV-1","clientName":"A","amountDue":100},
        {"id":"2","invoiceNumber":"INV-2","clientName":"B","amountDue":50.5}],
        "statusCounts":[{"status":"paid","count":1,"totalAmount":999}]})"));
    EXPECT_DOUBLE_EQ(invoices.totalAmountDue(), 150.5);
    EXPECT_DOUBLE_EQ(AccountsInvoices::fromJson(parse("{}")).totalAmountDue(), 0.0);

    // Known statuses are matched by exact case. Others, such as PAID or void, are shown unchanged,
    // so a new status from the server still appears as some text.
    const struct {
        const char *wire;
        const char *display;
    } statuses[] = {{"draft", "Draft"},     {"sent", "Sent"},         {"paid", "Paid"},        {"partially_paid", "Partially Paid"},
                    {"overdue", "Overdue"}, {"cancelled", "Cancelled"}, {"PAID", "PAID"},    {"void", "void"}};
    for (const auto &row : statuses) {
        SCOPED_TRACE(row.wire);
        EXPECT_EQ(InvoiceStatusCount{.status = row.wire}.displayStatus(), row.display);
    }
    const struct {
        const char *wire;
        const char *display;
    } methods[] = {{"bank_transfer", "Bank Transfer"}, {"card", "Card"},   {"cash", "Cash"},
                   {"cheque", "Cheque"},               {"other", "Other"}, {"crypto", "crypto"}};
    for (const auto &row : methods) {
        SCOPED_TRACE(row.wire);
        EXPECT_EQ(PaymentByMethod{.method = row.wire}.displayMethod(), row.display);
    }
}

TEST(AccountsOverviewTotals, ProjectFinancialsAreCheckedButOptional)
{
    // The list may be missing altogether, and a null paidTotal inside an entry is accepted too.
    EXPECT_NO_THROW((void)AccountsOverview::fromJson(parse(R"({"invoices":{},"payments":{},"quotations":{}})")));
    EXPECT_NO_THROW((void)AccountsOverview::fromJson(parse(
        R"({"invoices":{},"payments":{},"quotations":{},"projectFinancials":[{"projectId":"p","projectName":"P","paidTotal":null}]})")));
}

TEST(MinimalOverviewTotals, UnreadCountsOnlyUnreadThreads)
{
    // The task in myTasks has 9 unread messages but is not in the thread list, so the sum is 3 + 4
    // = 7 and not 16.
    const MinimalOverview overview = MinimalOverview::fromJson(parse(
        "{\"myTasks\":[" + task(1, 9) + "],\"unreadThreadTasks\":[" + task(2, 3) + "," + task(3, 4)
        + R"(],"myProjects":[{"id":"p","name":"P","status":"active"}]})"));
    EXPECT_EQ(overview.totalUnreadMessages(), 7);
    // The project in the input has no progress value, which reads as 0.
    EXPECT_EQ(overview.myProjects[0].progressPct, 0);
}

} // namespace
} // namespace oz
