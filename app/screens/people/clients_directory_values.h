#pragma once
// What the clients directory shows of the live company list for the user's search, status chip
// and sort: each chip's count after the search and before the status filter, and the visible
// companies in sorted order. Computed afresh on every change; the list itself is never changed.
#include "core/models/company.h"
#include "enums/filter_status.h"
#include "screens/people/sort_field.h"

#include <QString>

#include <array>
#include <vector>

namespace oz::people {

struct ClientsQuery {
    QString search; // as typed: not trimmed
    FilterStatus status = FilterStatus::all;
    SortField sortField = SortField::name; // name or joined
    bool ascending = true;
};

struct ClientsDirectoryValues {
    std::array<int, 3> counts{}; // by FilterStatus
    std::vector<Company> visible;

    [[nodiscard]] int count(FilterStatus status) const { return counts[std::size_t(status)]; }
};

// The search text, lower-cased, is found in the name, else the contact's name, else the e-mail,
// else the industry; a field the company lacks never matches.
[[nodiscard]] bool matchesClientSearch(const Company &company, const QString &search);
// Names compare lower-cased, code unit by code unit; "joined" by creation time, a company the
// server has not yet dated first.
[[nodiscard]] std::vector<Company> sortedClients(std::vector<Company> companies, SortField field, bool ascending);
[[nodiscard]] ClientsDirectoryValues clientsDirectoryValues(const std::vector<Company> &companies, const ClientsQuery &query);

} // namespace oz::people
