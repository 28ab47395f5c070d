#pragma once
// The sign-in screen's operation as a state holder: the form sends a request; the holder checks
// it locally, registers when asked, signs in, waits while the success toast is read, loads the
// client companies and names where the user goes. The screen renders each state and sends
// intents; it keeps no flow of its own.
//
//   editing -> failed                  (a local check stopped the form; nothing was sent)
//   editing -> submitting -> failed    (the server refused, or could not be reached)
//   editing -> submitting -> signedIn -> done (route, organization choice)
#include "core/args/create_join_organization_args.h"
#include "notifiers/client_companies_notifier.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>

namespace oz {

struct SignInRequest {
    bool registering = false;
    QString email;
    QString password;
    QString displayName;
    QString confirmation;
};

enum class SignInPhase { editing, submitting, signedIn, done, failed };

struct SignInState {
    SignInPhase phase = SignInPhase::editing;
    // failed: why, as the error toast says it; signedIn: the success toast's text.
    QString message;
    // done: the route to go to, with the organization choice when that is the route.
    QString destination;
    CreateJoinOrganizationArgs organizationChoice;
    // Counts the attempts, so that the same refusal twice is two states.
    int attempt = 0;

    // The form is locked while the request runs and the success is being read.
    [[nodiscard]] bool isBusy() const { return phase == SignInPhase::submitting || phase == SignInPhase::signedIn; }
    friend bool operator==(const SignInState &, const SignInState &) = default;
};

class SignInNotifier final : public tk::StateNotifier<SignInState>
{
public:
    // The pause after the success toast before the user is sent on.
    static inline std::chrono::milliseconds feedbackPause{3000};

    // `companies`, the session's client companies, outlives this holder.
    explicit SignInNotifier(ClientCompaniesNotifier &companies)
        : StateNotifier(SignInState{}), m_companies(companies)
    {
    }

    // Ignored while an attempt is busy.
    void submit(SignInRequest request);

private:
    [[nodiscard]] QCoro::Task<> signIn(SignInRequest request);
    void fail(QString message);

    ClientCompaniesNotifier &m_companies;
};

} // namespace oz
