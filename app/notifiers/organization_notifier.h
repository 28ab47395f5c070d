#pragma once
// Holds the signed-in user's organization: loads the current one once, creates, joins and
// claims one, and edits its details and logo. Owned by organizationNotifierProvider.
#include "core/repositories/organization_repo.h"
#include "states/organization_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <memory>

namespace oz {

class OrganizationNotifier final : public tk::StateNotifier<OrganizationState>
{
public:
    explicit OrganizationNotifier(std::shared_ptr<const OrganizationRepo> repo);

    // The held organization without a request; otherwise loads it. A failure is in the state
    // and reaches the caller.
    [[nodiscard]] QCoro::Task<Organization> getCurrentOrganization();
    // A failure reaches the caller.
    [[nodiscard]] QCoro::Task<CreateOrganizationResponse> createOrganization(QString name);
    // Never fails: the state's error tells the caller the outcome.
    [[nodiscard]] QCoro::Task<> joinOrganization(QString organizationId);
    // Fails when the server refuses the claim; the state is not touched.
    [[nodiscard]] QCoro::Task<> claimDomainOwnership();
    // The remaining operations fail to the caller and publish only on success.
    [[nodiscard]] QCoro::Task<> updateDetails(OrganizationRepo::Details details);
    [[nodiscard]] QCoro::Task<> removeProfileImage();
    [[nodiscard]] QCoro::Task<> updateProfileImage(QString fileName, QByteArray bytes);
    // Marks now as the time a project was last added, for screens that reload their projects.
    void projectAdded();

private:
    std::shared_ptr<const OrganizationRepo> m_repo;
};

} // namespace oz
