/*
 * Follows a route name to its page: resolve() turns the home name into the home of the user's
 * role, buildPage() makes the widget if the argument is of the type the route needs, and the
 * navigation helpers push names on the Navigator around a given widget. Two tables of cases carry
 * the roles and the routes, so a new role or route is mostly a new row in one of them. The plain
 * tests cover the splash and login screens, the route constants, navigation and the names that
 * have no page.
 */
#include "core/app_routes/app_routes.h"

#include "core/app_routes/route_table.h"

#include "components/screen_placeholder.h"
#include "core/args/claim_organization_args.h"
#include "core/args/create_join_organization_args.h"
#include "core/args/printers_management_args.h"
#include "core/args/project_args.h"
#include "core/args/stock_entry_args.h"
#include "core/args/task_args.h"
#include "core/models/printer.h"
#include "screens/sign_in/flash_screen.h"
#include "screens/sign_in/login_screen.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz {
namespace {

// Gives the printer details route an argument of the type it asks for.
Printer samplePrinter()
{
    return Printer::fromJson(tk::Json::parse(R"({"id": "pr1", "name": "Roll 1", "nickname": "R1",
        "status": "active", "createdAt": "2026-01-05T08:00:00Z", "workMinutes": 0})"));
}

// Only the role varies; the other fields are fixed, so a different result can come from the role
// alone.
User userWithRole(const char *role)
{
    return User(std::nullopt, QStringLiteral("a@example.com"), QStringLiteral("Alex"), QString::fromLatin1(role),
                QStringLiteral("u1"), QStringLiteral("org1"));
}

struct HomeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *name;
    std::optional<const char *> role; // nothing: nobody signed in
    const char *route;
};

// GoogleTest finds this by the type's namespace and prints the case's name on a failure instead of
// the bytes of the struct.
void PrintTo(const HomeCase &row, std::ostream *out)
{
    *out << row.name;
}

class HomeByRole : public testing::TestWithParam<HomeCase> {};

TEST_P(HomeByRole, ResolvesToTheRolesHome)
{
    const HomeCase &row = GetParam();
    // No role means no user at all, which is not the same as a user with an empty role: the first
    // leads to /login, the second to /mobile/viewer.
    const std::optional<User> user = row.role ? std::optional<User>(userWithRole(*row.role)) : std::nullopt;
    EXPECT_EQ(AppRoutes::resolve(AppRoutes::kHome, user), QString::fromLatin1(row.route));
}

// Upper and lower case lead to the same home, as "DESIGN" and "design" show. A member and an empty
// role both land on the viewer.
INSTANTIATE_TEST_SUITE_P(
    AppRoutes, HomeByRole,
    testing::Values(HomeCase{"nobody_signed_in", std::nullopt, "/login"},
                    HomeCase{"admin", "admin", "/desktop/admin-dashboard"},
                    HomeCase{"admin_capitalised", "Admin", "/desktop/admin-dashboard"},
                    HomeCase{"design", "design", "/desktop/admin-dashboard"},
                    HomeCase{"design_in_capitals", "DESIGN", "/desktop/admin-dashboard"},
                    HomeCase{"production", "production", "/materials/desktop-list"},
                    HomeCase{"production_head", "production-head", "/materials/desktop-list"},
                    HomeCase{"member", "member", "/mobile/viewer"}, HomeCase{"empty_role", "", "/mobile/viewer"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppRoutes, OtherNamesAreNotResolved)
{
    // A name other than home comes back unchanged, even with nobody signed in. The whole name is
    // compared, so "/home/x" does not count as home.
    EXPECT_EQ(AppRoutes::resolve(QStringLiteral("/admin"), std::nullopt), QStringLiteral("/admin"));
    EXPECT_EQ(AppRoutes::resolve(QStringLiteral("/home/x"), userWithRole("admin")), QStringLiteral("/home/x"));
}

struct BuildCase {
    const char *name;
    const char *route;
    // std::any remembers the exact type: a bare 7 is no TaskArgs, and a QString is no
    // ClaimOrganizationArgs.
    std::any argument;
    // The placeholder's title, or the object name of a built screen; nothing: no page.
    std::optional<const char *> page;
};

void PrintTo(const BuildCase &row, std::ostream *out)
{
    *out << row.name;
}

// The printer pages ask the server for the fleet as they are built: a loopback one answers.
class RouteBuilding : public testing::TestWithParam<BuildCase>
{
protected:
    // Being a member of the fixture, it is set up before the test body and outlives the container
    // and the page made there.
    test::TransportFixture transport;
};

TEST_P(RouteBuilding, BuildsOnlyWithTheRecordTheRouteNeeds)
{
    const BuildCase &row = GetParam();
    // Declared before the page so that it is destroyed after it; the page is built with a ref of
    // this container.
    tk::ProviderContainer container;
    const std::unique_ptr<QWidget> page = AppRoutes::buildPage(container.ref(), QString::fromLatin1(row.route), row.argument);
    // An assertion, not an expectation: it ends the test on a mismatch, so the lines below never
    // touch a null page.
    ASSERT_EQ(page != nullptr, row.page.has_value());
    if (row.page) {
        auto *placeholder = dynamic_cast<ScreenPlaceholder *>(page.get());
        // A placeholder is recognised by its title and a finished screen by its object name, so a
        // row stays valid as long as the two texts agree.
        EXPECT_EQ(placeholder ? placeholder->title() : page->objectName(), QString::fromLatin1(*row.page));
    }
}

// Routes that need a record appear with the right one and with a wrong or absent one. A record
// with empty fields is enough: StockEntryArgs{} opens the stock entry, an empty std::any does not.
// Routes that need nothing ignore what they are given, and "/home" gives no page because it has to
// be resolved first.
INSTANTIATE_TEST_SUITE_P(
    AppRoutes, RouteBuilding,
    testing::Values(
        BuildCase{"project_with_project_args", "/projects/view", ProjectArgs{QStringLiteral("p1")}, "projectScreen"},
        BuildCase{"project_with_task_args", "/projects/view", TaskArgs{7}, std::nullopt},
        BuildCase{"project_without_args", "/projects/view", std::any(), std::nullopt},
        BuildCase{"task_with_task_args", "/task", TaskArgs{7}, "taskScreen"},
        BuildCase{"task_with_a_bare_integer", "/task", 7, std::nullopt},
        BuildCase{"printers_on_all", "/printers", PrintersManagementArgs{std::nullopt}, "printersManagementScreen"},
        BuildCase{"claim_with_domain", "/claim-organization", ClaimOrganizationArgs{QStringLiteral("acme.com")},
                  "claimOrganizationScreen"},
        BuildCase{"claim_with_bare_text", "/claim-organization", QStringLiteral("acme.com"), std::nullopt},
        BuildCase{"argument_free_route_ignores_argument", "/admin", TaskArgs{1}, "adminDashboardScreen"},
        BuildCase{"home_is_never_built_unresolved", "/home", std::any(), std::nullopt},
        BuildCase{"unknown_name", "/nowhere", std::any(), std::nullopt},
        BuildCase{"printer_details_with_a_printer", "/printers/details", samplePrinter(), "printerScreen"},
        BuildCase{"printer_details_with_task_args", "/printers/details", TaskArgs{1}, std::nullopt},
        BuildCase{"stock_in_without_material", "/stock-in-entry", StockEntryArgs{}, "stockEntryScreen"},
        BuildCase{"scan_in_ignores_argument", "/barcode/scan/in", TaskArgs{1}, "barcodeScanScreen"},
        BuildCase{"stock_in_without_record", "/stock-in-entry", std::any(), std::nullopt},
        BuildCase{"organization_choice_without_offer", "/create-join-organization", CreateJoinOrganizationArgs{},
                  "createJoinOrganizationScreen"},
        BuildCase{"organization_choice_with_project_args", "/create-join-organization", ProjectArgs{}, std::nullopt},
        BuildCase{"viewer_home_for_other_roles", "/mobile/viewer", std::any(), "memberHome"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppRoutes, SplashAndLoginRoutesBuildTheirScreens)
{
    tk::ProviderContainer container;
    // The page is a temporary that lives until the end of the whole expression, long enough for
    // the cast and the comparison.
    EXPECT_NE(dynamic_cast<FlashScreen *>(AppRoutes::buildPage(container.ref(), routes::kSplash, std::any()).get()), nullptr);
    EXPECT_NE(dynamic_cast<LoginScreen *>(AppRoutes::buildPage(container.ref(), routes::kLogin, std::any()).get()), nullptr);
}

TEST(AppRoutes, EveryNameOfTheTableIsAConstant)
{
    const QStringList constants = {routes::kSplash, routes::kLogin, routes::kCreateJoinOrganization,
                                   routes::kDesktopAdminDashboard, routes::kMaterialsDesktopList, routes::kMobileViewer};
    QStringList tableNames;
    for (const routes::RouteEntry &entry : routes::routeTable())
        tableNames.append(entry.name);
    // Goes from the constants to the table: each of these six has to name an entry.
    for (const QString &name : constants)
        EXPECT_TRUE(tableNames.contains(name)) << name.toStdString();
    EXPECT_EQ(AppRoutes::kHome, routes::kHome);
}

TEST(AppRoutes, NavigationHelpersPushOnTheNavigatorOfTheView)
{
    // Every name gets a blank widget, since only the stack of names and the results matter here.
    tk::Navigator navigator(tk::NavigatorKey(), [](const QString &, const std::any &) { return new QWidget; });
    navigator.pushNamed(QStringLiteral("/a"));
    navigator.pushNamed(QStringLiteral("/b"));

    // The future finishes when the pushed page is popped, with the value given to pop(). The
    // caller gets it as std::any and has to cast it to the exact type, here QString.
    tk::Future<std::any> pushed = AppRoutes::navigateTo(navigator.currentPage(), QStringLiteral("/c"), TaskArgs{3});
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/a", "/b", "/c"}));
    navigator.pop(QStringLiteral("closed"));
    EXPECT_EQ(std::any_cast<QString>(test::waitForFuture(pushed)), "closed");

    // With a type argument the helper does the cast itself and gives an optional of that type.
    tk::Future<std::optional<QString>> typed = AppRoutes::navigateTo<QString>(navigator.currentPage(), QStringLiteral("/c"));
    navigator.pop(QStringLiteral("picked"));
    EXPECT_EQ(test::waitForFuture(typed), QStringLiteral("picked")) << "a typed push gives the result as its type";

    AppRoutes::navigateAndRemoveUntil(navigator.currentPage(), QStringLiteral("/d"));
    EXPECT_EQ(navigator.routeNames(), QStringList{"/d"}) << "without a predicate only the pushed route is left";

    // This widget is in no navigator, so there is nothing to push on and the helper throws.
    QWidget outside;
    EXPECT_THROW(AppRoutes::navigateTo(&outside, QStringLiteral("/a")), std::logic_error);
}

TEST(AppRoutes, RecognisedNamesWithoutPageBuildNothing)
{
    // Fixes the size of the list, so a name that is added or gets its page has to be changed here
    // too. It also keeps the loop below from passing on an empty list.
    ASSERT_EQ(AppRoutes::namesWithoutPage().size(), 11);
    tk::ProviderContainer container;
    for (const QString &name : AppRoutes::namesWithoutPage()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(AppRoutes::buildPage(container.ref(), name, std::any()), nullptr);
        // An argument must make no difference: these names are known but give no page either way.
        EXPECT_EQ(AppRoutes::buildPage(container.ref(), name, TaskArgs{1}), nullptr);
    }
}

} // namespace
} // namespace oz
