#pragma once
// Route argument of "/create-join-organization": the organization the server offers the user
// to join without an invitation, when it offered one.
#include "core/models/organization.h"

#include <optional>

namespace oz {

struct CreateJoinOrganizationArgs {
    std::optional<Organization> autoInviteOrganization;

    friend bool operator==(const CreateJoinOrganizationArgs &, const CreateJoinOrganizationArgs &) = default;
};

} // namespace oz
