#pragma once
// The result of signing in and of the session check: how it went and, only when the user has
// no organization yet, an organization the server offers to join without an invitation. A
// failed check also tells whether the server answered at all, so that the splash screen can
// say the server is out of reach instead of silently asking for a new sign-in.
#include "core/models/organization.h"
#include "enums/login_status.h"

#include <optional>

namespace oz {

class IsLoggedInStatus final
{
public:
    // Throws std::invalid_argument when an organization is offered with another status.
    explicit IsLoggedInStatus(LoginStatus loginStatus, std::optional<Organization> autoInviteOrganization = std::nullopt);

    // Failed, because no answer came from the server.
    [[nodiscard]] static IsLoggedInStatus serverUnreachable();
    // Failed, because the server answered 200 with a body that does not hold a user.
    [[nodiscard]] static IsLoggedInStatus unreadableReply();

    [[nodiscard]] LoginStatus loginStatus() const { return m_loginStatus; }
    [[nodiscard]] bool isServerUnreachable() const { return m_serverUnreachable; }
    [[nodiscard]] bool isUnreadableReply() const { return m_unreadableReply; }
    [[nodiscard]] const std::optional<Organization> &autoInviteOrganization() const { return m_autoInviteOrganization; }

private:
    LoginStatus m_loginStatus;
    std::optional<Organization> m_autoInviteOrganization;
    bool m_serverUnreachable = false;
    bool m_unreadableReply = false;
};

} // namespace oz
