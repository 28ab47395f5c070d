/*
 * Runs the startup session check as a coroutine and publishes where the user goes. Each run starts
 * from a fresh state, asks the server about the stored session, loads the companies and the stored
 * organization id, and hands those facts to the pure functions of the decision header. Their
 * answer either becomes the final state at once or leads through a re-login whose outcome picks
 * the route.
 */
#include "notifiers/splash_notifier.h"

#include "core/api/network_error.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "core/services/preferences.h"
#include "data/login_service.h"
#include "notifiers/splash_decision.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {
namespace {

const QString kOrganizationId = QStringLiteral("organizationId");

std::optional<QString> signedInRole()
{
    const std::optional<User> &user = CurrentUser::value();
    return user ? std::optional<QString>(user->role) : std::nullopt;
}

} // namespace

void SplashNotifier::check()
{
    setState({});
    tk::launch(this, checkSession());
}

void SplashNotifier::leave(QString route, CreateJoinOrganizationArgs organizationChoice, QString error)
{
    setState({.step = SplashState::Step::leaving,
              .route = std::move(route),
              .organizationChoice = std::move(organizationChoice),
              .error = std::move(error)});
}

QCoro::Task<> SplashNotifier::checkSession()
{
    // The session check comes first because signedInRole() below reads the user it leaves in
    // CurrentUser.
    const IsLoggedInStatus check = co_await tk::guarded(this, LoginService::isLoggedIn());
    co_await tk::guarded(this, m_companies.load());
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    const std::optional<QString> organizationId = co_await tk::guarded(this, prefs.getString(kOrganizationId));

    const SessionCheck session{.status = check.loginStatus(),
                               .serverUnreachable = check.isServerUnreachable(),
                               .unreadableReply = check.isUnreadableReply()};
    // An accepted session with no stored organization id re-logs in, whatever the role; with an id
    // stored, the role "design" gets the dialog and any other role goes home.
    switch (stepAfterSessionCheck(session, organizationId.has_value(), signedInRole())) {
    case SplashStep::relogin: {
        // Taken from the session check's reply, and used only if the re-login ends in the
        // organization choice.
        CreateJoinOrganizationArgs organizationChoice{.autoInviteOrganization = check.autoInviteOrganization()};
        co_await reloginAndLeave(std::move(organizationChoice));
        break;
    }
    case SplashStep::unsupportedPlatform:
        setState({.step = SplashState::Step::unsupportedPlatform, .route = routes::kLogin});
        break;
    case SplashStep::home:
        leave(routes::kHome);
        break;
    case SplashStep::loginWithError:
        leave(routes::kLogin, {}, QString::fromLatin1(LoginService::kServerUnreachable));
        break;
    case SplashStep::loginUnreadable:
        leave(routes::kLogin, {}, QString::fromLatin1(LoginService::kUnreadableSession));
        break;
    }
}

QCoro::Task<> SplashNotifier::reloginAndLeave(CreateJoinOrganizationArgs organizationChoice)
{
    ReloginOutcome outcome = ReloginOutcome::answered;
    // A re-login that returns at all counts as answered and goes home. NetworkError is caught
    // ahead of the general handler, which reads any other exception as having no organization.
    try {
        co_await tk::guarded(this, LoginService::relogin());
    } catch (const NetworkError &) {
        outcome = ReloginOutcome::serverUnreachable;
    } catch (const std::exception &error) {
        qDebug().noquote() << "Re-login failed:" << error.what();
        outcome = ReloginOutcome::notInOrganization;
    }
    switch (destinationAfterRelogin(outcome)) {
    case SplashDestination::home:
        leave(routes::kHome);
        break;
    case SplashDestination::organizationChoice:
        leave(routes::kCreateJoinOrganization, std::move(organizationChoice));
        break;
    case SplashDestination::loginWithError:
        leave(routes::kLogin, {}, QString::fromLatin1(LoginService::kServerUnreachable));
        break;
    }
}

} // namespace oz
