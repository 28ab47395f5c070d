#include "core/app_routes/route_reachability.h"

#include "core/args/add_project_progress_args.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"

namespace oz::routes {
namespace {

// The roles "/home" leads to a page of their own; every other role lands on the viewer.
const QStringList &homeRoles()
{
    static const QStringList roles = {QStringLiteral("admin"), QStringLiteral("design"), QStringLiteral("production"),
                                      QStringLiteral("production-head")};
    return roles;
}

Roles admin()
{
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

WayIn start(QString control)
{
    return {.place = Place::start, .roles = Roles::all(), .control = std::move(control)};
}

WayIn onPage(QString from, QString control, Roles roles)
{
    return {.place = Place::page, .roles = std::move(roles), .from = std::move(from), .control = std::move(control)};
}

WayIn goMenu(QString label, QString shortcut, Roles roles, Widths widths = Widths::any)
{
    return {.place = Place::menuBar, .roles = std::move(roles), .widths = widths, .control = std::move(label),
            .shortcut = std::move(shortcut)};
}

std::vector<Reach> makeReachability()
{
    const auto withProject = [](const QString &projectId) { return std::any(ProjectArgs{projectId}); };
    const auto addingProgress = [](const QString &projectId) {
        return std::any(AddProjectProgressArgs{.projectId = projectId, .progressLog = std::nullopt});
    };
    return {
        // Before and at sign-in: no role yet.
        {.route = kSplash, .ways = {start(QStringLiteral("the program opens on it"))}},
        {.route = kLogin, .ways = {start(QStringLiteral("the start without a session, and every sign-out"))}},
        {.route = kCreateJoinOrganization, .ways = {start(QStringLiteral("signing in without an organization"))}},
        {.route = kCreateOrganization,
         .ways = {onPage(kCreateJoinOrganization, QStringLiteral("Create organization"), Roles::all())}},
        {.route = kJoinOrganization, .ways = {onPage(kCreateJoinOrganization, QStringLiteral("Join organization"), Roles::all())}},
        {.route = kCreateJoinOrganizationHelp, .ways = {onPage(kCreateJoinOrganization, QStringLiteral("Help"), Roles::all())}},
        {.route = kClaimOrganization,
         .ways = {onPage(kCreateOrganization, QStringLiteral("creating with an address of a private domain"), Roles::all())}},

        // The homes.
        {.route = kDesktopAdminDashboard, .ways = {{.place = Place::home, .roles = shellRoles()}}},
        {.route = kMaterialsDesktopList,
         .ways = {{.place = Place::home, .roles = Roles::of({QStringLiteral("production"), QStringLiteral("production-head")})}}},
        {.route = kMobileViewer, .ways = {{.place = Place::home, .roles = Roles::others()}}},

        // The menu bar's "Go" menu, in the order it lists them.
        {.route = kDesktopAdminDashboard,
         .view = QStringLiteral("inbox"),
         .ways = {goMenu(QStringLiteral("Inbox"), QStringLiteral("Ctrl+Shift+I"), shellRoles(), Widths::desktop)}},
        {.route = kDesktopAdminDashboard,
         .view = QStringLiteral("planning"),
         .ways = {goMenu(QStringLiteral("Planning Chart"), QStringLiteral("Ctrl+Shift+L"), shellRoles(), Widths::desktop)}},
        {.route = kDesktopDesignProjectDetails,
         .ways = {goMenu(QStringLiteral("Project Details"), QStringLiteral("Ctrl+Shift+O"), shellRoles(), Widths::desktop)},
         .projectArgument = withProject},
        {.route = kProjectsAddProgress,
         .ways = {goMenu(QStringLiteral("Add Progress"), QStringLiteral("Ctrl+Shift+G"), shellRoles(), Widths::desktop)},
         .projectArgument = addingProgress},
        {.route = kAdmin, .ways = {goMenu(QStringLiteral("Admin Dashboard"), QStringLiteral("Ctrl+Shift+A"), admin())}},
        {.route = kProduction,
         .ways = {goMenu(QStringLiteral("Production Dashboard"), QStringLiteral("Ctrl+Shift+P"), productionRoles())}},
        {.route = kDesktopDesignDashboard,
         .ways = {goMenu(QStringLiteral("Design Board"), QStringLiteral("Ctrl+Shift+B"), shellRoles())}},
        {.route = kDeliveryDashboard,
         .ways = {goMenu(QStringLiteral("Delivery Dashboard"), QStringLiteral("Ctrl+Shift+D"),
                         Roles::of({QStringLiteral("admin"), QStringLiteral("delivery")}))}},
        {.route = kAdminProductionReport,
         .ways = {goMenu(QStringLiteral("Production Report"), QStringLiteral("Ctrl+Shift+R"), admin())}},
        {.route = kAdminProjectReport,
         .ways = {goMenu(QStringLiteral("Project Report"), QStringLiteral("Ctrl+Shift+J"), admin())}},

        // The shell's own controls.
        {.route = kAccounting,
         .ways = {{.place = Place::sidebar, .roles = admin(), .widths = Widths::desktop, .from = kDesktopAdminDashboard,
                   .control = QStringLiteral("Accounts")}}},
        {.route = kDesktopDesignCreateTask,
         .ways = {onPage(kDesktopDesignProjectDetails, QStringLiteral("Add Task"), shellRoles()),
                  {.place = Place::page, .roles = shellRoles(), .widths = Widths::phone, .from = kDesktopAdminDashboard,
                   .control = QStringLiteral("New task")}}},

        // Pages opened from the pages above.
        {.route = kInviteMember, .ways = {onPage(kAdmin, QStringLiteral("Manage Invites"), admin())}},
        {.route = kPrintScheduleStages,
         .ways = {onPage(kAdmin, QStringLiteral("Schedule Print"), admin()),
                  onPage(kProduction, QStringLiteral("Schedule"), productionRoles())}},
        {.route = kProjectsAdd,
         .ways = {onPage(kAdmin, QStringLiteral("New Project"), admin())}},
        {.route = kProjectsView, .ways = {onPage(kAdmin, QStringLiteral("a project of the projects section"), admin())}},
        {.route = kProjectProgress, .ways = {onPage(kProjectsView, QStringLiteral("the overall progress card"), admin())}},
        {.route = kProjectsAddProgressView, .ways = {onPage(kProjectProgress, QStringLiteral("a stage of the timeline"), admin())}},
        {.route = kPrintSchedule, .ways = {onPage(kProjectProgress, QStringLiteral("the jobs tab's schedule"), admin())}},
        {.route = kPrinters,
         .ways = {onPage(kAdmin, QStringLiteral("the printer fleet"), admin()),
                  onPage(kProduction, QStringLiteral("the printer fleet"), productionRoles())}},
        {.route = kPrintersAdd,
         .ways = {onPage(kPrinters, QStringLiteral("Add printer"), productionRoles()),
                  onPage(kAdmin, QStringLiteral("Add Printer"), admin())}},
        {.route = kPrintersDetails, .ways = {onPage(kProduction, QStringLiteral("a printer card"), productionRoles())}},
        {.route = kTask,
         .ways = {onPage(kPrintScheduleStages, QStringLiteral("a job"), productionRoles()),
                  onPage(kPrintersDetails, QStringLiteral("the current job"), productionRoles())}},
        {.route = kMaterials, .ways = {onPage(kProduction, QStringLiteral("the materials figure"), productionRoles())}},
        {.route = kStockInEntry, .ways = {onPage(kMaterials, QStringLiteral("Stock in"), productionRoles())}},
        {.route = kBarcodeExport,
         .ways = {onPage(kMaterialsDesktopList, QStringLiteral("Export barcodes"),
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

bool Roles::contains(const QString &role) const
{
    const QString lower = role.toLower();
    return anyone || named.contains(lower) || (everyOther && !homeRoles().contains(lower));
}

bool fitsWidth(Widths widths, bool narrow)
{
    return widths == Widths::any || (widths == Widths::phone) == narrow;
}

const std::vector<Reach> &routeReachability()
{
    static const std::vector<Reach> rows = makeReachability();
    return rows;
}

std::vector<GoEntry> goEntries(const QString &role, bool narrow)
{
    std::vector<GoEntry> entries;
    for (const Reach &row : routeReachability())
        for (const WayIn &way : row.ways)
            if (way.place == Place::menuBar && way.roles.contains(role) && fitsWidth(way.widths, narrow))
                entries.push_back({.row = &row, .label = way.control, .shortcut = way.shortcut});
    return entries;
}

} // namespace oz::routes
