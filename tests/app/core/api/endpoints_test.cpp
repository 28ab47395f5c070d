/*
 * Checks the paths built for the API and what one of them looks like once sent. The builders
 * return plain text with a blank between the date and the time; the encoding happens later, on the
 * way through LocalHttp.
 */
#include "core/api/endpoints.h"

#include "core/api/local_http.h"
#include "tests/app/core/testing/sync_wait.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(ApiEndpoints, BuildsPaths)
{
    struct Row {
        const char *name;
        QString path;
        QString expected;
    };
    // The local time is written with its own digits and no suffix, the UTC one with a Z.
    // Milliseconds are padded to three digits, so 45 becomes .045.
    const QDateTime localTime(QDate(2024, 3, 5), QTime(9, 7, 2, 45), Qt::LocalTime);
    const QDateTime utcTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    const Row rows[] = {
        {"progress_logs", ApiEndpoints::projectProgressLogs("p1"), "/projects/p1/progressLogs"},
        {"progress_logs_without_since", ApiEndpoints::getProgressLogByProject("p1"), "/projects/p1/progressLogs"},
        {"progress_logs_since_local", ApiEndpoints::getProgressLogByProject("p1", localTime),
         "/projects/p1/progressLogs?since=2024-03-05 09:07:02.045"},
        {"progress_logs_since_utc", ApiEndpoints::getProgressLogByProject("p1", utcTime),
         "/projects/p1/progressLogs?since=2024-12-31 23:59:59.999Z"},
        {"last_modified", ApiEndpoints::getProjectProgressLogLastModified("p1"), "/projects/p1/progressLogs/last-modified"},
        {"create_task", ApiEndpoints::createTask("p1"), "/projects/p1/tasks"},
        {"clients", ApiEndpoints::projectClients("p1"), "/projects/p1/clients"},
        {"member", ApiEndpoints::getCurrentOrgMember("m9"), "/organizations/members/m9"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.path, row.expected);
    }
}

TEST(ApiEndpoints, TheSpaceOfTheSinceTimeIsPercentEncodedOnTheWire)
{
    TransportFixture fixture;
    fixture.server.setFallback([](const RecordedRequest &) { return ScriptedReply::json(200, "[]"); });
    LocalHttp http(fixture.baseUrl());
    const QDateTime since(QDate(2024, 3, 5), QTime(9, 7, 2, 45), Qt::UTC);

    syncWait(http.get(ApiEndpoints::getProgressLogByProject("p1", since)));

    // The blank turns into %20 while the colons stay as they are. value(0) yields an empty request
    // if none arrived, so the comparison fails instead of reading past the list.
    EXPECT_EQ(fixture.server.requests().value(0).query, "since=2024-03-05%2009:07:02.045Z");
}

} // namespace
} // namespace oz::test
