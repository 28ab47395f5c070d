/*
 * Checks the errors EmployeeRepository gives when the server's envelope reports no success and
 * when the HTTP call itself fails.
 */
#include "core/repositories/employee_repository.h"

#include "core/api/intercepted_http_client.h"
#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(EmployeeRepository, AnEnvelopeWithoutSuccessFails)
{
    TransportFixture fixture;
    const EmployeeRepository repo(std::make_shared<InterceptedHttpClient>(), fixture.baseUrl());
    fixture.server.enqueue(ScriptedReply::json(200, R"({"success":false})"));
    EXPECT_EQ(failureOf(repo.getEmployees()), "Failed to fetch employees");
    fixture.server.enqueue(ScriptedReply::json(200, R"({"success":false})"));
    EXPECT_EQ(failureOf(repo.updateEmployee(QStringLiteral("e/1"), tk::Json::object())), "Failed to update employee e/1");
    EXPECT_EQ(fixture.server.requests().constLast().method, "PATCH");
    // The slash in the id is escaped, so e/1 stays one path segment instead of two.
    EXPECT_EQ(fixture.server.requests().constLast().path, "/api/employees/e%2F1");
    // A failed status is reported with a request text that names it, not with "Failed to fetch
    // employees".
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    EXPECT_EQ(failureOf(repo.getEmployees()), "Request failed with status code 500");
}

} // namespace
} // namespace oz::test
