#pragma once
// The REST requests of the signed-in user's organization: the current one, creating, joining
// and claiming one, editing its details and its logo. Stateless; held by organizationRepoProvider.
// Failures carrying the server's "message" (or a fallback) are GeneralErrors.
#include "core/models/create_organization_response.h"
#include "core/models/organization.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace oz {

class OrganizationRepo final
{
public:
    // The logo upload gives up when the server takes longer than this to answer.
    static constexpr std::chrono::seconds kUploadTimeLimit{30};

    struct Details {
        std::optional<QString> name;
        std::optional<QString> description;
        std::optional<QString> companyAddress;
    };

    [[nodiscard]] QCoro::Task<Organization> getCurrentOrganization() const;
    // A "created" reply that cannot be read fails with UnreadableCreationError.
    [[nodiscard]] QCoro::Task<CreateOrganizationResponse> createOrganization(QString name) const;
    // Joins as a "member".
    [[nodiscard]] QCoro::Task<Organization> joinOrganization(QString organizationId) const;
    // Whether the server granted the organization its members' private e-mail domain.
    [[nodiscard]] QCoro::Task<bool> claimDomainOwnership() const;
    // Sends only the given details; returns the reply's "organization" object as it came.
    [[nodiscard]] QCoro::Task<tk::Json> updateOrganization(Details details) const;
    [[nodiscard]] QCoro::Task<> removeProfileImage() const;
    // A multipart PUT with the file field "image"; fails on a status outside 200 to 299 or when
    // no answer comes within kUploadTimeLimit.
    [[nodiscard]] QCoro::Task<Organization> updateProfileImage(QString fileName, QByteArray bytes) const;
};

} // namespace oz
