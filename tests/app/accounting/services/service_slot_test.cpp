/*
 * Checks that a service slot builds its service on the first get with the client it is given, and
 * hands back that same object on later calls.
 */
#include "accounting/src/services/service_slot.h"

#include "accounting/src/data/remote/books_api.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Counts constructions, which exposes both an early build and a repeated one.
int servicesMade = 0;

struct CountedService {
    explicit CountedService(BooksApi &client) : api(client) { ++servicesMade; }
    BooksApi &api;
};

TEST(ServiceSlot, MakesItsServiceOnFirstUseOnceWithTheClient)
{
    BooksApi api(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("t"));
    ServiceSlot<CountedService> slot;
    EXPECT_EQ(servicesMade, 0);

    CountedService &first = slot.get(api);
    CountedService &again = slot.get(api);

    EXPECT_EQ(&first, &again);
    EXPECT_EQ(&first.api, &api);
    EXPECT_EQ(servicesMade, 1);
}

} // namespace
} // namespace oz::accounting
