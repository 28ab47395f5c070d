#include "providers/employee_provider.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/app/providers/provider_settle.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QByteArray kEmployee = R"({"success":true,"data":{"id":"e1","name":"Ada","email":"ada@print.example"}})";
const QByteArray kEmployees = R"({"success":true,"data":[{"id":"e1","name":"Ada","email":"ada@print.example"},)"
                              R"({"id":"e2","name":"Bo","email":"bo@print.example","isActive":false}]})";

int requestsTo(const FakeServer &server, const QByteArray &method, const QString &path)
{
    int count = 0;
    for (const RecordedRequest &request : server.requests())
        count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

TEST(EmployeeProviders, EqualSavesShareOneRequestAndAnUpdateReloadsTheLists)
{
    TransportFixture fixture;
    fixture.server.route("GET", "/api/employees", ScriptedReply::json(200, kEmployees));
    fixture.server.route("GET", "/api/employees/e1", ScriptedReply::json(200, kEmployee));
    fixture.server.route("POST", "/api/employees", ScriptedReply::json(200, kEmployee));
    fixture.server.route("PATCH", "/api/employees/e1", ScriptedReply::json(200, kEmployee));
    tk::ProviderContainer container;

    const auto &inactive = settled(container, filteredEmployeesProvider({.status = "inactive"}));
    ASSERT_TRUE(inactive.value());
    EXPECT_EQ(inactive.value()->size(), 1u);
    (void)settled(container, employeeProvider(QStringLiteral("e1")));

    const tk::Json fields = tk::Json::parse(R"({"name":"Ada","email":"ada@print.example"})");
    (void)settled(container, createEmployeeProvider(fields));
    (void)settled(container, createEmployeeProvider(tk::Json::parse(R"({"name":"Ada","email":"ada@print.example"})")));
    EXPECT_EQ(requestsTo(fixture.server, "POST", "/api/employees"), 1);
    (void)settled(container, employeesProvider);
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees"), 2);

    const EmployeeUpdate update{.id = "e1", .fields = tk::Json::parse(R"({"phone":"1"})")};
    (void)settled(container, updateEmployeeProvider(update));
    (void)settled(container, updateEmployeeProvider(EmployeeUpdate{.id = "e1", .fields = tk::Json::parse(R"({"phone":"1"})")}));
    EXPECT_EQ(requestsTo(fixture.server, "PATCH", "/api/employees/e1"), 1);

    (void)settled(container, employeesProvider);
    (void)settled(container, employeeProvider(QStringLiteral("e1")));
    // Loaded at first, then again after the create and again after the update.
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees"), 3);
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees/e1"), 2);
}

} // namespace
} // namespace oz::test
