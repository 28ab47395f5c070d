/*
 * Runs the employee providers against a scripted HTTP server and judges them mainly by the
 * requests that server recorded. The first test takes one container through loading, creating and
 * updating, so its request counts build on each other and the order of its steps matters. The
 * second makes a save fail once and repeats it with equal arguments.
 */
#include "providers/employee_provider.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/app/providers/provider_settle.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QByteArray kEmployee = R"({"success":true,"data":{"id":"e1","name":"Ada","email":"ada@print.example"}})";
// Bo alone carries isActive false, so the inactive filter leaves one of these two rows.
const QByteArray kEmployees = R"({"success":true,"data":[{"id":"e1","name":"Ada","email":"ada@print.example"},)"
                              R"({"id":"e2","name":"Bo","email":"bo@print.example","isActive":false}]})";

// The path must match exactly, so a GET of /api/employees/e1 is not counted under /api/employees.
int requestsTo(const FakeServer &server, const QByteArray &method, const QString &path)
{
    int count = 0;
    for (const RecordedRequest &request : server.requests())
        count += request.method == method && request.path == path ? 1 : 0;
    return count;
}

// Keeps the order of the server's record, so comparing the result checks the sequence of saves as
// well as their content.
std::vector<QByteArray> bodiesOf(const FakeServer &server, const QByteArray &method, const QString &path)
{
    std::vector<QByteArray> bodies;
    for (const RecordedRequest &request : server.requests())
        if (request.method == method && request.path == path)
            bodies.push_back(request.body);
    return bodies;
}

// An edit back to what was saved before is a save of its own: the server must end with it.
TEST(EmployeeProviders, EverySaveSendsItsRequestAndAnUpdateReloadsTheLists)
{
    TransportFixture fixture;
    fixture.server.route("GET", "/api/employees", ScriptedReply::json(200, kEmployees));
    fixture.server.route("GET", "/api/employees/e1", ScriptedReply::json(200, kEmployee));
    fixture.server.route("POST", "/api/employees", ScriptedReply::json(200, kEmployee));
    fixture.server.route("PATCH", "/api/employees/e1", ScriptedReply::json(200, kEmployee));
    tk::ProviderContainer container;

    // This read brings about the first GET of the list, which the counts below include.
    const auto &inactive = settled(container, filteredEmployeesProvider({.status = "inactive"}));
    ASSERT_TRUE(inactive.value());
    EXPECT_EQ(inactive.value()->size(), 1u);
    (void)settled(container, employeeProvider(QStringLiteral("e1")));

    const tk::Json fields = tk::Json::parse(R"({"name":"Ada","email":"ada@print.example"})");
    (void)settled(container, createEmployeeProvider(EmployeeSave::of({}, fields)));
    (void)settled(container, createEmployeeProvider(EmployeeSave::of({}, fields)));
    // Both creates carry equal fields. A provider that reused the result for an equal argument
    // would leave this at 1.
    EXPECT_EQ(requestsTo(fixture.server, "POST", "/api/employees"), 2);
    (void)settled(container, employeesProvider);
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees"), 2);

    const tk::Json a = tk::Json::parse(R"({"phone":"1"})");
    const tk::Json b = tk::Json::parse(R"({"phone":"2"})");
    // The third edit equals the first. If its earlier result were reused, the server would be left
    // with phone 2.
    for (const tk::Json &edit : {a, b, a})
        EXPECT_TRUE(settled(container, updateEmployeeProvider(EmployeeSave::of(QStringLiteral("e1"), edit))).value());
    EXPECT_EQ(bodiesOf(fixture.server, "PATCH", "/api/employees/e1"),
              (std::vector<QByteArray>{R"({"phone":"1"})", R"({"phone":"2"})", R"({"phone":"1"})"}));

    (void)settled(container, employeesProvider);
    (void)settled(container, employeeProvider(QStringLiteral("e1")));
    // Loaded at first, then again after the creates and again after the updates.
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees"), 3);
    // One load before the creates and one after the updates: the three PATCH requests together
    // cost a single reload of e1.
    EXPECT_EQ(requestsTo(fixture.server, "GET", "/api/employees/e1"), 2);
}

TEST(EmployeeProviders, ARetryAfterAFailedSaveSendsAgain)
{
    TransportFixture fixture;
    int patches = 0;
    // The handler counts its own calls: the first PATCH gets a 500, later ones succeed.
    fixture.server.route("PATCH", "/api/employees/e1", [&patches](const RecordedRequest &) {
        return ++patches == 1 ? ScriptedReply::json(500, R"({"message":"down"})") : ScriptedReply::json(200, kEmployee);
    });
    tk::ProviderContainer container;
    const tk::Json fields = tk::Json::parse(R"({"phone":"1"})");

    EXPECT_TRUE(settled(container, updateEmployeeProvider(EmployeeSave::of(QStringLiteral("e1"), fields))).hasError());
    // Built from the same id and fields as the failed save, so a kept error would show up here
    // instead of Ada.
    const auto &retried = settled(container, updateEmployeeProvider(EmployeeSave::of(QStringLiteral("e1"), fields)));
    ASSERT_TRUE(retried.value());
    EXPECT_EQ(retried.value()->name, "Ada");
    EXPECT_EQ(patches, 2);
}

} // namespace
} // namespace oz::test
