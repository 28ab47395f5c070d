/*
 * Tests how the session's company list follows the server when companies are loaded, created and
 * updated. Calls go through ClientCompaniesNotifier, held in a provider container, or straight to
 * CompanyRepo::updateCompany, and a scripted server answers them. A success changes the held list,
 * while a failure leaves it as it was: load hides its failure, create throws a fixed text and
 * update returns the error as an optional string. A reply must be queued before the call that uses
 * it.
 */
#include "core/repositories/company_repo.h"

#include "core/models/current_user.h"
#include "providers/client_companies_provider.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

const QByteArray kTwoCompanies = R"([
    {"id":"c1","name":"Acme","description":"Signs","createdAt":"2024-03-01T08:00:00.000Z"},
    {"id":"c2","name":"Bolt","description":"Print","createdAt":"2024-03-02T08:00:00.000Z","kind":"supplier"}])";
const QByteArray kCreated = R"({"createdAt":"2024-05-06T07:08:09.000Z"})";

class CompanyRepoTest : public testing::Test
{
protected:
    // CurrentUser is shared by the whole process, so the destructor clears what is set here;
    // otherwise this user would still be set when the next test starts.
    CompanyRepoTest()
    {
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"u1","name":"Ada","role":"admin","email":"ada@print.example","createdAt":"2024-01-02T03:04:05.000Z"})")));
    }
    ~CompanyRepoTest() override { CurrentUser::clear(); }

    // The session's list, held on a container of the test's own.
    ClientCompaniesNotifier &holder() { return sessionContainer->notifier(clientCompaniesProvider); }
    // Refers into the current container's state: the reference dies with the container when
    // newSession replaces it, so ask again rather than keep it.
    const std::vector<Company> &companies() { return sessionContainer->read(clientCompaniesProvider).companies; }
    void newSession() { sessionContainer = std::make_unique<tk::ProviderContainer>(); }

    // A failed ASSERT leaves this helper but not the test that called it.
    void loadTwoCompanies()
    {
        fixture.server.enqueue(ScriptedReply::json(200, kTwoCompanies));
        waitForTask(holder().load());
        ASSERT_EQ(companies().size(), 2u);
    }

    static Company newCompany() { return Company::create({.name = QStringLiteral("Cobalt Signs")}); }

    static std::string failureOf(QCoro::Task<Company> task)
    {
        try {
            (void)waitForTask(std::move(task));
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return "no failure";
    }

    // Members are destroyed in reverse order, so the container and its notifier go before the
    // server they call.
    TransportFixture fixture;
    std::unique_ptr<tk::ProviderContainer> sessionContainer = std::make_unique<tk::ProviderContainer>();
};

TEST_F(CompanyRepoTest, FetchReplacesTheListWithTheServersAndSendsTheToken)
{
    fixture.storeToken(QStringLiteral("tok"));
    loadTwoCompanies();
    EXPECT_EQ(companies()[0].name, "Acme");
    EXPECT_FALSE(companies()[1].isCustomer());
    const RecordedRequest request = fixture.server.requests().constLast();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/companies");
    EXPECT_EQ(request.header("Authorization"), "Bearer tok");
}

TEST_F(CompanyRepoTest, AFailedFetchKeepsTheEarlierList)
{
    loadTwoCompanies();
    // These cover a refusal, an object in place of a list, an entry with missing fields, text that
    // is not JSON and a dropped connection. One bad entry rejects the whole reply; nothing is
    // merged into the held list.
    const std::vector<ScriptedReply> failures{
        ScriptedReply::json(500, R"({"error":"down"})"),
        ScriptedReply::json(200, R"({"not":"a list"})"),
        ScriptedReply::json(200, R"([{"id":"c3"}])"),
        ScriptedReply::json(200, "not json"),
        ScriptedReply::dropped(),
    };
    for (const ScriptedReply &failure : failures) {
        SCOPED_TRACE(failure.body.toStdString());
        fixture.server.enqueue(failure);
        EXPECT_NO_THROW(waitForTask(holder().load()));
        ASSERT_EQ(companies().size(), 2u);
        EXPECT_EQ(companies()[1].id, "c2");
    }
}

TEST_F(CompanyRepoTest, CreateAppendsTheCompanyWithTheServersCreationTime)
{
    // Both statuses count as created. A new session per status starts with an empty list, so that
    // a size of 1 proves one append each time.
    for (const int status : {201, 209}) {
        SCOPED_TRACE(status);
        newSession();
        fixture.server.enqueue(ScriptedReply::json(status, kCreated));
        const Company sent = newCompany();
        const Company created = waitForTask(holder().create(sent));
        EXPECT_EQ(created.id, sent.id);
        EXPECT_EQ(created.createdAt(), *DateTime::parse("2024-05-06T07:08:09.000Z"));
        ASSERT_EQ(companies().size(), 1u);
        EXPECT_EQ(companies()[0].id, sent.id);
        const RecordedRequest request = fixture.server.requests().constLast();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(tk::Json::parse(request.body.toStdString()), sent.toJson());
    }
}

TEST_F(CompanyRepoTest, CreateFailsWithOneTextAndAddsNothing)
{
    // A 200 fails here even with a valid body, since create does not accept that status; a 201
    // fails when its creation time cannot be parsed or the body is not an object.
    const std::vector<ScriptedReply> failures{
        ScriptedReply::json(400, R"({"error":"name taken"})"),
        ScriptedReply::json(200, kCreated),
        ScriptedReply::json(201, R"({"createdAt":"yesterday"})"),
        ScriptedReply::json(201, R"([])"),
        ScriptedReply::dropped(),
    };
    for (const ScriptedReply &failure : failures) {
        SCOPED_TRACE(failure.body.toStdString());
        fixture.server.enqueue(failure);
        EXPECT_EQ(failureOf(holder().create(newCompany())), CompanyRepo::kCreateFailed);
        EXPECT_TRUE(companies().empty());
    }
}

TEST_F(CompanyRepoTest, UpdateReturnsTheServersErrorOrNothing)
{
    struct Row {
        ScriptedReply reply;
        std::optional<QString> result;
    };
    // The outcome depends on status and body together: a 209 is a success when "error" is null and
    // a refusal when it holds text. With a 400, an "error" that is missing or not a string, such
    // as 42, gives the fallback text.
    const std::vector<Row> rows{
        {ScriptedReply::json(201, "{}"), std::nullopt},
        {ScriptedReply::json(209, R"({"error":null})"), std::nullopt},
        {ScriptedReply::json(200, "{}"), std::nullopt},
        {ScriptedReply::json(209, R"({"error":"Name taken"})"), QStringLiteral("Name taken")},
        {ScriptedReply::json(400, R"({"error":"Name is required"})"), QStringLiteral("Name is required")},
        {ScriptedReply::json(400, "{}"), QString::fromLatin1(CompanyRepo::kUpdateFailed)},
        {ScriptedReply::json(400, R"({"error":42})"), QString::fromLatin1(CompanyRepo::kUpdateFailed)},
        {ScriptedReply::json(502, "<html>Bad gateway</html>"), QString::fromLatin1(CompanyRepo::kUpdateFailed)},
        // Qt sends a PUT once more after a dropped connection; both attempts are dropped.
        {ScriptedReply::dropped(), QString::fromLatin1(CompanyRepo::kUpdateFailed)},
    };
    const Company company = newCompany();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.reply.body.toStdString());
        fixture.server.enqueue(row.reply);
        if (row.reply.dropConnection)
            fixture.server.enqueue(row.reply);
        EXPECT_EQ(waitForTask(CompanyRepo::updateCompany(company)), row.result);
    }
    const RecordedRequest request = fixture.server.requests().constLast();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.path, "/companies/" + company.id);
}

TEST_F(CompanyRepoTest, TheHoldersUpdateReplacesItsCompanyOnlyWhenTheServerAccepts)
{
    loadTwoCompanies();
    // A copy, so that setting the phone does not touch the held company; the loaded reply has no
    // phone, which keeps the two different until the update is accepted.
    Company edited = companies().front();
    edited.phone = QStringLiteral("555 0123");
    fixture.server.enqueue(ScriptedReply::json(400, R"({"error":"Name is required"})"));
    EXPECT_EQ(waitForTask(holder().update(edited)), QStringLiteral("Name is required"));
    EXPECT_NE(companies().front().phone, edited.phone) << "a refusal changes nothing held";
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    EXPECT_EQ(waitForTask(holder().update(edited)), std::nullopt);
    EXPECT_EQ(companies().front(), edited);
    EXPECT_EQ(companies().size(), 2u);
}

} // namespace
} // namespace oz::test
