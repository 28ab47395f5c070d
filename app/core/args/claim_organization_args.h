#pragma once
// Route argument of "/claim-organization": the e-mail domain the new organization may claim.
#include <QString>

namespace oz {

struct ClaimOrganizationArgs {
    QString privateDomain;

    friend bool operator==(const ClaimOrganizationArgs &, const ClaimOrganizationArgs &) = default;
};

} // namespace oz
