#pragma once
// What the members directory shows of the live list for the user's search, role chip and sort:
// the chips (every role of the whole list, the table's roles first in table order, then the
// others as they first appear), each chip's count after the search, the chip in effect (the
// chosen one while any member still has that role, "All" otherwise) and the visible members in
// sorted order. Computed afresh on every change; the list itself is never changed.
#include "core/models/member.h"
#include "screens/people/sort_field.h"

#include <QHash>
#include <QString>

#include <vector>

namespace oz::people {

inline const QString kAllRoles = QStringLiteral("all");

struct MembersQuery {
    QString search; // as typed: not trimmed
    QString roleFilter = kAllRoles;
    SortField sortField = SortField::name;
    bool ascending = true;
};

struct MembersDirectoryValues {
    std::vector<QString> chipRoles; // lower case
    QHash<QString, int> counts;     // "all" and each chip role
    QString effectiveFilter;
    std::vector<Member> visible;
};

// The search text, lower-cased, is found in the member's name, else in their e-mail.
[[nodiscard]] bool matchesMemberSearch(const Member &member, const QString &search);
// Names compare lower-cased, roles as stored, join dates in time order.
[[nodiscard]] std::vector<Member> sortedMembers(std::vector<Member> members, SortField field, bool ascending);
[[nodiscard]] MembersDirectoryValues membersDirectoryValues(const std::vector<Member> &members, const MembersQuery &query);

} // namespace oz::people
