/*
 * Drives the page that creates a client company, from a refused blank name to a failed and a
 * successful creation. Each test opens the page, fills in both fields and presses the button, then
 * looks at the route stack, the toast and the recorded POST to /companies. A created company also
 * lands in a shared provider, which is how the add-project form comes to offer it.
 */
#include "screens/projects/create_client_screen.h"

#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "screens/projects/add_project_screen.h"
#include "tests/app/screens/projects/older_pages_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

class CreateClientTest : public OlderProjectPagesTest
{
protected:
    // Pushes the page by hand under its route name and keeps it in the fixture, where fillIn and
    // the tests find it.
    CreateClientScreen *openPage()
    {
        page = new CreateClientScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("createClient"));
        QCoreApplication::processEvents();
        return page;
    }

    // Needs openPage first, as page is null until then.
    void fillIn(const QString &name, const QString &description)
    {
        QTest::keyClicks(page->nameField(), name);
        page->descriptionField()->setPlainText(description);
    }

    CreateClientScreen *page = nullptr;
};

TEST_F(CreateClientTest, ABlankNameIsAskedForAndNothingIsSent)
{
    openPage();
    // The description is filled in, so the blank name is the only thing that can stop the sending.
    fillIn("   ", "Walk-in customer");
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    EXPECT_TRUE(page->nameError()->isVisible());
    EXPECT_EQ(page->nameError()->text(), "Client name is required");
    EXPECT_EQ(ScreenFlowFixture::toast(), "Make sure to fill in the required inputs");
    EXPECT_FALSE(page->isCreating());
    EXPECT_TRUE(requestsTo("POST", "/companies").empty());
}

TEST_F(CreateClientTest, CreatesTheClientAndClosesSoTheProjectFormOffersIt)
{
    ScriptedReply created = ScriptedReply::json(201, R"({"createdAt":"2026-03-01T09:00:00Z"})");
    // Keeps the request open long enough for the covered state to be seen before the page closes.
    created.delay = std::chrono::milliseconds(300);
    server().route("POST", "/companies", created);
    openPage();
    fillIn("Harbour Market", "Weekend market stalls");
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->isCreating(); })) << "the page is covered while the company is sent";
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage}));

    const std::vector<RecordedRequest> posts = requestsTo("POST", "/companies");
    ASSERT_EQ(posts.size(), 1u);
    const tk::Json body = tk::Json::parse(posts.front().body.toStdString());
    EXPECT_EQ(body["name"], "Harbour Market");
    EXPECT_EQ(body["description"], "Weekend market stalls");
    EXPECT_EQ(body["createdBy"], "u1");
    EXPECT_EQ(body["isActive"], true);

    auto *form = openRoute<AddProjectScreen>(routes::kProjectsAdd, {});
    ASSERT_TRUE(form);
    // The test loads no companies itself, so finding the new client at the top shows that the form
    // read it from the shared list.
    EXPECT_EQ(form->clientList()->itemText(0), "Harbour Market");
}

TEST_F(CreateClientTest, AFailedCreationSaysSoAndKeepsThePageWithItsText)
{
    server().route("POST", "/companies", ScriptedReply::json(500, "down"));
    openPage();
    fillIn("Harbour Market", "Weekend market stalls");
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Error creating company profile"; }));
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isCreating(); })) << "the cover goes with the answer";
    EXPECT_EQ(fixture.navigator->currentPage(), page);
    EXPECT_EQ(page->nameField()->text(), "Harbour Market");
    EXPECT_EQ(page->descriptionField()->toPlainText(), "Weekend market stalls");
    // The failure must add nothing to the shared list. That makes the count of one at the end the
    // work of the second attempt alone.
    EXPECT_TRUE(fixture.container.read(clientCompaniesProvider).companies.empty());

    server().route("POST", "/companies", ScriptedReply::json(201, R"({"createdAt":"2026-03-01T09:00:00Z"})"));
    // The fields are left as they are, so this press sends the text that survived the failure.
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage})) << "and it can be sent again";
    EXPECT_EQ(fixture.container.read(clientCompaniesProvider).companies.size(), 1u);
}

} // namespace
} // namespace oz::test
