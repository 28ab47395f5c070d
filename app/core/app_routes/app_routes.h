#pragma once
// The application's one table of named routes. "/home" is first resolved by the signed-in
// user's role; then the name picks the screen, which takes its inputs from an argument record
// of exactly the type the route names. A wrong or missing record, or an unknown name, builds
// nothing.
#include "core/models/user.h"

#include <toolkit/navigation/navigator.h>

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

    static inline const QString kHome = QStringLiteral("/home");

    // The name "/home" stands for, given who is signed in; every other name is returned as it is.
    [[nodiscard]] static QString resolve(const QString &name, const std::optional<User> &user);
    // The page of `name` (already resolved) with `argument`, or nothing.
    [[nodiscard]] static std::unique_ptr<QWidget> buildPage(const QString &name, const std::any &argument);
    // The navigator's route generator: "/home" resolved for the current user, then built; the
    // navigator owns the page. Nothing for an unknown name or arguments of the wrong type.
    [[nodiscard]] static QWidget *onGenerateRoute(const QString &name, const std::any &argument);
    // Names the table knows and builds no page for, whatever the argument.
    [[nodiscard]] static const QStringList &namesWithoutPage();

    // Pushes `name` on the navigator `context` is shown in; completes with what the pushed
    // screen closes with. Throws std::logic_error when `context` is in no navigator.
    static tk::Future<std::any> navigateTo(const QWidget *context, const QString &name, const std::any &arguments = {});
    // Pushes `name` and removes the routes below it until `keep` accepts one; by default every
    // earlier route goes. The calling screen may be removed, so nothing of it runs afterwards.
    static tk::Future<std::any> navigateAndRemoveUntil(const QWidget *context, const QString &name,
                                                       const std::any &arguments = {},
                                                       const tk::RoutePredicate &keep = keepNoRoute);

    [[nodiscard]] static bool keepNoRoute(const QString &) { return false; }
};

} // namespace oz
