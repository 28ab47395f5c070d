/*
 * Decides where a newly started process goes. The constructor queues checkSession, which awaits
 * the login check, the companies and the stored organization id in turn, then lets
 * stepAfterSessionCheck pick a step from those results and the role of the signed-in user. A
 * relogin step continues in reloginAndGo, where the outcome of a second request picks the
 * destination; the other steps lead to home, or to sign-in with a toast or a dialog before it.
 */
#include "screens/flash_screen.h"

#include "components/app_toast.h"
#include "components/unsupported_platform_dialog.h"
#include "core/api/network_error.h"
#include "core/app_routes/app_routes.h"
#include "core/args/create_join_organization_args.h"
#include "core/models/current_user.h"
#include "core/repositories/company_repo.h"
#include "core/services/app_session.h"
#include "core/services/login_service.h"
#include "core/services/preferences.h"
#include "screens/flash/splash_decision.h"
#include "screens/flash_screen_view.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {
namespace {

const QString kOrganizationId = QStringLiteral("organizationId");

// Gives nullopt when nobody is signed in, which keeps that case apart from a user whose role is an
// empty string.
std::optional<QString> signedInRole()
{
    const std::optional<User> &user = CurrentUser::value();
    return user ? std::optional<QString>(user->role) : std::nullopt;
}

// The sign-out of the unsupported-platform dialog outlives this page: the session restart it
// ends with replaces the whole application.
void signOut()
{
    tk::launch(&AppSession::instance(), LoginService::logout());
}

} // namespace

FlashScreen::FlashScreen(QWidget *parent)
    : QWidget(parent)
    , m_view(new FlashScreenView(ScreenTheme::current()))
{
    setObjectName(QStringLiteral("FlashScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The page is the timer's context, so a page destroyed before the next turn starts no check.
    QTimer::singleShot(0, this, [this] { tk::launch(this, checkSession()); });
}

QCoro::Task<> FlashScreen::checkSession()
{
    const IsLoggedInStatus check = co_await tk::guarded(this, LoginService::isLoggedIn());
    co_await tk::guarded(this, CompanyRepo::fetchCompanies());
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    const std::optional<QString> organizationId = co_await tk::guarded(this, prefs.getString(kOrganizationId));

    const SessionCheck session{.status = check.loginStatus(),
                               .serverUnreachable = check.isServerUnreachable(),
                               .unreadableReply = check.isUnreadableReply()};
    // The role is read here, after the awaits, so it reflects CurrentUser as the login check left
    // it. Only the presence of an organization id counts, not its content.
    switch (stepAfterSessionCheck(session, organizationId.has_value(), signedInRole())) {
    case SplashStep::relogin: {
        // An invitation found by the first check is carried along, since reloginAndGo may end on
        // the organization choice.
        CreateJoinOrganizationArgs organizationChoice{.autoInviteOrganization = check.autoInviteOrganization()};
        co_await reloginAndGo(std::move(organizationChoice));
        break;
    }
    case SplashStep::unsupportedPlatform:
        co_await signOutDesigner();
        break;
    case SplashStep::home:
        AppRoutes::navigateAndRemoveUntil(this, AppRoutes::kHome);
        break;
    case SplashStep::loginWithError:
        goToSignInUnreachable();
        break;
    case SplashStep::loginUnreadable:
        AppToast::error(QString::fromLatin1(LoginService::kUnreadableSession));
        AppRoutes::navigateAndRemoveUntil(this, QStringLiteral("/login"));
        break;
    }
}

QCoro::Task<> FlashScreen::reloginAndGo(CreateJoinOrganizationArgs organizationChoice)
{
    // Holds unless the request throws, so a relogin that returns normally counts as answered.
    ReloginOutcome outcome = ReloginOutcome::answered;
    try {
        co_await tk::guarded(this, LoginService::relogin());
    } catch (const NetworkError &) {
        // Lost connections are caught apart from other errors: they lead to sign-in with a
        // message, while any other std::exception counts as having no organization.
        outcome = ReloginOutcome::serverUnreachable;
    } catch (const std::exception &error) {
        qDebug().noquote() << "Re-login failed:" << error.what();
        outcome = ReloginOutcome::notInOrganization;
    }
    switch (destinationAfterRelogin(outcome)) {
    case SplashDestination::home:
        AppRoutes::navigateAndRemoveUntil(this, AppRoutes::kHome);
        break;
    case SplashDestination::organizationChoice:
        AppRoutes::navigateAndRemoveUntil(this, QStringLiteral("/create-join-organization"), organizationChoice);
        break;
    case SplashDestination::loginWithError:
        goToSignInUnreachable();
        break;
    }
}

QCoro::Task<> FlashScreen::signOutDesigner()
{
    // Navigation waits for the dialog's task to finish, so sign-in does not replace the page under
    // an open dialog.
    co_await tk::guarded(this, UnsupportedPlatformDialog::show(this, &signOut));
    AppRoutes::navigateAndRemoveUntil(this, QStringLiteral("/login"));
}

void FlashScreen::goToSignInUnreachable()
{
    AppToast::error(QString::fromLatin1(LoginService::kServerUnreachable));
    AppRoutes::navigateAndRemoveUntil(this, QStringLiteral("/login"));
}

} // namespace oz
