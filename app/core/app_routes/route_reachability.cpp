/*
 * Keeps the table of ways in as plain data and answers from it what the "Go" menu offers. Small
 * helpers fill in the place, roles and widths of each kind of way, makeReachability lists the rows
 * with them, and routeReachability builds that list once and hands out the same rows from then on.
 * goEntries walks the rows in order and tests each menu bar way with Roles::contains and
 * fitsWidth, so editing a row is enough to change the menu. The entries it returns point into the
 * kept list, which is why the list is const and never rebuilt.
 */
#include "core/app_routes/route_reachability.h"

#include "core/args/add_project_progress_args.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"

namespace oz::routes {
namespace {

// The roles "/home" leads to a page of their own; every other role lands on the viewer.
const QStringList &homeRoles()
{
    // In lower case, because Roles::contains lowers the role before it looks here. The list must
    // name the same roles as the Place::home rows below: a role with a home row but absent here
    // would also match Roles::others() and so seem to have the viewer as a second home.
    static const QStringList roles = {QStringLiteral("admin"), QStringLiteral("design"), QStringLiteral("production"),
                                      QStringLiteral("production-head")};
    return roles;
}

Roles administrators()
{
    // Names given to Roles::of must be lower case: contains lowers the role it is asked about, not
    // the names it compares with.
    return Roles::of({QStringLiteral("admin")});
}

// The desktop shell's roles.
Roles shellRoles()
{
    return Roles::of({QStringLiteral("admin"), QStringLiteral("design")});
}

// The roles of the production floor, with the administrator.
Roles productionRoles()
{
    return Roles::of({QStringLiteral("admin"), QStringLiteral("production-head"), QStringLiteral("production")});
}

WayIn atStart(QString control)
{
    // Roles::all() accepts any role string, the empty one too, which suits a moment when nobody
    // may be signed in. `from` stays empty, since no page leads here.
    return {.place = Place::start, .roles = Roles::all(), .control = std::move(control)};
}

// The way holds at any width, because `widths` keeps its default; a way limited to one layout is
// written out in the table, as the phone's "New task" is. The roles are stored as given and not
// compared with those that reach `from`, so a chain such as "/admin", "/projects/view",
// "/project/progress" has to be kept consistent by hand.
WayIn onPageOf(QString from, QString control, Roles roles)
{
    return {.place = Place::page, .roles = std::move(roles), .from = std::move(from), .control = std::move(control)};
}

// Sets the place that goEntries selects on; `control` doubles as the entry's label. An entry is
// offered at both widths unless Widths::desktop or Widths::phone is passed.
WayIn inGoMenu(QString label, QString shortcut, Roles roles, Widths widths = Widths::any)
{
    return {.place = Place::menuBar, .roles = std::move(roles), .widths = widths, .control = std::move(label),
            .shortcut = std::move(shortcut)};
}

// A row either lists its ways or fills `unreachedBecause`. A route can have several rows:
// "/desktop/admin-dashboard" has one as a home and one each for its views "inbox" and "planning",
// so a search for one row must compare `view` as well as `route`. Moving a menu bar row moves its
// menu entry.
std::vector<Reach> makeReachability()
{
    // The std::any must hold exactly the record type the route table asks for. It is unpacked by
    // exact type, so a bare QString with the same id would build no page.
    const auto withProject = [](const QString &projectId) { return std::any(ProjectArgs{projectId}); };
    const auto addingProgress = [](const QString &projectId) {
        // No log is given, because the menu opens the page to add progress, not to view an entry.
        return std::any(AddProjectProgressArgs{.projectId = projectId, .progressLog = std::nullopt});
    };
    // Designated initializers must follow the order in which Reach and WayIn declare their fields.
    // Fields left out keep their defaults: an empty view, no projectArgument, Widths::any.
    return {
        // Before and at sign-in: no role yet.
        {.route = kSplash, .ways = {atStart(QStringLiteral("the program opens on it"))}},
        {.route = kLogin, .ways = {atStart(QStringLiteral("the start without a session, and every sign-out"))}},
        {.route = kCreateJoinOrganization, .ways = {atStart(QStringLiteral("signing in without an organization"))}},
        {.route = kCreateOrganization,
         .ways = {onPageOf(kCreateJoinOrganization, QStringLiteral("Create organization"), Roles::all())}},
        {.route = kJoinOrganization, .ways = {onPageOf(kCreateJoinOrganization, QStringLiteral("Join organization"), Roles::all())}},
        {.route = kCreateJoinOrganizationHelp, .ways = {onPageOf(kCreateJoinOrganization, QStringLiteral("Help"), Roles::all())}},
        {.route = kClaimOrganization,
         .ways = {onPageOf(kCreateOrganization, QStringLiteral("creating with an address of a private domain"), Roles::all())}},

        // The homes.
        {.route = kDesktopAdminDashboard, .ways = {{.place = Place::home, .roles = shellRoles()}}},
        {.route = kMaterialsDesktopList,
         .ways = {{.place = Place::home, .roles = Roles::of({QStringLiteral("production"), QStringLiteral("production-head")})}}},
        {.route = kMobileViewer, .ways = {{.place = Place::home, .roles = Roles::others()}}},

        // The menu bar's "Go" menu, in the order it lists them.
        {.route = kDesktopAdminDashboard,
         .view = QStringLiteral("inbox"),
         .ways = {inGoMenu(QStringLiteral("Inbox"), QStringLiteral("Ctrl+Shift+I"), shellRoles(), Widths::desktop)}},
        {.route = kDesktopAdminDashboard,
         .view = QStringLiteral("planning"),
         .ways = {inGoMenu(QStringLiteral("Planning Chart"), QStringLiteral("Ctrl+Shift+L"), shellRoles(), Widths::desktop)}},
        {.route = kDesktopDesignProjectDetails,
         .ways = {inGoMenu(QStringLiteral("Project Details"), QStringLiteral("Ctrl+Shift+O"), shellRoles(), Widths::desktop)},
         .projectArgument = withProject},
        {.route = kProjectsAddProgress,
         .ways = {inGoMenu(QStringLiteral("Add Progress"), QStringLiteral("Ctrl+Shift+G"), shellRoles(), Widths::desktop)},
         .projectArgument = addingProgress},
        {.route = kAdmin, .ways = {inGoMenu(QStringLiteral("Admin Dashboard"), QStringLiteral("Ctrl+Shift+A"), administrators())}},
        {.route = kProduction,
         .ways = {inGoMenu(QStringLiteral("Production Dashboard"), QStringLiteral("Ctrl+Shift+P"), productionRoles())}},
        {.route = kDesktopDesignDashboard,
         .ways = {inGoMenu(QStringLiteral("Design Board"), QStringLiteral("Ctrl+Shift+B"), shellRoles())}},
        {.route = kDeliveryDashboard,
         .ways = {inGoMenu(QStringLiteral("Delivery Dashboard"), QStringLiteral("Ctrl+Shift+D"),
                         Roles::of({QStringLiteral("admin"), QStringLiteral("delivery")}))}},
        {.route = kAdminProductionReport,
         .ways = {inGoMenu(QStringLiteral("Production Report"), QStringLiteral("Ctrl+Shift+R"), administrators())}},
        {.route = kAdminProjectReport,
         .ways = {inGoMenu(QStringLiteral("Project Report"), QStringLiteral("Ctrl+Shift+J"), administrators())}},

        // The shell's own controls.
        {.route = kAccounting,
         .ways = {{.place = Place::sidebar, .roles = administrators(), .widths = Widths::desktop, .from = kDesktopAdminDashboard,
                   .control = QStringLiteral("Accounts")}}},
        {.route = kDesktopDesignCreateTask,
         .ways = {onPageOf(kDesktopDesignProjectDetails, QStringLiteral("Add Task"), shellRoles()),
                  {.place = Place::page, .roles = shellRoles(), .widths = Widths::phone, .from = kDesktopAdminDashboard,
                   .control = QStringLiteral("New task")}}},

        // Pages opened from the pages above.
        {.route = kInviteMember, .ways = {onPageOf(kAdmin, QStringLiteral("Manage Invites"), administrators())}},
        {.route = kPrintScheduleStages,
         .ways = {onPageOf(kAdmin, QStringLiteral("Schedule Print"), administrators()),
                  onPageOf(kProduction, QStringLiteral("Schedule"), productionRoles())}},
        {.route = kProjectsAdd,
         .ways = {onPageOf(kAdmin, QStringLiteral("New Project"), administrators())}},
        {.route = kProjectsView, .ways = {onPageOf(kAdmin, QStringLiteral("a project of the projects section"), administrators())}},
        {.route = kProjectProgress, .ways = {onPageOf(kProjectsView, QStringLiteral("the overall progress card"), administrators())}},
        {.route = kProjectsAddProgressView, .ways = {onPageOf(kProjectProgress, QStringLiteral("a stage of the timeline"), administrators())}},
        {.route = kPrintSchedule, .ways = {onPageOf(kProjectProgress, QStringLiteral("the jobs tab's schedule"), administrators())}},
        {.route = kPrinters,
         .ways = {onPageOf(kAdmin, QStringLiteral("the printer fleet"), administrators()),
                  onPageOf(kProduction, QStringLiteral("the printer fleet"), productionRoles())}},
        {.route = kPrintersAdd,
         .ways = {onPageOf(kPrinters, QStringLiteral("Add printer"), productionRoles()),
                  onPageOf(kAdmin, QStringLiteral("Add Printer"), administrators())}},
        {.route = kPrintersDetails, .ways = {onPageOf(kProduction, QStringLiteral("a printer card"), productionRoles())}},
        {.route = kTask,
         .ways = {onPageOf(kPrintScheduleStages, QStringLiteral("a job"), productionRoles()),
                  onPageOf(kPrintersDetails, QStringLiteral("the current job"), productionRoles())}},
        {.route = kMaterials, .ways = {onPageOf(kProduction, QStringLiteral("the materials figure"), productionRoles())}},
        {.route = kStockInEntry, .ways = {onPageOf(kMaterials, QStringLiteral("Stock in"), productionRoles())}},
        {.route = kBarcodeExport,
         .ways = {onPageOf(kMaterialsDesktopList, QStringLiteral("Export barcodes"),
                         Roles::of({QStringLiteral("production"), QStringLiteral("production-head")}))}},

        // Built for their names, opened by nothing.
        {.route = kDesktopViewer,
         .unreachedBecause = QStringLiteral("the viewer's other form: every role without a home of its own lands on "
                                            "\"/mobile/viewer\"")},
        {.route = kDesktopAccountsDashboard,
         .unreachedBecause = QStringLiteral("the accounts figures are the shell overview's accounts section; no control "
                                            "opens the page")},
        {.route = kDesktopProductionManage,
         .unreachedBecause = QStringLiteral("the same screen is the shell's printers view (sidebar \"Printers\")")},
        {.route = kBarcodeScanIn,
         .unreachedBecause = QStringLiteral("the stock pages scan through their own forms; no control opens the page")},
        {.route = kDesktopDesignTaskDetails,
         .unreachedBecause = QStringLiteral("a task opens in the shell's task panel or on \"/task\"; no control opens "
                                            "this page")},
    };
}

} // namespace

// True when any one of the three rules accepts the role; a default-made Roles accepts none.
bool Roles::contains(const QString &role) const
{
    const QString lower = role.toLower();
    // For Roles::others(), "Delivery" becomes "delivery", which is not a home role, so it is
    // accepted; "Admin" becomes "admin" and is refused. An empty role is accepted too, as it is no
    // home role either.
    return anyone || named.contains(lower) || (everyOther && !homeRoles().contains(lower));
}

bool fitsWidth(Widths widths, bool narrow)
{
    // Past Widths::any only desktop and phone remain, so one comparison settles both: phone with
    // narrow gives true == true, desktop with narrow gives false == true, and desktop in a wide
    // window gives false == false, which fits.
    return widths == Widths::any || (widths == Widths::phone) == narrow;
}

const std::vector<Reach> &routeReachability()
{
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid
    // for every GoEntry.
    static const std::vector<Reach> rows = makeReachability();
    return rows;
}

// The result is empty for a role no menu bar row names, such as "member". "design" gets five
// entries in a wide window, from Inbox to Add Progress and then Design Board, but only Design
// Board in a narrow one, since the other four are Widths::desktop.
std::vector<GoEntry> goEntries(const QString &role, bool narrow)
{
    std::vector<GoEntry> entries;
    // The row must be bound by reference: its address goes into the entry, and a copy would be
    // gone after the loop step. Each matching way adds an entry, so a row with two menu bar ways
    // would appear twice.
    for (const Reach &row : routeReachability())
        for (const WayIn &way : row.ways)
            if (way.place == Place::menuBar && way.roles.contains(role) && fitsWidth(way.widths, narrow))
                entries.push_back({.row = &row, .label = way.control, .shortcut = way.shortcut});
    return entries;
}

} // namespace oz::routes
