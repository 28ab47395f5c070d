/*
 * Gives each route name one shared QString constant, so that the code pushing a route and the code
 * describing it use the same text. The constants are inline, so including this header in many
 * sources still yields a single object for each. A name finds its page only if it equals the route
 * table's spelling exactly, including case. The names carry no hint of the argument a route needs;
 * that is fixed by the record type in its table entry.
 */
#pragma once
// The names of the application's routes, beside the table that builds their pages: screens
// push and test by these constants, never by a spelled-out path.
//
//   AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
#include <QString>

namespace oz::routes {

// Stands for the signed-in user's home; resolved by role before a page is built.
inline const QString kHome = QStringLiteral("/home");

// Routes with a page.
inline const QString kSplash = QStringLiteral("/");
inline const QString kClaimOrganization = QStringLiteral("/claim-organization");
// Takes no argument, so it can be pushed from anywhere, as a sign-out does.
inline const QString kLogin = QStringLiteral("/login");
inline const QString kCreateOrganization = QStringLiteral("/create-organization");
inline const QString kJoinOrganization = QStringLiteral("/join-organization");
inline const QString kCreateJoinOrganization = QStringLiteral("/create-join-organization");
inline const QString kCreateJoinOrganizationHelp = QStringLiteral("/create-join-organization-help");
inline const QString kStockInEntry = QStringLiteral("/stock-in-entry");
inline const QString kBarcodeScanIn = QStringLiteral("/barcode/scan/in");
inline const QString kBarcodeExport = QStringLiteral("/barcode/export");
// Shares its record type with kProjectsAddProgressView; the log inside the record is what the
// viewing page needs in addition.
inline const QString kProjectsAddProgress = QStringLiteral("/projects/add-progress");
inline const QString kTask = QStringLiteral("/task");
inline const QString kAdmin = QStringLiteral("/admin");
inline const QString kProjectsAdd = QStringLiteral("/projects/add");
inline const QString kProjectsView = QStringLiteral("/projects/view");
inline const QString kInviteMember = QStringLiteral("/invite-member");
inline const QString kPrintersAdd = QStringLiteral("/printers/add");
inline const QString kAdminProjectReport = QStringLiteral("/admin/project-report");
inline const QString kProduction = QStringLiteral("/production");
// The argument is the Printer model itself, not a separate record type.
inline const QString kPrintersDetails = QStringLiteral("/printers/details");
// Opened from a project's progress page, whereas kPrintScheduleStages is opened from the admin and
// production dashboards.
inline const QString kPrintSchedule = QStringLiteral("/print-schedule");
inline const QString kPrintScheduleStages = QStringLiteral("/print-schedule/stages");
// Begins with "/project", not "/projects" as its neighbours do; the route table has the same
// spelling, so change both or neither.
inline const QString kProjectProgress = QStringLiteral("/project/progress");
inline const QString kProjectsAddProgressView = QStringLiteral("/projects/add-progress/view");
inline const QString kAdminProductionReport = QStringLiteral("/admin/production-report");
inline const QString kMaterials = QStringLiteral("/materials");
inline const QString kDesktopDesignDashboard = QStringLiteral("/desktop/design-dashboard");
inline const QString kDesktopDesignTaskDetails = QStringLiteral("/desktop/design-task-details");
inline const QString kDesktopDesignProjectDetails = QStringLiteral("/desktop/design-project-details");
inline const QString kDesktopDesignCreateTask = QStringLiteral("/desktop/design-create-task");
// Needs its record even when all printers are to be shown; the filter inside is then left empty.
inline const QString kPrinters = QStringLiteral("/printers");
// The reachability table makes this the home of "admin" and "design".
inline const QString kDesktopAdminDashboard = QStringLiteral("/desktop/admin-dashboard");
// The home of "production" and "production-head" in the reachability table.
inline const QString kMaterialsDesktopList = QStringLiteral("/materials/desktop-list");
inline const QString kDeliveryDashboard = QStringLiteral("/delivery/dashboard");
inline const QString kDesktopViewer = QStringLiteral("/desktop/viewer");
// Home of every role without a rule of its own, which includes roles the server adds later.
inline const QString kMobileViewer = QStringLiteral("/mobile/viewer");
inline const QString kDesktopAccountsDashboard = QStringLiteral("/desktop/accounts/dashboard");
inline const QString kDesktopProductionManage = QStringLiteral("/desktop/production/manage");
inline const QString kAccounting = QStringLiteral("/accounting");

// Names the table knows and builds no page for.
inline const QString kMaterialsPreview = QStringLiteral("/materials/preview");
inline const QString kMaterialsTransactions = QStringLiteral("/materials/transactions");
inline const QString kMaterialsDesktopDetails = QStringLiteral("/materials/desktop-details");
// Unlike kStockInEntry, this has no entry in routeTable.
inline const QString kStockOutEntry = QStringLiteral("/stock-out-entry");
inline const QString kStockCheckout = QStringLiteral("/stock-checkout");
// Has no entry in routeTable either, though its counterpart kBarcodeScanIn does.
inline const QString kBarcodeScanOut = QStringLiteral("/barcode/scan/out");
inline const QString kBarcodeScanDraft = QStringLiteral("/barcode/scan/draft");
inline const QString kProjectsProduction = QStringLiteral("/projects/production");
inline const QString kProjectsTimeline = QStringLiteral("/projects/timeline");
// The task creation route that does have a page is kDesktopDesignCreateTask.
inline const QString kTasksCreate = QStringLiteral("/tasks/create");
inline const QString kTasks = QStringLiteral("/tasks");
inline const QString kPrintScheduleView = QStringLiteral("/print-schedule/view");

} // namespace oz::routes
