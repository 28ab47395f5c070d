// Which invitations may go out, checked in order, and to which address.
#include "screens/people/invitation_rules.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;
using Kind = InvitationVerdict::Kind;

// Calls judgeInvitation() directly, without page or server, and checks the verdict's kind together
// with its refusal text or cleaned address. The function takes the typed text, the picked role,
// the sender's own address and the organization. The last three are optional, and a missing
// organization gives needsOrganization once the earlier rules have passed.
Organization organizationAt(std::optional<QString> privateDomain)
{
    Organization organization;
    organization.privateDomain = std::move(privateDomain);
    return organization;
}

TEST(InvitationRules, RefusalsComeInOrder)
{
    const std::optional<QString> own = QStringLiteral("lead@print.example");
    const std::optional<Organization> org = organizationAt(QStringLiteral("Print.example"));
    struct Case {
        const char *typed;
        std::optional<QString> role;
        const char *refusal;
    };
    for (const Case &c : {Case{" LEAD@Print.example ", "design", "You can't invite yourself."},
                          Case{"", "design", "Enter a valid email address."},
                          Case{"   ", "design", "Enter a valid email address."},
                          Case{"ab", "design", "Enter a valid email address."},
                          Case{"a@b@c", "design", "Enter a valid email address."},
                          Case{"x@elsewhere.example", std::nullopt, "Please select a role for this member."},
                          Case{"x@elsewhere.example", "design", "This email's domain doesn't match your organisation's private domain."}}) {
        const InvitationVerdict verdict = judgeInvitation(QString::fromUtf8(c.typed), c.role, own, org);
        EXPECT_EQ(verdict.kind, Kind::refused) << c.typed;
        EXPECT_EQ(verdict.refusal, QString::fromUtf8(c.refusal)) << c.typed;
    }
}

TEST(InvitationRules, TheOrganizationIsAskedForOnlyOnceAddressAndRolePass)
{
    // A malformed address is refused even though no organization is known.
    EXPECT_EQ(judgeInvitation("ab", QStringLiteral("design"), std::nullopt, std::nullopt).kind, Kind::refused);
    const InvitationVerdict verdict = judgeInvitation("  Foo@Bar.com ", QStringLiteral("design"), std::nullopt, std::nullopt);
    EXPECT_EQ(verdict.kind, Kind::needsOrganization);
    // The address handed on is trimmed and in lower case.
    EXPECT_EQ(verdict.address, "foo@bar.com");
}

TEST(InvitationRules, ThePrivateDomainAdmitsItsOwnAddressesAndWebmailWhateverItsCase)
{
    struct Case {
        const char *typed;
        std::optional<QString> privateDomain;
        Kind kind;
    };
    // With a private domain set, its own addresses and gmail.com pass while other.example is
    // refused. Without one, other.example passes too.
    for (const Case &c : {Case{"Ann@PRINT.example", QStringLiteral("Print.Example"), Kind::send},
                          Case{"ann@gmail.com", QStringLiteral("print.example"), Kind::send},
                          Case{"ann@other.example", QStringLiteral("print.example"), Kind::refused},
                          Case{"ann@other.example", std::nullopt, Kind::send}}) {
        const InvitationVerdict verdict = judgeInvitation(QString::fromUtf8(c.typed), QStringLiteral("viewer"), std::nullopt,
                                                          organizationAt(c.privateDomain));
        EXPECT_EQ(verdict.kind, c.kind) << c.typed;
    }
}

} // namespace
} // namespace oz::test
