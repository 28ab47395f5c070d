/*
 * Turns the whole member list and the user's query into chips, counts and sorted visible members.
 * The roles are gathered from the full list first, then one pass applies the search, counts the
 * matches by role and keeps those that pass the role filter; sortedMembers orders what is left.
 * The functions keep no state between calls.
 */
#include "screens/people/members_directory_values.h"

#include "screens/people/member_roles.h"

#include <algorithm>

namespace oz::people {

bool matchesMemberSearch(const Member &member, const QString &search)
{
    // An empty search matches everyone. Spaces count as typed, so a lone space matches just the
    // members with a space in their name or e-mail.
    if (search.isEmpty())
        return true;
    const QString needle = search.toLower();
    return member.name.toLower().contains(needle) || member.email.toLower().contains(needle);
}

std::vector<Member> sortedMembers(std::vector<Member> members, SortField field, bool ascending)
{
    const auto compare = [field](const Member &a, const Member &b) -> int {
        switch (field) {
        case SortField::name:
            return a.name.toLower().compare(b.name.toLower());
        case SortField::role:
            // Case matters here: "Admin" sorts before "admin", since capitals have lower code
            // points.
            return a.role.compare(b.role);
        case SortField::joined:
        {
            const qint64 at = a.createdAt.microsecondsSinceEpoch();
            const qint64 bt = b.createdAt.microsecondsSinceEpoch();
            return at < bt ? -1 : (bt < at ? 1 : 0);
        }
        default: // the employees' keys
            // Every pair ties, and the stable sort then leaves the members in the order given.
            return 0;
        }
        return 0;
    };
    if (field == SortField::name) {
        // Lower-casing once per member keeps a keystroke over thousands of members quick.
        std::vector<std::pair<QString, Member>> keyed;
        keyed.reserve(members.size());
        for (Member &member : members)
            keyed.emplace_back(member.name.toLower(), std::move(member));
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto &a, const auto &b) {
            const int order = a.first.compare(b.first);
            // Descending turns the test round instead of reversing the result, so members with
            // equal names keep their given order in both directions.
            return ascending ? order < 0 : order > 0;
        });
        // The members were moved from above, so the emptied vector is refilled from the sorted
        // pairs.
        members.clear();
        for (auto &entry : keyed)
            members.push_back(std::move(entry.second));
        return members;
    }
    std::stable_sort(members.begin(), members.end(), [&](const Member &a, const Member &b) {
        const int order = compare(a, b);
        return ascending ? order < 0 : order > 0;
    });
    return members;
}

MembersDirectoryValues membersDirectoryValues(const std::vector<Member> &members, const MembersQuery &query)
{
    MembersDirectoryValues values;
    std::vector<QString> presentRoles;
    // Runs parallel to members: lowerRoles[i] is the role of members[i], so the main loop below
    // need not lower-case it again.
    std::vector<QString> lowerRoles;
    lowerRoles.reserve(members.size());
    for (const Member &member : members) {
        lowerRoles.push_back(member.role.toLower());
        if (std::find(presentRoles.begin(), presentRoles.end(), lowerRoles.back()) == presentRoles.end())
            presentRoles.push_back(lowerRoles.back());
    }
    const auto present = [&](const QString &role) {
        return std::find(presentRoles.begin(), presentRoles.end(), role) != presentRoles.end();
    };
    for (const Role &role : kRoles())
        if (present(role.value))
            values.chipRoles.push_back(role.value);
    for (const QString &role : presentRoles)
        if (!roleByValue(role))
            values.chipRoles.push_back(role);

    // Each chip starts at 0, so a role whose members all fail the search still has a count to
    // show.
    for (const QString &role : values.chipRoles)
        values.counts.insert(role, 0);
    // Chips come from the unsearched list, so a search without hits does not drop the chosen role.
    // The filter must be in lower case to equal a chip.
    const bool filtered = query.roleFilter != kAllRoles
                          && std::find(values.chipRoles.begin(), values.chipRoles.end(), query.roleFilter) != values.chipRoles.end();
    values.effectiveFilter = filtered ? query.roleFilter : kAllRoles;
    int matching = 0;
    std::vector<Member> visible;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Member &member = members[index];
        if (!matchesMemberSearch(member, query.search))
            continue;
        ++matching;
        // Counted after the search but before the role filter. If the search matches one admin and
        // two guests and the filter is "guest", the counts are 1, 2 and 3 for all, and two members
        // are visible.
        ++values.counts[lowerRoles[index]];
        if (!filtered || lowerRoles[index] == query.roleFilter)
            visible.push_back(member);
    }
    values.counts.insert(kAllRoles, matching);
    values.visible = sortedMembers(std::move(visible), query.sortField, query.ascending);
    return values;
}

} // namespace oz::people
