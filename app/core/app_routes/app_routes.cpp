/*
 * Turns route names into pages and passes navigation requests to the navigator around a widget.
 * The generator from generatorFor() calls onGenerateRoute(), which lets resolve() replace the home
 * route with one that suits the current user, then has buildPage() search the route table.
 */
#include "core/app_routes/app_routes.h"

#include "core/app_routes/route_table.h"
#include "providers/session_provider.h"

#include <stdexcept>

namespace oz {
namespace {

tk::Navigator &navigatorOf(const QWidget *context)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    // Throwing here lets the navigate methods use the result without a null check.
    if (!navigator)
        throw std::logic_error("navigation from a view that is not shown in a navigator");
    return *navigator;
}

} // namespace

QString AppRoutes::resolve(const QString &name, const std::optional<User> &user)
{
    if (name != routes::kHome)
        return name;
    if (!user)
        return routes::kLogin;
    // Lower-casing makes "Admin" and "admin" lead to the same page. A role matching none of the
    // four names, even an empty one, ends at the mobile viewer.
    const QString role = user->role.toLower();
    if (role == QLatin1String("admin") || role == QLatin1String("design"))
        return routes::kDesktopAdminDashboard;
    if (role == QLatin1String("production") || role == QLatin1String("production-head"))
        return routes::kMaterialsDesktopList;
    return routes::kMobileViewer;
}

QWidget *AppRoutes::onGenerateRoute(tk::Ref ref, const QString &name, const std::any &argument)
{
    // The user is read on each request, so home follows a sign-in made after the generator was
    // created.
    const QString resolved = resolve(name, ref.read(currentUserProvider).user);
    // Ownership passes to the caller as a raw pointer, null when the table has no such name.
    return buildPage(std::move(ref), resolved, argument).release();
}

tk::RouteGenerator AppRoutes::generatorFor(tk::Ref ref)
{
    // The lambda can run many times, so each call passes on a copy of its ref.
    return [ref = std::move(ref)](const QString &name, const std::any &argument) {
        return onGenerateRoute(ref, name, argument);
    };
}

std::unique_ptr<QWidget> AppRoutes::buildPage(tk::Ref ref, const QString &name, const std::any &argument)
{
    // The first entry with the name wins. Moving ref inside the loop is fine because that branch
    // returns.
    for (const routes::RouteEntry &entry : routes::routeTable()) {
        if (entry.name == name)
            return entry.build(std::move(ref), argument);
    }
    return nullptr;
}

tk::Future<std::any> AppRoutes::navigateTo(const QWidget *context, const QString &name, const std::any &arguments)
{
    return navigatorOf(context).pushNamed(name, arguments);
}

tk::Future<std::any> AppRoutes::navigateAndRemoveUntil(const QWidget *context, const QString &name,
                                                       const std::any &arguments, const tk::RoutePredicate &keep)
{
    return navigatorOf(context).pushNamedAndRemoveUntil(name, keep, arguments);
}

const QStringList &AppRoutes::namesWithoutPage()
{
    // buildPage() does not consult this list, so adding a name here changes no navigation.
    static const QStringList names = {
        routes::kMaterialsPreview, routes::kMaterialsTransactions,
        routes::kStockOutEntry,   routes::kStockCheckout,
        routes::kBarcodeScanOut,  routes::kBarcodeScanDraft,
        routes::kProjectsProduction, routes::kProjectsTimeline,
        routes::kTasksCreate,      routes::kTasks,
        routes::kPrintScheduleView,
    };
    return names;
}

} // namespace oz
