// Every route of the route table, opened as the role that reaches it would open it, at the
// program's 1280 x 720 and at 900, 600 and 390 points wide, light and dark, over a shop's worth
// of data: the layout check reads each and fails on what it finds that known_findings.txt does
// not list, and on every line of that list that is no longer found. Each picture goes to the
// build's snapshots/layout/.
#include "tests/app/layout/shop_check.h"
#include "tests/app/layout/shop_window.h"

#include "core/app_routes/route_table.h"
#include "core/args/add_project_progress_args.h"
#include "core/args/claim_organization_args.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/create_task_args.h"
#include "core/args/export_barcodes_args.h"
#include "core/args/printers_management_args.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "core/args/stock_entry_args.h"
#include "core/args/task_args.h"
#include "core/models/printer.h"
#include "core/models/progress_log.h"
#include "core/app_routes/workspace_host.h"
#include "tests/app/core/testing/printer_json.h"

#include <toolkit/json/json_document.h>
#include <toolkit/navigation/navigator.h>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A stage of a long project's history held up by its client, as its page shows one.
ProgressLog sampleProgressLog()
{
    // Belongs to project p2, the same id the add_progress_view row passes beside it; the two have
    // to agree.
    ProgressLog log;
    log.id = QStringLiteral("log-1");
    log.projectId = QStringLiteral("p2");
    log.status = Status::production;
    log.description = QStringLiteral("Artwork for the ground-floor windows approved by the client after the third round of "
                                     "changes; the frosted band waits for the landlord's sign-off before it is printed");
    // Both moments are given in UTC, so they do not depend on the time zone of the machine that
    // runs the test.
    log.dueDate = DateTime::fromQDateTime(QDateTime(QDate(2026, 12, 24), QTime(17, 0), QTimeZone::utc()));
    log.startDate = DateTime::fromQDateTime(QDateTime(QDate(2026, 11, 2), QTime(9, 0), QTimeZone::utc()));
    log.issue = ProgressIssue::delay;
    return log;
}

// Reads the printer from JSON through Printer::fromJson() instead of setting fields, so the page
// gets what the program's own reader makes of such data.
Printer samplePrinter()
{
    const auto json = tk::JsonDocument::parse(printerJson("hp-latex-800w-hall-a", "active", 1).dump());
    return Printer::fromJson(json->root());
}

// The table of what to open: a name, a route, a workspace view where there is one, the role, and a
// function for the route's arguments where it needs them. The arguments are functions so that they
// are made when a row's test runs, not when the table is built, which happens more than once.
std::vector<Screen> screens()
{
    // Shared by the rows that need a project or a task; all of them open p1 or task 1.
    const auto project = [] { return std::any(ProjectArgs{QStringLiteral("p1")}); };
    const auto task = [] { return std::any(TaskArgs{1}); };
    // A row's name becomes part of a test name and of its pictures' names, so it must be unique
    // and hold nothing but letters, digits and underscores, as GoogleTest requires.
    std::vector<Screen> all = {
        {"splash", routes::kSplash, {}, {}},
        {"login", routes::kLogin, {}, {}},
        {"create_join_organization", routes::kCreateJoinOrganization, {}, kAdminRole,
         [] { return std::any(CreateJoinOrganizationArgs{}); }},
        {"create_organization", routes::kCreateOrganization, {}, kAdminRole},
        {"join_organization", routes::kJoinOrganization, {}, kAdminRole},
        {"create_join_organization_help", routes::kCreateJoinOrganizationHelp, {}, kAdminRole},
        {"claim_organization", routes::kClaimOrganization, {}, kAdminRole,
         [] { return std::any(ClaimOrganizationArgs{QStringLiteral("northern-signs-and-print.example")}); }},
        {"admin_shell", routes::kDesktopAdminDashboard, {}, kAdminRole},
        {"materials_desktop_list", routes::kMaterialsDesktopList, {}, kProductionRole},
        {"mobile_viewer", routes::kMobileViewer, {}, QStringLiteral("member")},
        {"desktop_viewer", routes::kDesktopViewer, {}, QStringLiteral("member")},
        {"admin", routes::kAdmin, {}, kAdminRole},
        {"production", routes::kProduction, {}, kProductionRole},
        {"design_dashboard", routes::kDesktopDesignDashboard, {}, kAdminRole},
        {"delivery_dashboard", routes::kDeliveryDashboard, {}, QStringLiteral("delivery")},
        {"production_report", routes::kAdminProductionReport, {}, kAdminRole},
        {"project_report", routes::kAdminProjectReport, {}, kAdminRole},
        {"project_details", routes::kDesktopDesignProjectDetails, {}, kAdminRole, project},
        {"add_progress", routes::kProjectsAddProgress, {}, kAdminRole,
         [] { return std::any(AddProjectProgressArgs{.projectId = QStringLiteral("p1"), .progressLog = std::nullopt}); }},
        {"add_progress_view", routes::kProjectsAddProgressView, {}, kAdminRole,
         [] { return std::any(AddProjectProgressArgs{.projectId = QStringLiteral("p2"), .progressLog = sampleProgressLog()}); }},
        {"create_task", routes::kDesktopDesignCreateTask, {}, kAdminRole,
         [] { return std::any(CreateTaskArgs{QStringLiteral("p1")}); }},
        {"invite_member", routes::kInviteMember, {}, kAdminRole},
        {"print_schedule_stages", routes::kPrintScheduleStages, {}, kAdminRole},
        {"print_schedule", routes::kPrintSchedule, {}, kAdminRole},
        {"projects_add", routes::kProjectsAdd, {}, kAdminRole},
        {"projects_view", routes::kProjectsView, {}, kAdminRole, project},
        {"project_progress", routes::kProjectProgress, {}, kAdminRole, project},
        {"printers", routes::kPrinters, {}, kProductionRole, [] { return std::any(PrintersManagementArgs{}); }},
        {"printers_add", routes::kPrintersAdd, {}, kProductionRole},
        {"printer_details", routes::kPrintersDetails, {}, kProductionRole, [] { return std::any(samplePrinter()); }},
        {"task", routes::kTask, {}, kProductionRole, task},
        {"design_task_details", routes::kDesktopDesignTaskDetails, {}, kAdminRole, task},
        {"materials", routes::kMaterials, {}, kProductionRole},
        {"barcode_scan_in", routes::kBarcodeScanIn, {}, kProductionRole},
        {"stock_in_entry", routes::kStockInEntry, {}, kProductionRole, [] { return std::any(StockEntryArgs{}); }},
        {"barcode_export", routes::kBarcodeExport, {}, kProductionRole,
         [] { return std::any(ExportBarcodesArgs{{QStringLiteral("MAT-1"), QStringLiteral("MAT-2")}}); }},
        {"accounts_dashboard", routes::kDesktopAccountsDashboard, {}, QStringLiteral("accounts")},
        {"production_manage", routes::kDesktopProductionManage, {}, kProductionRole},
    };
    // The shell's workspace views, each as its sidebar or the menu bar shows it.
    for (const char *view : {"shell_inbox", "shell_list", "shell_projects", "shell_printers", "shell_employees",
                             "shell_receptionist", "shell_team", "shell_clients", "shell_settings", "shell_inventory",
                             "shell_reports", "shell_planning"})
        all.push_back({view, routes::kDesktopAdminDashboard, QString::fromLatin1(view).mid(6), kAdminRole});
    // The view rows added last share one route and differ in the view, which is the name without
    // its first six characters: "shell_inbox" shows "inbox". A name in that list must therefore
    // keep the "shell_" prefix.
    return all;
}

// Routes another file of the check opens, and how.
const std::map<QString, QString> kOpenedElsewhere = {
    {routes::kAccounting, QStringLiteral("books_layout_test.cpp opens each section over books on loopback")},
};

// Empty, because the test needs no shared setup; it ties the row type to the suite.
class EveryScreen : public testing::TestWithParam<Screen>
{
};

// Keeps the table above complete: a route added to the program fails here until it gets a row or
// an entry in kOpenedElsewhere.
TEST(LayoutCheck, OpensEveryRouteOfTheTable)
{
    // Many rows open the same route with different views, and the set folds them into one.
    std::set<QString> opened;
    for (const Screen &screen : screens())
        opened.insert(screen.route);
    // An EXPECT in the loop, so one run names all the routes left out and not just the first.
    for (const routes::RouteEntry &entry : routes::routeTable())
        EXPECT_TRUE(opened.contains(entry.name) || kOpenedElsewhere.contains(entry.name))
            << entry.name.toStdString() << " is opened by no row of the check";
}

// Opens the page once and takes the same window through four widths in two themes, eight states at
// most. What is found goes into one set, so a fault seen at several widths counts once.
TEST_P(EveryScreen, FitsItsWindow)
{
    const Screen &screen = GetParam();
    ShopWindow window;
    window.open(screen.role, screen.route, screen.argument());
    std::set<LayoutFinding> found;
    for (const int width : {1280, 900, 600, 390}) {
        for (const bool dark : {false, true}) {
            window.show(width, dark);
            // Rows without a view are inspected as the route opened them; the others first have to
            // switch the shell to their view.
            if (!screen.view.isEmpty()) {
                // A row that names a view has to land on a page that can show one. Anything else
                // is a mistake in the row and ends the test, where a view refused at this width is
                // merely skipped.
                auto *host = dynamic_cast<WorkspaceHost *>(window.app->navigator().currentPage());
                ASSERT_TRUE(host);
                // The workspace views are the desktop's: the phone layout has its own tabs.
                if (!host->showWorkspaceView(screen.view))
                    continue;
                // The view changed after the window was last shown, so it is shown again at the
                // same width and theme before it is read.
                window.show(width, dark);
            }
            // The picture's name joins row, width and theme, for example admin_1280_light, so no
            // state overwrites another's picture.
            inspectAndSnapshot(window, QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(screen.name)).arg(width)
                                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")),
                               found);
        }
    }
    // Judged once, after all widths: a listed finding may appear at 390 alone, and a comparison
    // made at 1280 would take its line for stale.
    expectOnlyKnownFindings(screenKey(screen), found);
}

// Names each test after its row instead of a running number, so a failure points at the screen.
INSTANTIATE_TEST_SUITE_P(LayoutCheck, EveryScreen, testing::ValuesIn(screens()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
