#pragma once
// The splash screen's session check as a state holder: checks whether the stored session is
// still valid, loads the client companies, re-logs in a user who has just gained or has no
// organization, and names where the user goes. The screen shows the brand, renders the step
// and sends the intents (check; the designer's sign-out goes to the session's sign-out).
//
//   checking -> leaving (route, organization choice, error toast)
//   checking -> unsupportedPlatform   (the dialog; then the screen goes to sign-in)
#include "core/args/create_join_organization_args.h"
#include "notifiers/client_companies_notifier.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

struct SplashState {
    enum class Step { checking, unsupportedPlatform, leaving };

    Step step = Step::checking;
    // leaving: where to, with the organization choice when that is the route.
    QString route;
    CreateJoinOrganizationArgs organizationChoice;
    // leaving: the error toast the user is sent on with, or empty.
    QString error;

    friend bool operator==(const SplashState &, const SplashState &) = default;
};

class SplashNotifier final : public tk::StateNotifier<SplashState>
{
public:
    // `companies`, the session's client companies, outlives this holder.
    explicit SplashNotifier(ClientCompaniesNotifier &companies)
        : StateNotifier(SplashState{}), m_companies(companies)
    {
    }

    // Starts the check again from `checking`.
    void check();

private:
    [[nodiscard]] QCoro::Task<> checkSession();
    [[nodiscard]] QCoro::Task<> reloginAndLeave(CreateJoinOrganizationArgs organizationChoice);
    void leave(QString route, CreateJoinOrganizationArgs organizationChoice = {}, QString error = {});

    ClientCompaniesNotifier &m_companies;
};

} // namespace oz
