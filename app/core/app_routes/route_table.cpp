#include "core/app_routes/route_table.h"

#include "components/screen_placeholder.h"
#include "core/args/add_project_progress_args.h"
#include "core/args/claim_organization_args.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/create_task_args.h"
#include "core/args/export_barcodes_args.h"
#include "core/args/printers_management_args.h"
#include "core/args/project_args.h"
#include "core/args/stock_entry_args.h"
#include "core/args/task_args.h"
#include "core/models/printer.h"
#include "screens/flash_screen.h"
#include "screens/login_screen.h"

namespace oz::routes {

namespace {

// A route that takes no argument: whatever was pushed with it is ignored.
PageBuilder plain(std::function<std::unique_ptr<QWidget>()> make)
{
    // `make` is kept in the closure and called for each build, so every push gets a page of its
    // own.
    return [make = std::move(make)](const std::any &) { return make(); };
}

// A route that needs an argument record of exactly type `Args`.
template <typename Args>
PageBuilder with(std::function<std::unique_ptr<QWidget>(const Args &)> make)
{
    return [make = std::move(make)](const std::any &argument) -> std::unique_ptr<QWidget> {
        // The pointer form of any_cast gives null instead of throwing, both for an empty std::any
        // and for another type. Types must match exactly: ProjectArgs and CreateTaskArgs both hold
        // just a projectId, yet neither passes for the other.
        const Args *args = std::any_cast<Args>(&argument);
        // The record still belongs to the caller's std::any, so a page must copy what it wants to
        // keep beyond this call.
        return args ? make(*args) : nullptr;
    };
}

// Screens of subsystems still being built open this page under their own title.
std::unique_ptr<QWidget> placeholder(const char *title)
{
    // The theme is read when the page is built, not when the table is, so a page opened later gets
    // the theme current at that time. Titles are read as Latin-1; characters outside it would come
    // out garbled.
    return std::make_unique<ScreenPlaceholder>(QString::fromLatin1(title), ScreenTheme::current());
}

PageBuilder placeholderPage(const char *title)
{
    // Only the pointer is captured, so `title` must outlive the table; the string literals passed
    // below do.
    return plain([title] { return placeholder(title); });
}

// The record's content is not used, but its type is still required: "/printers" pushed without a
// PrintersManagementArgs builds nothing, even though the filter inside that record is optional.
template <typename Args>
PageBuilder placeholderPageWith(const char *title)
{
    return with<Args>([title](const Args &) { return placeholder(title); });
}

// Names are spelled out here while screens push by the constants of route_names.h, so a path has
// to be changed in both places. To replace a placeholder, use plain or with and keep the record
// type, or existing pushes stop building a page.
std::vector<RouteEntry> makeTable()
{
    return {
        {QStringLiteral("/"), plain([] { return std::make_unique<FlashScreen>(); })},
        {QStringLiteral("/claim-organization"), placeholderPageWith<ClaimOrganizationArgs>("Claim organization")},
        {QStringLiteral("/login"), plain([] { return std::make_unique<LoginScreen>(ScreenTheme::current()); })},
        {QStringLiteral("/create-organization"), placeholderPage("Create organization")},
        {QStringLiteral("/join-organization"), placeholderPage("Join organization")},
        {QStringLiteral("/create-join-organization"),
         placeholderPageWith<CreateJoinOrganizationArgs>("Create or join an organization")},
        {QStringLiteral("/create-join-organization-help"), placeholderPage("Organization help")},
        {QStringLiteral("/stock-in-entry"), placeholderPageWith<StockEntryArgs>("Stock in")},
        {QStringLiteral("/barcode/scan/in"), placeholderPage("Barcode scan: stock in")},
        {QStringLiteral("/barcode/export"), placeholderPageWith<ExportBarcodesArgs>("Export barcodes")},
        {QStringLiteral("/projects/add-progress"), placeholderPageWith<AddProjectProgressArgs>("Add project progress")},
        {QStringLiteral("/task"), placeholderPageWith<TaskArgs>("Task")},
        {QStringLiteral("/admin"), placeholderPage("Admin dashboard")},
        {QStringLiteral("/projects/add"), placeholderPage("Create a New Project")},
        {QStringLiteral("/projects/view"), placeholderPageWith<ProjectArgs>("Project")},
        {QStringLiteral("/invite-member"), placeholderPage("Invite member")},
        {QStringLiteral("/printers/add"), placeholderPage("Add printer")},
        {QStringLiteral("/admin/project-report"), placeholderPage("Project reports")},
        {QStringLiteral("/production"), placeholderPage("Production dashboard")},
        {QStringLiteral("/printers/details"), placeholderPageWith<Printer>("Printer")},
        {QStringLiteral("/print-schedule"), placeholderPage("Schedule print job")},
        {QStringLiteral("/print-schedule/stages"), placeholderPage("Schedule print job")},
        {QStringLiteral("/project/progress"), placeholderPageWith<ProjectArgs>("Project progress log")},
        {QStringLiteral("/projects/add-progress/view"), placeholderPageWith<AddProjectProgressArgs>("Progress log")},
        {QStringLiteral("/admin/production-report"), placeholderPage("Production reports")},
        {QStringLiteral("/materials"), placeholderPage("Materials and stock")},
        {QStringLiteral("/desktop/design-dashboard"), placeholderPage("Design dashboard")},
        {QStringLiteral("/desktop/design-task-details"), placeholderPageWith<TaskArgs>("Task details")},
        {QStringLiteral("/desktop/design-project-details"), placeholderPageWith<ProjectArgs>("Project details")},
        {QStringLiteral("/desktop/design-create-task"), placeholderPageWith<CreateTaskArgs>("Create task")},
        {QStringLiteral("/printers"), placeholderPageWith<PrintersManagementArgs>("Printers")},
        {QStringLiteral("/desktop/admin-dashboard"), placeholderPage("Admin desktop dashboard")},
        {QStringLiteral("/materials/desktop-list"), placeholderPage("Materials list")},
        {QStringLiteral("/delivery/dashboard"), placeholderPage("Delivery dashboard")},
        {QStringLiteral("/desktop/viewer"), placeholderPage("Viewer home")},
        {QStringLiteral("/mobile/viewer"), placeholderPage("Viewer home")},
        {QStringLiteral("/desktop/accounts/dashboard"), placeholderPage("Accounts dashboard")},
        {QStringLiteral("/desktop/production/manage"), placeholderPage("Printer management")},
    };
}

} // namespace

const std::vector<RouteEntry> &routeTable()
{
    // Filled once, on the first call; callers share this one list and must not expect changes to
    // it.
    static const std::vector<RouteEntry> table = makeTable();
    return table;
}

} // namespace oz::routes
