/*
 * Tests the decoding of the dashboard overview, where the role in the body decides which one
 * section is read. The first parameterized suite checks that choice, and the second checks that a
 * fault in the chosen section refuses the whole response. The remaining tests cover the error
 * text, fallbacks for missing values, and values computed from the decoded rows, such as totals,
 * printer labels and overdue projects. Bodies are assembled from small JSON fragments, with body
 * adding the timestamp that a response must have. Tests that depend on the current time install a
 * fake clock.
 */
#include "core/models/dashboard/overview_response.h"

#include "core/wire/decode_error.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace oz {
namespace {

enum class Section { none, admin, design, production, accounts, minimal };

// Counts the sections that are present before naming one, since the chain of ifs stops at the
// first and would hide a second. The count check reports a failure but does not end the test, so a
// section is still returned.
Section sectionOf(const OverviewResponse &response)
{
    const int present = int(response.admin.has_value()) + int(response.design.has_value())
                        + int(response.production.has_value()) + int(response.accounts.has_value())
                        + int(response.minimal.has_value());
    EXPECT_LE(present, 1) << "at most one section may be read";
    if (response.admin)
        return Section::admin;
    if (response.design)
        return Section::design;
    if (response.production)
        return Section::production;
    if (response.accounts)
        return Section::accounts;
    if (response.minimal)
        return Section::minimal;
    return Section::none;
}

// The smallest sections that decode: the parts must be present, but each may be empty.
const std::string kAdmin = R"({"pipeline":{},"printers":{},"materials":{},"team":{}})";
const std::string kDesign = R"({"myQueue":{},"handoff":{},"attention":{},"messages":{}})";
const std::string kProduction = R"({"printers":{},"productionQueue":{},"logistics":{},"attention":{}})";
const std::string kAccounts = R"({"invoices":{},"payments":{},"quotations":{}})";
const std::string kStamp = R"("generatedAt":"2024-03-05T10:00:00Z")";

// The comma is added only when there are fields, so an empty argument still gives valid JSON
// holding just the timestamp.
std::string body(const std::string &fields)
{
    return "{" + kStamp + (fields.empty() ? "" : "," + fields) + "}";
}

// The role here is the text expected back, which keeps the spelling of the body; an empty string
// stands for a missing or null role.
struct RoleCase {
    const char *name;
    std::string body;
    const char *role;
    Section section;
};

class OverviewRoleSelection : public testing::TestWithParam<RoleCase> {};

TEST_P(OverviewRoleSelection, ReadsOnlyTheSectionOfTheRole)
{
    const RoleCase &row = GetParam();
    const OverviewResponse response = OverviewResponse::fromJson(QByteArray::fromStdString(row.body));
    EXPECT_EQ(response.role, QString::fromUtf8(row.role));
    EXPECT_EQ(sectionOf(response), row.section);
}

// Role matching ignores case, but only for whole known names: production-head falls to minimal
// even though a production section is there. Sections of other roles are not even checked, so
// "admin":5 does no harm to a member. A null section is accepted and leaves the response without
// one. The last argument turns the row's name into part of the test name, so it must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Overview, OverviewRoleSelection,
    testing::Values(
        RoleCase{"capitalised_admin_keeps_capitals", body(R"("role":"Admin","admin":)" + kAdmin), "Admin", Section::admin},
        RoleCase{"upper_case_admin", body(R"("role":"ADMIN","admin":)" + kAdmin), "ADMIN", Section::admin},
        RoleCase{"production_head_is_minimal",
                 body(R"("role":"production-head","production":)" + kProduction + R"(,"minimal":{})"),
                 "production-head", Section::minimal},
        RoleCase{"no_role_reads_minimal", body(R"("minimal":{"myTasks":[]})"), "", Section::minimal},
        RoleCase{"null_role_reads_minimal", body(R"("role":null,"minimal":{})"), "", Section::minimal},
        RoleCase{"design_ignores_admin_object", body(R"("role":"design","design":)" + kDesign + R"(,"admin":)" + kAdmin),
                 "design", Section::design},
        RoleCase{"production", body(R"("role":"production","production":)" + kProduction), "production",
                 Section::production},
        RoleCase{"accounts", body(R"("role":"accounts","accounts":)" + kAccounts), "accounts", Section::accounts},
        RoleCase{"null_section_is_none", body(R"("role":"admin","admin":null)"), "admin", Section::none},
        RoleCase{"another_roles_section_is_not_checked", body(R"("role":"member","admin":5,"minimal":{})"), "member",
                 Section::minimal}),
    [](const auto &info) { return std::string(info.param.name); });

// The name says which rule the body breaks; no expected value is needed because each row must
// throw.
struct FailureCase {
    const char *name;
    std::string body;
};

class OverviewRefusal : public testing::TestWithParam<FailureCase> {};

TEST_P(OverviewRefusal, FailsWhole)
{
    EXPECT_THROW((void)OverviewResponse::fromJson(QByteArray::fromStdString(GetParam().body)), DecodeError);
}

// A complete printer, used as the good entry in front of a faulty one.
const std::string kPrinter = R"({"id":"p1","name":"Roland","nickname":"R1","status":"active"})";

// In the rows with a section, the fault lies in a single place and the rest is complete, so a pass
// cannot come from another missing key. A count of 3.0 is refused although its value is whole.
// Keys that the records do not keep, such as a low-stock barcode, are checked all the same. The
// row without generatedAt builds its text by hand because body would add the key.
INSTANTIATE_TEST_SUITE_P(
    Overview, OverviewRefusal,
    testing::Values(
        FailureCase{"not_json", "{oops"},
        FailureCase{"not_an_object", "[]"},
        FailureCase{"role_of_wrong_kind", body(R"("role":5)")},
        FailureCase{"missing_generated_at", R"({"role":"admin","admin":)" + kAdmin + "}"},
        FailureCase{"section_not_an_object", body(R"("role":"admin","admin":[])")},
        FailureCase{"admin_without_team", body(R"("role":"admin","admin":{"pipeline":{},"printers":{},"materials":{}})")},
        FailureCase{"status_count_three_point_zero",
                    body(R"("role":"admin","admin":{"pipeline":{"statusCounts":[{"status":"printing","count":3.0}]},"printers":{},"materials":{},"team":{}})")},
        FailureCase{"low_stock_barcode_null_although_not_stored",
                    body(R"("role":"admin","admin":{"pipeline":{},"printers":{},"team":{},"materials":{"lowStock":[{"id":"m","name":"Vinyl","measureType":"square_meter","barcode":null}]}})")},
        FailureCase{"assignee_without_name_although_not_stored",
                    body(R"("role":"member","minimal":{"myTasks":[{"id":1,"name":"T","projectId":"p","projectName":"P","status":"pending","assignees":[{"id":"u"}]}]})")},
        FailureCase{"task_summary_without_project_id",
                    body(R"("role":"member","minimal":{"myTasks":[{"id":1,"name":"T","projectName":"P","status":"pending"}]})")},
        FailureCase{"unparsable_date_time",
                    body(R"("role":"member","minimal":{"myTasks":[{"id":1,"name":"T","projectId":"p","projectName":"P","status":"pending","dueDate":"soon"}]})")},
        FailureCase{"production_without_logistics",
                    body(R"("role":"production","production":{"printers":{},"productionQueue":{},"attention":{}})")},
        FailureCase{"group_task_that_is_a_number",
                    body(R"("role":"production","production":{"printers":{},"productionQueue":{"statusGroups":[{"status":"printing","tasks":[7]}]},"logistics":{},"attention":{}})")},
        FailureCase{"group_without_status",
                    body(R"("role":"design","design":{"myQueue":{"statusGroups":[{"tasks":[]}]},"handoff":{},"attention":{},"messages":{}})")},
        FailureCase{"recent_invoice_without_issue_date",
                    body(R"("role":"accounts","accounts":{"invoices":{"recentlyIssued":[{"id":"i","invoiceNumber":"1","clientName":"C"}]},"payments":{},"quotations":{}})")},
        FailureCase{"project_financial_total_as_text",
                    body(R"("role":"accounts","accounts":{"invoices":{},"payments":{},"quotations":{},"projectFinancials":[{"projectId":"p","projectName":"P","quotedTotal":"12"}]})")},
        FailureCase{"printer_in_fleet_without_nickname",
                    body(R"("role":"admin","admin":{"pipeline":{},"printers":{"fleet":[{"id":"p1","name":"R","status":"active"}]},"materials":{},"team":{}})")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OverviewErrors, NameTheNestedRecordAndKey)
{
    // EXPECT_THROW would discard the exception, and its content matters here. The first printer is
    // valid, so the path must point to index 1; the second has only an id, and name is the first
    // missing key reported.
    try {
        (void)OverviewResponse::fromJson(QByteArray::fromStdString(
            body(R"("role":"admin","admin":{"pipeline":{},"printers":{"fleet":[)" + kPrinter + R"(,{"id":"p2"}]},"materials":{},"team":{}})")));
        FAIL() << "decoding must fail";
    } catch (const DecodeError &error) {
        EXPECT_EQ(error.key(), "name");
        EXPECT_NE(std::string(error.what()).find("fleet[1]"), std::string::npos) << error.what();
    }
}

TEST(OverviewAdmin, DecodesRowsWithFallbacksAndComputedValues)
{
    // The rows mix complete entries with missing, null and zero values, so that one decoding
    // covers both the fallbacks and the totals below.
    const OverviewResponse response = OverviewResponse::fromJson(QByteArray::fromStdString(body(R"(
        "role":"admin",
        "admin":{
          "pipeline":{"statusCounts":[{"status":"printing","count":2},{"status":"pending","count":5}],
                      "attentionCounts":[{"status":"blocked","count":1},{"status":"paused"}]},
          "projectsAtRisk":[{"id":"r","name":"Shop front","clientName":"Acme"}],
          "printers":{"fleet":[
              {"id":"a","name":"A","nickname":"a","status":"active","currentTaskId":0},
              {"id":"b","name":"B","nickname":"b","status":"active","scheduledMinutes":null},
              {"id":"c","name":"C","nickname":"c","status":"offline","currentTaskId":12},
              {"id":"d","name":"D","nickname":"d","status":"Active"}]},
          "materials":{"recentTransactions":[{"id":"t","materialId":"m","materialName":"Vinyl","type":"stock_in",
                        "quantity":3,"createdAt":"2024-03-05 09:00","createdByName":"Sam"}]},
          "team":{"workload":[{"userId":"u1","name":"Ann","openTaskCount":3},{"userId":"u2","name":"Bo","openTaskCount":4}]},
          "recentActivity":[{"id":9,"description":"Started","taskId":4,"createdAt":"2024-03-05T09:00:00Z"}]
        })")));
    ASSERT_TRUE(response.admin);
    const AdminOverview &admin = *response.admin;
    EXPECT_EQ(admin.pipeline.totalTasks(), 7);
    // Blocked adds 1, and paused, which has no count, adds 0.
    EXPECT_EQ(admin.pipeline.totalAttention(), 1);
    // Printers a and c have a current task. The id 0 of printer a counts as a task, so the test is
    // whether an id is present, not whether it is nonzero.
    EXPECT_EQ(admin.printers.busyCount(), 2) << "a current task counts whatever the status";
    // The null in the input is replaced by the default of 480, not by 0.
    EXPECT_EQ(admin.printers.fleet[1].scheduledMinutes, 480);
    EXPECT_EQ(admin.materials.recentTransactions[0].quantity, 3.0);
    // The text "2024-03-05 09:00" names no zone, so it is taken as local time.
    EXPECT_FALSE(admin.materials.recentTransactions[0].createdAt.isUtc());
    EXPECT_EQ(admin.team.totalOpenTasks(), 7);
    EXPECT_FALSE(admin.recentActivity[0].taskName);
    EXPECT_FALSE(admin.projectsAtRisk[0].isOverdue()) << "no due date is never overdue";

    // A current task changes the label only of an active printer: a is Busy, while c stays Offline
    // despite its task 12. Printer d is Unknown because statuses are matched by exact case, unlike
    // roles.
    const QStringList labels = {admin.printers.fleet[0].statusLabel(), admin.printers.fleet[1].statusLabel(),
                                admin.printers.fleet[2].statusLabel(), admin.printers.fleet[3].statusLabel()};
    EXPECT_EQ(labels, QStringList({"Busy", "Available", "Offline", "Unknown"}));
}

TEST(OverviewAdmin, ProjectIsOverdueOnlyStrictlyAfterItsDueMoment)
{
    const DateTime due = *DateTime::parse("2024-03-05T12:00:00Z");
    const ProjectRiskSummary project{.id = "p", .name = "P", .dueDate = due, .clientName = "C"};
    // isOverdue reads the current time by itself, so the clock is fixed at the due moment. At that
    // exact instant the project is not overdue; one millisecond later it is.
    tk::FakeClock clock(due.toQDateTime());
    EXPECT_FALSE(project.isOverdue());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(project.isOverdue());
}

TEST(OverviewPrinterSummary, StatusLabels)
{
    // An offline printer with a task is listed to show that the status wins over the task, and
    // "Maintenance" with a capital to show that case matters.
    const struct {
        const char *status;
        bool busy;
        const char *label;
    } rows[] = {{"active", false, "Available"}, {"active", true, "Busy"},  {"maintenance", false, "Maintenance"},
                {"offline", true, "Offline"},   {"error", false, "Error"}, {"Maintenance", false, "Unknown"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.status);
        PrinterSummary printer{.status = row.status};
        // The id stays unset for idle rows; setting it to 0 would already make the printer count
        // as busy.
        if (row.busy)
            printer.currentTaskId = 1;
        EXPECT_EQ(printer.statusLabel(), row.label);
    }
}

TEST(OverviewTaskSummary, RunsHasNoFallbackAndUnreadDefaultsToZero)
{
    const auto decode = [](const char *json) { return TaskSummary::fromJson(tk::Json::parse(json)); };
    // Missing and null runs both stay empty, so a caller can tell an unknown number from a real
    // one. The unread count has no such state and falls back to 0.
    const TaskSummary withoutRuns = decode(R"({"id":1,"name":"T","projectId":"p","projectName":"P","status":"pending"})");
    const TaskSummary nullRuns = decode(R"({"id":1,"name":"T","projectId":"p","projectName":"P","status":"pending","runs":null,"unreadCount":2})");
    const TaskSummary runs = decode(R"({"id":1,"name":"T","projectId":"p","projectName":"P","status":"pending","runs":3})");
    EXPECT_FALSE(withoutRuns.runs);
    EXPECT_EQ(withoutRuns.unreadCount, 0);
    EXPECT_FALSE(nullRuns.runs);
    EXPECT_EQ(nullRuns.unreadCount, 2);
    EXPECT_EQ(runs.runs, 3);
}

} // namespace
} // namespace oz
