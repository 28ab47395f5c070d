#include "core/app_routes/app_routes.h"

#include "core/app_routes/route_table.h"
#include "core/models/current_user.h"

#include <stdexcept>

namespace oz {
namespace {

tk::Navigator &navigatorOf(const QWidget *context)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("navigation from a view that is not shown in a navigator");
    return *navigator;
}

} // namespace

QString AppRoutes::resolve(const QString &name, const std::optional<User> &user)
{
    if (name != kHome)
        return name;
    if (!user)
        return QStringLiteral("/login");
    const QString role = user->role.toLower();
    if (role == QLatin1String("admin") || role == QLatin1String("design"))
        return QStringLiteral("/desktop/admin-dashboard");
    if (role == QLatin1String("production") || role == QLatin1String("production-head"))
        return QStringLiteral("/materials/desktop-list");
    return QStringLiteral("/mobile/viewer");
}

QWidget *AppRoutes::onGenerateRoute(const QString &name, const std::any &argument)
{
    return buildPage(resolve(name, CurrentUser::value()), argument).release();
}

std::unique_ptr<QWidget> AppRoutes::buildPage(const QString &name, const std::any &argument)
{
    for (const routes::RouteEntry &entry : routes::routeTable()) {
        if (entry.name == name)
            return entry.build(argument);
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
    static const QStringList names = {
        QStringLiteral("/materials/preview"), QStringLiteral("/materials/transactions"),
        QStringLiteral("/stock-out-entry"),   QStringLiteral("/stock-checkout"),
        QStringLiteral("/barcode/scan/out"),  QStringLiteral("/barcode/scan/draft"),
        QStringLiteral("/projects/production"), QStringLiteral("/projects/timeline"),
        QStringLiteral("/tasks/create"),      QStringLiteral("/tasks"),
        QStringLiteral("/print-schedule/view"),
    };
    return names;
}

} // namespace oz
