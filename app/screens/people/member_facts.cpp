/*
 * Turns a member into captioned facts that the panel and the pushed page both show, so their
 * wording and order agree.
 */
#include "screens/people/member_facts.h"

#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"

namespace oz::people {

MemberFact memberEmailFact(const Member &member)
{
    // Values go by position: icon, caption, value, icon colour, copyable.
    return {AppIcon::Envelope, QStringLiteral("Email"), member.email, std::nullopt, true};
}

std::vector<MemberFact> memberAccessFacts(const Member &member)
{
    return {
        {roleIcon(member.role), roleCaption(member.role), roleLabel(member.role), roleColor(member.role)},
        {AppIcon::Calendar, QStringLiteral("Joined"), longDate(member.createdAt), std::nullopt},
        {AppIcon::Assignment, QStringLiteral("Assigned tasks"), assignedTasksLine(member), std::nullopt},
    };
}

} // namespace oz::people
