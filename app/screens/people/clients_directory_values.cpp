/*
 * Turns the full company list and the user's query into what the directory shows. Each company
 * passes the search first, is then counted, and only after that meets the status filter; the
 * survivors are copied and sorted. The functions keep no state, so the same list and query give
 * the same result.
 */
#include "screens/people/clients_directory_values.h"

#include <algorithm>
#include <limits>

namespace oz::people {
namespace {

// The needle must already be lower-cased; only the field is lowered here.
bool clientFieldHolds(const std::optional<QString> &field, const QString &needle)
{
    return field && field->toLower().contains(needle);
}

bool passesClientStatus(const Company &company, FilterStatus status)
{
    switch (status) {
    case FilterStatus::all:
        return true;
    case FilterStatus::active:
        return company.isActive;
    case FilterStatus::inactive:
        return !company.isActive;
    }
    return true;
}

// Sorts on a key taken once per company, which keeps a keystroke over thousands of them quick.
template<typename Key>
std::vector<Company> sortedClientsBy(std::vector<Company> companies, bool ascending, Key (*keyOf)(const Company &))
{
    std::vector<std::pair<Key, Company>> keyed;
    keyed.reserve(companies.size());
    // std::move only makes a reference here; the company is moved inside emplace_back, after keyOf
    // has read it and returned its key.
    for (Company &company : companies)
        keyed.emplace_back(keyOf(company), std::move(company));
    // Descending swaps the comparison instead of reversing the result, so companies with equal
    // keys keep their incoming order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [ascending](const auto &a, const auto &b) { return ascending ? a.first < b.first : b.first < a.first; });
    companies.clear();
    for (auto &entry : keyed)
        companies.push_back(std::move(entry.second));
    return companies;
}

QString clientNameKey(const Company &company)
{
    return company.name.toLower();
}

qint64 clientJoinedKey(const Company &company)
{
    const std::optional<DateTime> &created = company.createdAtIfKnown();
    // The smallest value puts undated companies first when ascending and last when descending.
    return created ? created->microsecondsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

bool matchesClientSearch(const Company &company, const QString &search)
{
    if (search.isEmpty())
        return true;
    // Spaces count as typed: a search for a single space finds only companies with a space in one
    // of these fields.
    const QString needle = search.toLower();
    return company.name.toLower().contains(needle) || clientFieldHolds(company.contactName, needle)
           || clientFieldHolds(company.email, needle) || clientFieldHolds(company.industry, needle);
}

std::vector<Company> sortedClients(std::vector<Company> companies, SortField field, bool ascending)
{
    if (field == SortField::joined)
        return sortedClientsBy(std::move(companies), ascending, &clientJoinedKey);
    // Any field other than joined sorts by name.
    return sortedClientsBy(std::move(companies), ascending, &clientNameKey);
}

ClientsDirectoryValues clientsDirectoryValues(const std::vector<Company> &companies, const ClientsQuery &query)
{
    ClientsDirectoryValues values;
    std::vector<Company> visible;
    for (const Company &company : companies) {
        if (!matchesClientSearch(company, query.search))
            continue;
        // Counted before the status filter, so the chips keep their numbers whichever one is
        // chosen. With 3 active and 2 inactive matches the counts are 5, 3 and 2, and choosing
        // inactive shows 2 companies.
        ++values.counts[std::size_t(FilterStatus::all)];
        ++values.counts[std::size_t(company.isActive ? FilterStatus::active : FilterStatus::inactive)];
        if (passesClientStatus(company, query.status))
            visible.push_back(company);
    }
    values.visible = sortedClients(std::move(visible), query.sortField, query.ascending);
    return values;
}

} // namespace oz::people
