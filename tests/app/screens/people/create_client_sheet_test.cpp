// The sheet that adds or edits a client, over a loopback server: a blank name sends nothing,
// the bodies of a create and an edit (what an edit carries over, the grey of a company without
// a colour, an industry outside the choices kept), the footer while a save runs, and a refusal
// shown without "Exception: " with every entry kept.
#include "components/confirm_dialog.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "screens/people/create_client_sheet.h"
#include "screens/people/sheet_text_field.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/client_fixtures.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/json/json_document.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Shows the sheet over a blank page and reads back what reached the scripted server. A test sets
// its route, fills in the fields, presses the main button and then waits for the sheet to close or
// for a toast.
class CreateClientSheetTest : public testing::Test
{
protected:
    CreateClientSheetTest()
    {
        // The signed-in user is global state, so the destructor clears it. Otherwise the next test
        // would start with this user. Its id comes back as the creator in a create's body.
        CurrentUser::set(signedInAs("admin"));
        fixture.window.resize(1280, 720);
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }
    ~CreateClientSheetTest() override { CurrentUser::clear(); }

    FakeServer &server() { return fixture.transport.server; }

    // Without a client the sheet creates, and with one it edits that client. It opens over the
    // current page, which is why the constructor pushes a blank one first.
    CreateClientSheet *open(std::optional<Company> client = std::nullopt)
    {
        CreateClientSheet *sheet = CreateClientSheet::show(fixture.navigator->currentPage(), fixture.container.ref(), std::move(client),
                                                           ScreenTheme::current());
        QCoreApplication::processEvents();
        return sheet;
    }

    [[nodiscard]] bool sheetOpen() const { return fixture.navigator->routeNames().contains("createClientSheet"); }

    // Returns copies of the matching requests, oldest first. The server keeps every request of the
    // test, so a test that saves more than once has to compare with an earlier count.
    [[nodiscard]] std::vector<RecordedRequest> requestsTo(const QByteArray &method, const QString &path) const
    {
        std::vector<RecordedRequest> found;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.method == method && request.path == path)
                found.push_back(request);
        return found;
    }

    static tk::Json bodyOf(const RecordedRequest &request) { return tk::Json::parse(request.body.toStdString()); }

    // The keys come in the body's own order. The list they are compared with is not alphabetical,
    // so the check also covers the order in which the sheet writes them.
    static std::vector<std::string> keysOf(const tk::Json &body)
    {
        std::vector<std::string> keys;
        for (const auto &[key, value] : body.items())
            keys.push_back(key);
        return keys;
    }

    ScreenFlowFixture fixture;
};

TEST_F(CreateClientSheetTest, ABlankNameIsRefusedAndNothingIsSent)
{
    CreateClientSheet *sheet = open();
    ASSERT_TRUE(sheet);
    // Blanks and not an empty field, so the name must be trimmed before it is checked.
    sheet->nameField()->input()->setText(QStringLiteral("   "));
    sheet->mainButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Company name is required"; }, 5000));
    // A request sent by mistake would need time to arrive. The round trip gives it that, so the
    // empty list below means something.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("POST", QStringLiteral("/companies")).empty());
    EXPECT_FALSE(sheet->saving());
    EXPECT_TRUE(sheetOpen());
}

TEST_F(CreateClientSheetTest, ACreateSendsTheTenKeysWithBlanksAsNullAndCloses)
{
    server().route("POST", QStringLiteral("/companies"), ScriptedReply::json(201, R"({"createdAt":"2026-01-05T10:00:00.000Z"})"));
    CreateClientSheet *sheet = open();
    EXPECT_EQ(sheet->mainButton()->text(), "Create Company");
    // Names and phone numbers are sent without the blanks around them, as the checks on the body
    // show.
    sheet->nameField()->input()->setText(QStringLiteral("  North Star Signs "));
    sheet->contactField()->input()->setText(QStringLiteral("  "));
    sheet->emailField()->input()->setText(QStringLiteral(" "));
    sheet->phoneField()->input()->setText(QStringLiteral(" +1 212 555 0100 "));
    sheet->industryDropdown()->setCurrentIndex(2);
    // QComboBox emits activated only when a user picks an entry, not from setCurrentIndex, so the
    // signal is sent by hand.
    emit sheet->industryDropdown()->activated(2);
    sheet->mainButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000)) << ScreenFlowFixture::toast().toStdString();
    const std::vector<RecordedRequest> posts = requestsTo("POST", QStringLiteral("/companies"));
    ASSERT_EQ(posts.size(), 1u);
    const tk::Json body = bodyOf(posts[0]);
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"id", "name", "description", "isActive", "createdBy", "email", "phone", "industry",
                                                      "contactName", "color"}));
    EXPECT_EQ(body["name"], "North Star Signs");
    // The description goes out as an empty string, while an e-mail or contact left blank goes out
    // as null.
    EXPECT_EQ(body["description"], "");
    EXPECT_EQ(body["isActive"], true);
    EXPECT_EQ(body["createdBy"], "u1");
    EXPECT_TRUE(body["email"].is_null());
    EXPECT_TRUE(body["contactName"].is_null());
    EXPECT_EQ(body["phone"], "+1 212 555 0100");
    EXPECT_EQ(body["industry"], "Fashion");
}

TEST_F(CreateClientSheetTest, AnEditKeepsWhatTheSheetDoesNotShow)
{
    server().route("PUT", QStringLiteral("/companies/c1"), ScriptedReply::json(200, R"({"ok":true})"));
    struct Case {
        const char *why;
        tk::Json stored;
        const char *color;
        const char *industry;
    };
    // Each case gives the stored record, then the colour and the industry that the saved body must
    // carry.
    const std::vector<Case> cases{
        // The creator, the description and the active flag come back as they were.
        {"a company with its own colour and a listed industry",
         {{"color", "#8B5CF6"}, {"industry", "Retail"}, {"description", "Wraps"}, {"isActive", false}, {"createdBy", {{"id", "u9"}}},
          {"kind", "supplier"}},
         "#8B5CF6", "Retail"},
        {"a company without a colour is saved grey", {{"industry", "Media"}}, "#9E9E9E", "Media"},
        {"an industry outside the choices is sent back unchanged", {{"color", "#10B981"}, {"industry", "Signage"}}, "#10B981", "Signage"},
    };
    for (const Case &c : cases) {
        const Company stored = companyOf("c1", "Acme Print Works", c.stored);
        // All cases save to the same path, so each one checks that the number of requests grew by
        // exactly one and then reads the last.
        const std::size_t before = requestsTo("PUT", QStringLiteral("/companies/c1")).size();
        CreateClientSheet *sheet = open(stored);
        EXPECT_EQ(sheet->mainButton()->text(), "Save Changes");
        // The industry must be selected even when it is not one of the choices. "Signage" has to
        // show here to be sent back on saving.
        EXPECT_EQ(sheet->industryDropdown()->currentText(), QString::fromLatin1(c.industry)) << c.why;
        // The phone is the one entry changed, so all else in the body must come from the stored
        // company.
        sheet->phoneField()->input()->setText(QStringLiteral("555 0123"));
        sheet->mainButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000)) << c.why << ScreenFlowFixture::toast().toStdString();
        const std::vector<RecordedRequest> puts = requestsTo("PUT", QStringLiteral("/companies/c1"));
        ASSERT_EQ(puts.size(), before + 1) << c.why;
        const tk::Json body = bodyOf(puts.back());
        EXPECT_EQ(body["id"], "c1") << c.why;
        EXPECT_EQ(body["phone"], "555 0123") << c.why;
        // Compared with the parsed company and not with the raw record, so a field the record
        // lacks is expected with the value the model gives it.
        EXPECT_EQ(body["description"], stored.description.toStdString()) << c.why;
        EXPECT_EQ(body["isActive"], stored.isActive) << c.why;
        // The record holds the creator as an object and the body carries only its id: {"id": "u9"}
        // goes out as "u9".
        if (c.stored.contains("createdBy")) {
            EXPECT_EQ(body["createdBy"], "u9") << c.why;
        }
        // A company without a creator is sent with null. The user who edits it does not become its
        // creator.
        EXPECT_EQ(body["createdBy"], stored.createdBy ? tk::Json(stored.createdBy->toStdString()) : tk::Json()) << c.why;
        // Both sides are compared in capitals, so the case of the hex digits does not matter.
        EXPECT_EQ(QString::fromStdString(body["color"].get<std::string>()).toUpper(), QString::fromLatin1(c.color)) << c.why;
        EXPECT_EQ(body["industry"], c.industry) << c.why;
    }
}

TEST_F(CreateClientSheetTest, WhileSavingTheFooterIsInertButTheCloseIconCloses)
{
    // The route takes the request and never answers, which keeps the save running for the whole
    // test.
    server().route("POST", QStringLiteral("/companies"), ScriptedReply::silent());
    CreateClientSheet *sheet = open();
    sheet->nameField()->input()->setText(QStringLiteral("North Star Signs"));
    sheet->mainButton()->click();
    // Once the request has arrived the save is certain to be running, so the checks on the footer
    // do not depend on timing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !requestsTo("POST", QStringLiteral("/companies")).empty(); }, 5000));
    EXPECT_TRUE(sheet->saving());
    EXPECT_EQ(sheet->mainButton()->text(), "Creating\u2026");
    EXPECT_FALSE(sheet->mainButton()->isEnabled());
    sheet->cancelButton()->click();
    // A second press must not send a second request, and the count below stays at one.
    sheet->mainButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheetOpen()) << "Cancel does nothing while saving";
    EXPECT_EQ(requestsTo("POST", QStringLiteral("/companies")).size(), 1u);
    // The sheet carries a graphics effect while it fades in and drops it at the end. A picture
    // taken earlier would show it half transparent.
    ASSERT_TRUE(oz::test::waitUntil([&] { return sheet->graphicsEffect() == nullptr; }, 3000)) << "faded in";
    const PlatformLookScope dark(true);
    snapshot(fixture.window.window(), QStringLiteral("people/client_sheet_creating_dark"));
    auto *close = sheet->findChild<QAbstractButton *>(QStringLiteral("sheetClose"));
    ASSERT_TRUE(close);
    // The close icon is the way out when a save gets no answer, since Cancel does nothing until
    // then.
    close->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000));
}

// Typed entries are not dropped by Cancel, the close icon or a click beside the sheet: the sheet
// asks first, and a cancel keeps it as it was and sends nothing.
TEST_F(CreateClientSheetTest, LeavingTypedEntriesAsksFirstAndACancelKeepsThem)
{
    CreateClientSheet *sheet = open();
    sheet->nameField()->input()->setFocus();
    // The text is typed key by key as a user would. QLineEdit emits textEdited for typed keys but
    // not for setText.
    QTest::keyClicks(sheet->nameField()->input(), QStringLiteral("North Star Signs"));
    const auto question = [this] { return fixture.window.findChild<ConfirmDialog *>(); };
    // Waits for the question, presses one of its buttons and waits until it is gone. The sheet
    // acts on the answer only afterwards, so the event loop runs until idle before the test goes
    // on.
    const auto answer = [&](const char *button) {
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }));
        question()->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() == nullptr; }));
        oz::test::runUntilIdle();
    };
    sheet->cancelButton()->click();
    // This is the question's own Cancel, found inside the dialog. It keeps the sheet open, unlike
    // the sheet's Cancel pressed on the line before.
    answer("cancelButton");
    sheet->findChild<QAbstractButton *>(QStringLiteral("sheetClose"))->click();
    answer("cancelButton");
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(sheet->nameField()->input()->text(), "North Star Signs");
    sheet->cancelButton()->click();
    // Only the confirming button lets the sheet close, and the typed name is dropped without a
    // request.
    answer("confirmButton");
    EXPECT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000)) << "discarded";
    EXPECT_TRUE(requestsTo("POST", QStringLiteral("/companies")).empty());
}

TEST_F(CreateClientSheetTest, ARefusalShowsWithoutExceptionAndKeepsTheEntries)
{
    // The server's message starts with the prefix, and the toast must show only what follows it.
    server().route("PUT", QStringLiteral("/companies/c1"), ScriptedReply::json(400, R"({"error":"Exception: A client of that name exists"})"));
    CreateClientSheet *sheet = open(companyOf("c1", "Acme Print Works", {{"email", "hello@acme.example"}}));
    sheet->nameField()->input()->setText(QStringLiteral("Acme"));
    sheet->mainButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "A client of that name exists"; }, 5000))
        << ScreenFlowFixture::toast().toStdString();
    EXPECT_TRUE(sheetOpen());
    // The refusal ends the save, so the button works again and the user can correct the entry and
    // retry.
    EXPECT_FALSE(sheet->saving());
    EXPECT_TRUE(sheet->mainButton()->isEnabled());
    EXPECT_EQ(sheet->nameField()->input()->text(), "Acme");
    // The e-mail was never touched in this test, so it shows that the entries filled from the
    // stored company survive as well.
    EXPECT_EQ(sheet->emailField()->input()->text(), "hello@acme.example");
}

TEST_F(CreateClientSheetTest, PicturesOfTheSheetToCreateAndToEdit)
{
    for (const bool dark : {false, true}) {
        // Set before the sheet opens, because open hands it the theme that is current at that
        // moment. It lasts for one pass of the loop.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        CreateClientSheet *sheet = open();
        ASSERT_TRUE(oz::test::waitUntil([&] { return sheet->graphicsEffect() == nullptr; }, 3000)) << "faded in";
        snapshot(fixture.window.window(), QStringLiteral("people/client_sheet_create") + suffix);
        fixture.navigator->pop();
        // The first sheet must be gone before the next one opens, since both use the same route
        // name and the check could not tell them apart.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000));
        sheet = open(someClients()[0]);
        ASSERT_TRUE(oz::test::waitUntil([&] { return sheet->graphicsEffect() == nullptr; }, 3000));
        snapshot(fixture.window.window(), QStringLiteral("people/client_sheet_edit") + suffix);
        fixture.navigator->pop();
        ASSERT_TRUE(oz::test::waitUntil([&] { return !sheetOpen(); }, 5000));
    }
}

} // namespace
} // namespace oz::test
