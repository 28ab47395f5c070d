/*
 * Builds sign-in results and keeps two rules: an organization goes only with noOrganization, and
 * the two extra flags are set only by the two factories, each on a failed status.
 */
#include "core/services/is_logged_in_status.h"

#include <stdexcept>

namespace oz {

IsLoggedInStatus::IsLoggedInStatus(LoginStatus loginStatus, std::optional<Organization> autoInviteOrganization)
    : m_loginStatus(loginStatus), m_autoInviteOrganization(std::move(autoInviteOrganization))
{
    // Tests the member, because the argument has already been moved from.
    if (m_autoInviteOrganization && m_loginStatus != LoginStatus::noOrganization)
        throw std::invalid_argument("autoInviteOrganization can only be passed in (!= null) when loginStatus == "
                                    "LoginStatus.noOrganization");
}

IsLoggedInStatus IsLoggedInStatus::serverUnreachable()
{
    IsLoggedInStatus status(LoginStatus::failed);
    status.m_serverUnreachable = true;
    return status;
}

IsLoggedInStatus IsLoggedInStatus::unreadableReply()
{
    IsLoggedInStatus status(LoginStatus::failed);
    status.m_unreadableReply = true;
    return status;
}

} // namespace oz
