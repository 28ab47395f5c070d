#pragma once
// The session's client companies: loaded over REST when the session is checked and at sign-in,
// extended by company creation, read by the project screens to name a project's clients and to
// offer clients when a project is added. Lives on the session's container
// (clientCompaniesProvider), so a sign-out leaves the next session an empty list.
#include "core/models/company.h"
#include "states/client_companies_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace oz {

class ClientCompaniesNotifier final : public tk::StateNotifier<ClientCompaniesState>
{
public:
    ClientCompaniesNotifier() : StateNotifier(ClientCompaniesState{}) {}

    // The server's list replaces the held one; a failed request leaves it as it was. Never fails.
    [[nodiscard]] QCoro::Task<> load();
    // The created company, with the server's creation time, is appended and returned; a failure
    // (CompanyRepo::kCreateFailed) adds nothing. The state says `creating` until the server answered.
    [[nodiscard]] QCoro::Task<Company> create(Company company);
    // Sends the edited company; on success it replaces the held company of its id. Gives the
    // server's refusal (or CompanyRepo::kUpdateFailed) as text, none on success. Never fails.
    [[nodiscard]] QCoro::Task<std::optional<QString>> update(Company company);
};

} // namespace oz
