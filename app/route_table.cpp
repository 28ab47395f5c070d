/*
 * Pairs each route constant with a builder that turns a tk::Ref and an untyped argument into a new
 * page. Builders come from plain, which drops the argument, or from with, which unpacks it as one
 * exact type and yields null when that fails; kProjectsAdd has a lambda of its own because its
 * argument is optional. makeTable lists the pairs, and routeTable runs it on the first call and
 * hands out the same table from then on. No page exists until its builder is called, and the
 * caller then owns the result.
 */
#include "core/app_routes/route_table.h"

#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/accounting_scan_inbox.h"
#include "core/app_routes/app_routes.h"
#include "core/args/accounting_module_args.h"
#include "core/args/add_project_args.h"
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
#include "screens/accounts/accounts_dashboard_screen.h"
#include "screens/admin/admin_dashboard_screen.h"
#include "screens/delivery_dashboard/delivery_dashboard_screen.h"
#include "screens/design_dashboard/design_dashboard_screen.h"
#include "screens/materials/barcode_export_screen.h"
#include "screens/materials/barcode_scan_screen.h"
#include "screens/materials/desktop_material_list_screen.h"
#include "screens/materials/materials_stock_screen.h"
#include "screens/materials/stock_entry_screen.h"
#include "screens/onboarding/claim_organization_screen.h"
#include "screens/onboarding/create_join_organization_help_screen.h"
#include "screens/onboarding/create_join_organization_screen.h"
#include "screens/onboarding/create_organization_screen.h"
#include "screens/onboarding/join_organization_screen.h"
#include "screens/people/invite_member_screen.h"
#include "screens/printers/add_printer_screen.h"
#include "screens/printers/desktop_printer_management_screen.h"
#include "screens/printers/printer_screen.h"
#include "screens/printers/printers_management_screen.h"
#include "screens/printers/schedule_print_job_screen.h"
#include "screens/production_dashboard/production_dashboard_screen.h"
#include "screens/projects/add_project_progress_screen.h"
#include "screens/projects/add_project_screen.h"
#include "screens/projects/progress_log_screen.h"
#include "screens/projects/project_details_screen.h"
#include "screens/projects/project_progress_log_screen.h"
#include "screens/projects/project_screen.h"
#include "screens/reports/production_reports_screen.h"
#include "screens/reports/project_reports_screen.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/sign_in/flash_screen.h"
#include "screens/sign_in/login_screen.h"
#include "screens/task_panel/start_print_job.h"
#include "screens/design_task_page/task_details_screen.h"
#include "screens/task_page/task_screen.h"
#include "screens/tasks/create_task/design_create_task_screen.h"
#include "screens/viewer/desktop_viewer_home_screen.h"
#include "screens/viewer/viewer_home_screen.h"

#include <toolkit/navigation/navigator.h>

#include <QPointer>

namespace oz::routes {

namespace {

// A route that takes no argument: whatever was pushed with it is ignored.
PageBuilder plain(std::function<std::unique_ptr<QWidget>(tk::Ref)> make)
{
    // The page maker is moved into the builder once and after that only called, so one entry can
    // build its page any number of times. The Ref comes by value and is moved on to the page.
    return [make = std::move(make)](tk::Ref ref, const std::any &) { return make(std::move(ref)); };
}

// A route that needs an argument record of exactly type `Args`.
template <typename Args>
PageBuilder with(std::function<std::unique_ptr<QWidget>(tk::Ref, const Args &)> make)
{
    // Args must be named at the call, because it cannot be deduced from a lambda. The
    // std::function parameter also converts a unique_ptr to a concrete screen into the
    // unique_ptr<QWidget> that a builder returns.
    return [make = std::move(make)](tk::Ref ref, const std::any &argument) -> std::unique_ptr<QWidget> {
        // The pointer form of any_cast returns null instead of throwing, both for an empty
        // argument and for one of another type, even a convertible one. A TaskArgs pushed to
        // kProjectsView, which expects ProjectArgs, therefore gives no page.
        const Args *args = std::any_cast<Args>(&argument);
        // Null means that no page could be made, so the caller of a builder has to test for it.
        // The Ref is moved only on the branch that builds.
        return args ? make(std::move(ref), *args) : nullptr;
    };
}

// While the desktop is open, bills scanned on the administrator's phone are offered on it: an
// inbox of no size of its own listens once the dashboard knows the books' session (it may know
// it already).
void listenForPhoneScans(AdminDesktopDashboardScreen &dashboard)
{
    // The inbox starts with the session the dashboard holds at this moment, and the connection
    // below brings one that arrives later. Both halves are needed, since either order can happen.
    auto *inbox = new accounting::AccountingScanInbox(dashboard.accountingSession(), new QWidget, &dashboard);
    inbox->resize(0, 0);
    // The inbox is the connection's context object, so the lambda no longer runs once the inbox is
    // destroyed. The dashboard pointer is used only while the dashboard itself is emitting, and
    // the session is read at that time, not captured now.
    QObject::connect(&dashboard, &AdminDesktopDashboardScreen::accountingSessionReady, inbox,
                     [inbox, shown = &dashboard] { inbox->setSession(shown->accountingSession()); });
}

// Used for both kPrintSchedule and kPrintScheduleStages, so a change here alters the two routes
// together.
PageBuilder printSchedulePage()
{
    return plain([](tk::Ref ref) {
        // The opener keeps its own copy of the Ref. It has to be made before the return statement
        // moves ref into the screen; in the other order it would copy a Ref already moved from.
        StartPrintJobOpener openPanel = [ref](QWidget *context, StartPrintAction start, TaskRow task) {
            return showStartPrintJob(ref, context, std::move(start), std::move(task));
        };
        return std::make_unique<SchedulePrintJobScreen>(std::move(ref), std::move(openPanel), ScreenTheme::current());
    });
}

// ScreenTheme::current() is called inside the lambdas, so a page takes the theme in force when it
// is built. Reading it once out here would freeze the theme of the first use of the table.
std::vector<RouteEntry> makeTable()
{
    // The entries are copied from the initializer list into the vector, so whatever a builder
    // captures has to be copyable.
    return {
        {kSplash, plain([](tk::Ref ref) { return std::make_unique<FlashScreen>(std::move(ref)); })},
        // The onboarding after the choice keeps its light look whatever the theme.
        {kClaimOrganization, with<ClaimOrganizationArgs>([](tk::Ref ref, const ClaimOrganizationArgs &args) {
             return std::make_unique<ClaimOrganizationScreen>(std::move(ref), args);
         })},
        {kLogin, plain([](tk::Ref ref) { return std::make_unique<LoginScreen>(std::move(ref), ScreenTheme::current()); })},
        {kCreateOrganization, plain([](tk::Ref ref) { return std::make_unique<CreateOrganizationScreen>(std::move(ref)); })},
        {kJoinOrganization, plain([](tk::Ref ref) { return std::make_unique<JoinOrganizationScreen>(std::move(ref)); })},
        {kCreateJoinOrganization, with<CreateJoinOrganizationArgs>([](tk::Ref ref, const CreateJoinOrganizationArgs &args) {
             return std::make_unique<CreateJoinOrganizationScreen>(std::move(ref), args, ScreenTheme::current());
         })},
        {kCreateJoinOrganizationHelp,
         plain([](tk::Ref) { return std::make_unique<CreateJoinOrganizationHelpScreen>(ScreenTheme::current()); })},
        // The route always opens the manual stock-in, whatever its arguments carry.
        {kStockInEntry, with<StockEntryArgs>([](tk::Ref ref, const StockEntryArgs &) -> std::unique_ptr<QWidget> {
             // The record is unused but still required: pushed bare or with another type, the
             // route gives null like every other entry made by with.
             return StockEntryScreen::stockin(std::move(ref), std::nullopt, ScreenTheme::current());
         })},
        {kBarcodeScanIn, plain([](tk::Ref ref) { return std::make_unique<BarcodeScanScreen>(std::move(ref), true, ScreenTheme::current()); })},
        {kBarcodeExport, with<ExportBarcodesArgs>([](tk::Ref, const ExportBarcodesArgs &args) {
             // The page works from the barcodes alone and gets no Ref, which is why that parameter
             // has no name.
             return std::make_unique<ExportBarcodesScreen>(args.barcodes, ScreenTheme::current());
         })},
        {kProjectsAddProgress, with<AddProjectProgressArgs>([](tk::Ref ref, const AddProjectProgressArgs &args) {
             // Shares its record type with kProjectsAddProgressView but reads only projectId; a
             // progressLog in the record makes no difference here.
             return std::make_unique<AddProjectProgressScreen>(std::move(ref), args.projectId);
         })},
        {kTask, with<TaskArgs>([](tk::Ref ref, const TaskArgs &args) {
             return std::make_unique<TaskScreen>(std::move(ref), args.taskId, ScreenTheme::current());
         })},
        {kAdmin, plain([](tk::Ref ref) { return std::make_unique<AdminDashboardScreen>(std::move(ref), ScreenTheme::current()); })},
        // Pushed bare, or with what the dashboard's new-project sheet had typed.
        {kProjectsAdd, [](tk::Ref ref, const std::any &argument) -> std::unique_ptr<QWidget> {
             // The page is made before the argument is looked at, because a bare push is valid
             // here. with<AddProjectArgs> would answer it with null.
             auto page = std::make_unique<AddProjectScreen>(std::move(ref), ScreenTheme::current());
             // An empty argument and one of another type both give null, and the form then stays
             // as constructed.
             if (const auto *entries = std::any_cast<AddProjectArgs>(&argument))
                 page->prefill(*entries);
             return page;
         }},
        {kProjectsView, with<ProjectArgs>([](tk::Ref ref, const ProjectArgs &args) {
             return std::make_unique<ProjectScreen>(std::move(ref), args.projectId, ScreenTheme::current());
         })},
        {kInviteMember, plain([](tk::Ref ref) { return std::make_unique<people::InviteMemberScreen>(std::move(ref)); })},
        {kPrintersAdd, plain([](tk::Ref ref) { return std::make_unique<AddPrinterScreen>(std::move(ref), ScreenTheme::current()); })},
        {kAdminProjectReport, plain([](tk::Ref ref) { return std::make_unique<ProjectReportsScreen>(std::move(ref), ScreenTheme::current()); })},
        {kProduction, plain([](tk::Ref ref) {
             return std::make_unique<ProductionDashboardScreen>(std::move(ref), ScreenTheme::current());
         })},
        {kPrintersDetails, with<Printer>([](tk::Ref ref, const Printer &printer) {
             // The argument is the Printer model itself, not a record with an id, so the page is
             // given the printer as it was when the route was pushed.
             return std::make_unique<PrinterScreen>(std::move(ref), printer, ScreenTheme::current());
         })},
        {kPrintSchedule, printSchedulePage()},
        {kPrintScheduleStages, printSchedulePage()},
        {kProjectProgress, with<ProjectArgs>([](tk::Ref ref, const ProjectArgs &args) {
             return std::make_unique<ProjectProgressLogScreen>(std::move(ref), args.projectId);
         })},
        // The stage's page needs the log it shows: without one no page is built.
        {kProjectsAddProgressView, with<AddProjectProgressArgs>([](tk::Ref ref, const AddProjectProgressArgs &args) -> std::unique_ptr<QWidget> {
             // The log is optional in the record and is dereferenced below, so this test comes on
             // top of the type check made by with. The lambda's explicit return type lets nullptr
             // and the page be results of the same lambda.
             if (!args.progressLog)
                 return nullptr;
             return std::make_unique<ProgressLogScreen>(std::move(ref), *args.progressLog);
         })},
        {kAdminProductionReport, plain([](tk::Ref ref) { return std::make_unique<ProductionReportsScreen>(std::move(ref), ScreenTheme::current()); })},
        {kMaterials, plain([](tk::Ref ref) { return std::make_unique<MaterialsStockScreen>(std::move(ref), ScreenTheme::current()); })},
        {kDesktopDesignDashboard, plain([](tk::Ref ref) { return std::make_unique<DesignDashboardScreen>(std::move(ref), ScreenTheme::current()); })},
        {kDesktopDesignTaskDetails, with<TaskArgs>([](tk::Ref ref, const TaskArgs &args) {
             return std::make_unique<TaskDetailsScreen>(std::move(ref), args.taskId, ScreenTheme::current());
         })},
        {kDesktopDesignProjectDetails, with<ProjectArgs>([](tk::Ref ref, const ProjectArgs &args) {
             return std::make_unique<ProjectDetailsScreen>(std::move(ref), args.projectId);
         })},
        // Done (cancelled or created) goes back: the form never removes itself.
        {kDesktopDesignCreateTask, with<CreateTaskArgs>([](tk::Ref ref, const CreateTaskArgs &args) {
             // The closing callback goes into the constructor, before the page has an address, so
             // it shares this holder, which is empty now and filled below. QPointer does not own
             // the page and turns null when the page is destroyed, so a late call does nothing.
             auto shown = std::make_shared<QPointer<QWidget>>();
             auto page = std::make_unique<DesignCreateTaskScreen>(
                 std::move(ref), args.projectId,
                 [shown] {
                     // The navigator is looked up when the form is done, not while the page is
                     // being built and stands on no navigator yet. If the page is gone or no
                     // navigator is found, nothing is popped.
                     if (tk::Navigator *navigator = *shown ? tk::Navigator::of(*shown) : nullptr)
                         navigator->popIfTop(*shown);
                 },
                 ScreenTheme::current());
             *shown = page.get();
             // Returning moves the ownership and not the widget, so the address kept in the holder
             // stays right.
             return page;
         })},
        {kPrinters, with<PrintersManagementArgs>([](tk::Ref ref, const PrintersManagementArgs &args) {
             return std::make_unique<PrintersManagementScreen>(std::move(ref), args.initialFilter, ScreenTheme::current());
         })},
        {kDesktopAdminDashboard, plain([](tk::Ref ref) {
             auto dashboard = std::make_unique<AdminDesktopDashboardScreen>(std::move(ref), ScreenTheme::current());
             // This happens while the concrete type is still known: once returned, the page is
             // only a QWidget to the caller, and the session and its signal are out of reach.
             listenForPhoneScans(*dashboard);
             return dashboard;
         })},
        {kMaterialsDesktopList, plain([](tk::Ref ref) {
             return std::make_unique<DesktopMaterialListScreen>(std::move(ref), ScreenTheme::current());
         })},
        {kDeliveryDashboard, plain([](tk::Ref ref) {
             return std::make_unique<DeliveryDashboardScreen>(std::move(ref), ScreenTheme::current());
         })},
        {kDesktopViewer, plain([](tk::Ref ref) { return std::make_unique<ViewerHomeScreen>(std::move(ref), ScreenTheme::current()); })},
        {kMobileViewer, plain([](tk::Ref ref) {
             return std::make_unique<DesktopViewerHomeScreen>(std::move(ref), ScreenTheme::current());
         })},
        {kDesktopAccountsDashboard, plain([](tk::Ref ref) {
             return std::make_unique<AccountsDashboardScreen>(std::move(ref), ScreenTheme::current());
         })},
        {kDesktopProductionManage, plain([](tk::Ref ref) {
             return std::make_unique<DesktopPrinterManagementScreen>(std::move(ref), ScreenTheme::current());
         })},
        // The module keeps a provider container of its own: the session's Ref is not its.
        {kAccounting, with<AccountingModuleArgs>([](tk::Ref, const AccountingModuleArgs &args) {
             // The session comes only from the argument, so this route cannot open without an
             // AccountingModuleArgs.
             return std::make_unique<accounting::AccountingModule>(args.session);
         })},
    };
}

} // namespace

const std::vector<RouteEntry> &routeTable()
{
    // Made once, even if several threads make the first call together. The vector is const and
    // never rebuilt, so references to its entries hold while the program runs.
    static const std::vector<RouteEntry> table = makeTable();
    return table;
}

} // namespace oz::routes
