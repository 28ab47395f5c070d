/*
 * Runs one sign-in from form to destination and publishes each step as a phase. The form is
 * validated first, then the user is registered if asked and logged in with the same credentials;
 * after a pause for the success message the companies load and the destination is published.
 */
#include "notifiers/sign_in_notifier.h"

#include "core/args/route_names.h"
#include "core/wire/enum_names.h"
#include "data/login_service.h"
#include "notifiers/login_credentials.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>

namespace oz {

// A submit while busy is dropped, so two sign-ins do not run side by side.
void SignInNotifier::submit(SignInRequest request)
{
    if (state().isBusy())
        return;
    tk::launch(this, signIn(std::move(request)));
}

// Takes a new attempt number, so the same message twice still gives a different state. From 0, a
// rejected form gives failed 1; a server error gives submitting 1, then failed 2.
void SignInNotifier::fail(QString message)
{
    setState({.phase = SignInPhase::failed, .message = std::move(message), .attempt = state().attempt + 1});
}

QCoro::Task<> SignInNotifier::signIn(SignInRequest request)
{
    const LoginCredentials credentials = LoginCredentials::fromForm(request.email, request.password, request.displayName);
    if (const std::optional<QString> error = loginValidationError(request.registering, credentials, request.confirmation)) {
        fail(*error);
        co_return;
    }

    const int attempt = state().attempt + 1;
    setState({.phase = SignInPhase::submitting, .attempt = attempt});
    // Starts as failed so that, after the catch below, the check on the status ends the sign-in.
    IsLoggedInStatus status(LoginStatus::failed);
    try {
        if (request.registering) {
            const User user = User::forRegistration(credentials.displayName, credentials.email);
            co_await tk::guarded(this, LoginService::registerUser(credentials.password, user));
        }
        status = co_await tk::guarded(this, LoginService::login(credentials.email, credentials.password));
    } catch (const std::exception &error) {
        qWarning().noquote() << error.what();
        fail(QString::fromUtf8(error.what()));
    }
    qInfo().noquote() << "login status:" << nameText(status.loginStatus());
    if (status.loginStatus() == LoginStatus::failed)
        co_return;

    setState({.phase = SignInPhase::signedIn,
              .message = request.registering ? QStringLiteral("Registration successful") : QStringLiteral("Login successful"),
              .attempt = attempt});
    co_await tk::guarded(this, tk::Clock::current().sleep(feedbackPause));
    co_await tk::guarded(this, m_companies.load());
    // Any status but success and failed leads to the page for creating or joining an organization.
    const bool inOrganization = status.loginStatus() == LoginStatus::success;
    setState({.phase = SignInPhase::done,
              .destination = inOrganization ? routes::kHome : routes::kCreateJoinOrganization,
              .organizationChoice = {.autoInviteOrganization = status.autoInviteOrganization()},
              .attempt = attempt});
}

} // namespace oz
