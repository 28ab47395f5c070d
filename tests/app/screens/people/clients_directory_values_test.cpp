// What the clients directory derives from the live list for a search, a status chip and a sort.
#include "screens/people/clients_directory_values.h"
#include "tests/app/screens/people/client_fixtures.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// The ids keep the list's order, so comparing them checks the order of the companies as well as
// which ones are there.
QStringList clientIdsOf(const std::vector<Company> &companies)
{
    QStringList ids;
    for (const Company &company : companies)
        ids << company.id;
    return ids;
}

TEST(ClientsDirectoryValues, ChipCountsFollowTheSearchButNotTheStatusChip)
{
    std::vector<Company> companies = someClients(); // c2 inactive
    // With these three there are seven companies. The search leaves out c3, so six remain: c2 and
    // c5 are inactive, c1, c4, c6 and c7 active.
    companies.push_back(companyOf("c5", "Echo Media", {{"isActive", false}, {"industry", "Media"}}));
    companies.push_back(companyOf("c6", "Fern Retail", {{"industry", "Retail"}}));
    companies.push_back(companyOf("c7", "Glow Retail Group"));
    // The counts must be the same in all three passes. Only the visible list depends on the chip,
    // with 6, 4 and 2 companies in turn.
    for (const FilterStatus status : {FilterStatus::all, FilterStatus::active, FilterStatus::inactive}) {
        const ClientsDirectoryValues values = clientsDirectoryValues(companies, {.search = QStringLiteral("e"), .status = status});
        EXPECT_EQ(values.count(FilterStatus::all), 6) << "all but \"city signs co\", whose only e is in no searched field";
        EXPECT_EQ(values.count(FilterStatus::active), 4);
        EXPECT_EQ(values.count(FilterStatus::inactive), 2);
        EXPECT_EQ(int(values.visible.size()), values.count(status));
    }
}

TEST(ClientsDirectoryValues, TheSearchLooksAtNameContactEmailAndIndustryOnly)
{
    const std::vector<Company> companies = someClients();
    struct Case {
        const char *search;
        QStringList found;
        const char *why;
    };
    for (const Case &c : {Case{"", {"c1", "c2", "c3", "c4"}, "an empty search matches every company"},
                          Case{"ben hale", {"c2"}, "by contact"},
                          Case{"@acme", {"c1"}, "by e-mail"},
                          Case{"MEDIA", {"c2"}, "by industry, and an upper-case query finds lower-case text"},
                          Case{"CITY SIGNS", {"c3"}, "an upper-case query finds a lower-case name"},
                          Case{"555", {}, "the phone is not searched"},
                          Case{"city", {"c3"}, "a company with no contact, e-mail or industry is found by its name"},
                          Case{"  ", {"c4"}, "blanks match only fields holding blanks (not trimmed)"},
                          Case{" ", {"c1", "c2", "c3", "c4"}, "one blank is in every name with two words"}}) {
        const ClientsDirectoryValues values = clientsDirectoryValues(companies, {.search = QString::fromUtf8(c.search)});
        QStringList found = clientIdsOf(values.visible);
        // The expected lists are in id order. Sorting here keeps this test about which companies
        // match, whatever order the directory shows them in.
        found.sort();
        EXPECT_EQ(found, c.found) << c.why;
    }
    // The word stands in the description alone, so a match could come from nowhere else.
    Company described = companyOf("c9", "Plain", {{"description", "window graphics"}});
    EXPECT_FALSE(matchesClientSearch(described, QStringLiteral("window"))) << "the description is not searched";
}

TEST(ClientsDirectoryValues, NamesSortLowerCasedAndJoinedByCreationTime)
{
    // The ids, the names and the creation times each give a different order, so a sort by the
    // wrong key shows. By time the order is c (2024), d (January 2025), b (June 2025), A (2026).
    const std::vector<Company> companies{companyOf("b", "banner house", {{"createdAt", "2025-06-01T00:00:00Z"}}),
                                         companyOf("A", "Acme", {{"createdAt", "2026-01-01T00:00:00Z"}}),
                                         companyOf("c", "Zed", {{"createdAt", "2024-01-01T00:00:00Z"}}),
                                         companyOf("d", "_under", {{"createdAt", "2025-01-01T00:00:00Z"}})};
    // Without lower-casing, the capitals of Acme and Zed would come before '_' and the result
    // would be A, c, d, b.
    EXPECT_EQ(clientIdsOf(sortedClients(companies, SortField::name, true)), (QStringList{"d", "A", "b", "c"}))
        << "lower-cased, code unit by code unit: '_' comes before the lower-case letters";
    // No two names or times are equal, so descending is the exact reverse of ascending and the
    // order of ties is left open.
    EXPECT_EQ(clientIdsOf(sortedClients(companies, SortField::name, false)), (QStringList{"c", "b", "A", "d"}));
    EXPECT_EQ(clientIdsOf(sortedClients(companies, SortField::joined, true)), (QStringList{"c", "d", "b", "A"}));
    EXPECT_EQ(clientIdsOf(sortedClients(companies, SortField::joined, false)), (QStringList{"A", "b", "d", "c"}));
    // Callers get a sorted copy, and the list they passed in stays in its own order.
    EXPECT_EQ(clientIdsOf(companies), (QStringList{"b", "A", "c", "d"})) << "the list itself is not changed";
}

} // namespace
} // namespace oz::test
