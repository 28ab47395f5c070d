#pragma once
// The application's one table of named routes. "/home" is first resolved by the signed-in
// user's role; then the name picks the screen, which takes its inputs from an argument record
// of exactly the type the route names. A wrong or missing record, or an unknown name, builds
// nothing. Pages are built with the Ref of the session's provider container.
//
//   // a push that awaits what the pushed page closes with
//   const std::optional<Company> picked =
//       co_await tk::guarded(this, AppRoutes::navigateTo<Company>(this, routes::kCompanyPicker));
#include "core/args/route_names.h"
#include "core/models/user.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>
#include <toolkit/state/ref.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <any>
#include <memory>
#include <optional>

namespace oz {

class AppRoutes final
{
public:
    AppRoutes() = delete;

    // Kept for callers written before the names moved beside the table.
    static inline const QString &kHome = routes::kHome;

    // The name "/home" stands for, given who is signed in; every other name is returned as it is.
    [[nodiscard]] static QString resolve(const QString &name, const std::optional<User> &user);
    // The page of `name` (already resolved) with `argument`, or nothing.
    [[nodiscard]] static std::unique_ptr<QWidget> buildPage(tk::Ref ref, const QString &name,
                                                            const std::any &argument);
    // The navigator's route generator: "/home" resolved for the current user, then built with
    // `ref`; the navigator owns the page. Nothing for an unknown name or arguments of the wrong type.
    [[nodiscard]] static QWidget *onGenerateRoute(tk::Ref ref, const QString &name, const std::any &argument);
    // onGenerateRoute bound to one container's Ref: what a root navigator is built with.
    [[nodiscard]] static tk::RouteGenerator generatorFor(tk::Ref ref);
    // Names the table knows and builds no page for, whatever the argument.
    [[nodiscard]] static const QStringList &namesWithoutPage();

    // Pushes `name` on the navigator `context` is shown in; completes with what the pushed
    // screen closes with. Throws std::logic_error when `context` is in no navigator.
    static tk::Future<std::any> navigateTo(const QWidget *context, const QString &name, const std::any &arguments = {});
    // The same, completing with the result as a T: nothing when the screen closed without one.
    template <typename T>
    static tk::Future<std::optional<T>> navigateTo(const QWidget *context, const QString &name,
                                                   const std::any &arguments = {})
    {
        return tk::typedResult<T>(navigateTo(context, name, arguments));
    }
    // Pushes `name` and removes the routes below it until `keep` accepts one; by default every
    // earlier route goes. The calling screen may be removed, so nothing of it runs afterwards.
    static tk::Future<std::any> navigateAndRemoveUntil(const QWidget *context, const QString &name,
                                                       const std::any &arguments = {},
                                                       const tk::RoutePredicate &keep = keepNoRoute);

    [[nodiscard]] static bool keepNoRoute(const QString &) { return false; }
};

} // namespace oz
