#pragma once
// The create-organization screen's operation as a state holder: checks the name, creates the
// organization, makes the user its member locally (preference and current user), signs in
// again for a token of the new organization and names where the user goes. The screen renders
// each state and sends the name as an intent.
//
//   editing -> rejected                        (the name is too short; nothing was sent)
//   editing -> creating -> failed              (nothing was created; the form stays)
//   editing -> creating -> done (destination)  (created: never offered again)
#include "core/args/claim_organization_args.h"
#include "core/models/organization.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

class OrganizationNotifier;

enum class CreateOrganizationPhase { editing, rejected, creating, failed, done };

struct CreateOrganizationState {
    CreateOrganizationPhase phase = CreateOrganizationPhase::editing;
    // rejected, failed: the toast's text; done: a note to show on the way, or nothing.
    QString message;
    // done: "/claim-organization" (with claim), "/home" or "/login".
    QString destination;
    ClaimOrganizationArgs claim;
    // Counts the attempts, so that the same refusal twice is two states.
    int attempt = 0;

    [[nodiscard]] bool isBusy() const
    {
        return phase == CreateOrganizationPhase::creating || phase == CreateOrganizationPhase::done;
    }
    friend bool operator==(const CreateOrganizationState &, const CreateOrganizationState &) = default;
};

class CreateOrganizationNotifier final : public tk::StateNotifier<CreateOrganizationState>
{
public:
    static constexpr int kMinimumNameLength = 4;
    static inline const char *kNameTooShort = "Please ensure the organization name consists of at least 4 characters";
    static inline const char *kCreateFailed = "Failed to create Organization";
    static inline const char *kCreatedSignInAgain =
        "Your organization was created. Please sign in again to continue.";

    explicit CreateOrganizationNotifier(OrganizationNotifier &organizations);

    // Ignored while an attempt is busy or after the organization was created.
    void submit(QString name);

private:
    [[nodiscard]] QCoro::Task<> create(QString name);
    // After the server created the organization: true once signed in again for it.
    [[nodiscard]] QCoro::Task<bool> joinCreated(Organization organization);

    OrganizationNotifier &m_organizations;
};

} // namespace oz
