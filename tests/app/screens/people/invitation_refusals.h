#pragma once
// The invitation rules' refusals in the order they are checked, for every page that sends
// invitations: signed in as lead@print.example, in an organization whose private domain is
// "Print.example". An empty role means none is picked.
#include <vector>

namespace oz::test {

struct InvitationRefusal {
    const char *typed;
    const char *role;
    const char *toast;
};

inline const std::vector<InvitationRefusal> &invitationRefusals()
{
    static const std::vector<InvitationRefusal> cases{
        {"LEAD@PRINT.EXAMPLE", "design", "You can't invite yourself."},
        {"", "design", "Enter a valid email address."},
        {"ab", "design", "Enter a valid email address."},
        {"a@b@c", "design", "Enter a valid email address."},
        {"x@elsewhere.example", "", "Please select a role for this member."},
        {"x@elsewhere.example", "design", "This email's domain doesn't match your organisation's private domain."},
    };
    return cases;
}

} // namespace oz::test
