#pragma once
// The answer to creating an organization: the organization and whether the creator's private
// e-mail domain can be claimed for it.
#include "core/models/organization.h"

#include <toolkit/json/json_node.h>

#include <optional>

namespace oz {

struct CreateOrganizationResponse final {
    // Fails when the domain is said to be available but none is named.
    [[nodiscard]] static CreateOrganizationResponse fromJson(const tk::JsonNode &json);

    Organization organization;
    bool privateDomainAvailable = false;
    std::optional<QString> privateDomain;
};

} // namespace oz
