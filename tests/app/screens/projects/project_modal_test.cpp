/*
 * Tests the dialog that creates a project, from its plain rules to its requests. ProjectModalTest
 * opens it over the projects page, feeds the company list by emitting the signal itself, and
 * drives the name field, customer picker and submit button as a user would. What was sent is then
 * read from the scripted server. ProjectModalAfterSignIn instead runs a session against a
 * socket.io peer, to show that opening the dialog makes the app ask for the companies. Most
 * effects arrive through the event loop, so tests wait for a visible result before they check.
 */
#include "screens/projects/project_modal.h"

#include "components/confirm_dialog.h"
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "providers/organization_provider.h"
#include "tests/app/screens/people/directory_page_session.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

TEST(ProjectModalRules, CustomersAreTheUnchosenNonSuppliers)
{
    const std::vector<Company> live{makeCompany({"c1", "Acme", "customer"}), makeCompany({"c2", "Paper Supply", "supplier"}),
                                    makeCompany({"c3", "Zenith"})};
    QStringList names;
    // The chosen Acme is built without a kind while the live one has "customer", so leaving it out
    // can't depend on the two records being equal in every field.
    for (const Company &company : customerOptions(live, {makeCompany({"c1", "Acme"})}))
        names.append(company.name);
    EXPECT_EQ(names, QStringList{"Zenith"}) << "no supplier, a company without a kind is a customer, the chosen one left out";
    // Both parts are required: a name of spaces fails even with a customer, and a good name fails
    // without one. Spaces around a real name do no harm.
    EXPECT_FALSE(canSubmit({.name = "   ", .customers = {live[0]}}));
    EXPECT_FALSE(canSubmit({.name = "Spring"}));
    EXPECT_TRUE(canSubmit({.name = " Spring ", .customers = {live[0]}}));
    EXPECT_EQ(failureText("Exception: Error creating company profile"), "Error creating company profile");
}

class ProjectModalTest : public ProjectsScreenTest
{
protected:
    // The current user is shared static state, so it is set for each test here and cleared in the
    // destructor, or it would carry over into the next test.
    ProjectModalTest() { CurrentUser::set(User(std::nullopt, "a@b.test", "Ann", "admin", QString("u1"))); }
    ~ProjectModalTest() override { CurrentUser::clear(); }

    // Opens the page, delivers the companies and then shows the dialog, returning once it can be
    // used. With an empty list the picker doesn't appear, so the wait ends as soon as the dialog
    // exists. A failed wait is recorded with EXPECT, because ASSERT can't be used in a function
    // that returns a value, so callers check the pointer themselves.
    ProjectModal *showModal(std::vector<Company> live = {makeCompany({"c1", "Acme"}), makeCompany({"c2", "Zenith", "customer"}),
                                                         makeCompany({"c3", "Paper Supply", "supplier"})})
    {
        open({});
        m_live = live;
        emit companies->companyList(live);
        (void)showProjectModal(page, fixture.container.ref());
        ProjectModal *modal = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            modal = fixture.navigator->findChild<ProjectModal *>();
            return modal && (live.empty() || modal->customerPicker());
        }));
        return modal;
    }

    static ModalAutocomplete<Company> *picker(ProjectModal &modal)
    {
        return static_cast<ModalAutocomplete<Company> *>(modal.customerPicker());
    }

    // The entries the picker offers for its text, as its list reads them.
    QStringList entryTexts(ProjectModal &modal) const
    {
        // An entry holds just an index into the options, so the same list has to be rebuilt here
        // with the customers already chosen left out. With Acme chosen, index 0 is Zenith and no
        // longer Acme.
        const std::vector<Company> options = customerOptions(m_live, modal.draft().customers);
        QStringList texts;
        for (const AutocompleteEntry &entry : modal.customerPicker()->entries())
            texts.append(entry.creates() ? QStringLiteral("Create new customer: \"%1\"").arg(entry.createQuery)
                                         : options.at(std::size_t(entry.option)).name);
        return texts;
    }

    // Types into the picker and chooses the entry that reads `text`.
    void pick(ProjectModal &modal, const QString &typed, const QString &text)
    {
        ModalAutocompleteBase *field = modal.customerPicker();
        field->setFocus();
        // The old text is cleared first, since typed keys would otherwise be added to what an
        // earlier pick or test step left there.
        field->clear();
        QTest::keyClicks(field, typed);
        const QStringList texts = entryTexts(modal);
        // A failed ASSERT leaves just this helper and not the calling test, which then goes on
        // with nothing picked.
        ASSERT_TRUE(texts.contains(text)) << texts.join(", ").toStdString();
        // entryTexts adds one text for each entry in the same order, so a position in its list is
        // also the entry's index.
        field->chooseEntry(int(texts.indexOf(text)));
    }

    int projectPosts() const
    {
        // Counts every project request since the server started recording, so the number grows
        // over a test: 1 after a first try, 2 after the second.
        return int(std::ranges::count_if(fixture.transport.server.requests(),
                                         [](const RecordedRequest &r) { return r.method == "POST" && r.path == "/projects"; }));
    }

    static void press(ProjectModal &modal) { QTest::mouseClick(modal.shell()->submitButton(), Qt::LeftButton); }

    // The list showModal last sent, kept so that entryTexts can work out the options. A list that
    // a test emits on its own isn't stored here.
    std::vector<Company> m_live;
};

TEST_F(ProjectModalTest, ABlankNameOrNoCustomerSendsAndShowsNothing)
{
    ProjectModal *modal = showModal();
    ASSERT_TRUE(modal);
    QTest::keyClicks(modal->nameInput(), "Spring");
    // The first press has a name but no customer. The second, further down, has a customer but a
    // name of spaces, so each condition is tried alone.
    press(*modal);
    pick(*modal, "Ac", "Acme");
    modal->nameInput()->setText("   ");
    press(*modal);
    // A count of zero proves something just after this round trip, since a request sent by the
    // click might otherwise still be on its way.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(projectPosts(), 0);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
    EXPECT_FALSE(modal->isBusy());
}

TEST_F(ProjectModalTest, SendsTheProjectAsTypedAndAfterAFailureKeepsEveryInput)
{
    // The first try fails, the next one creates.
    server().route("POST", QStringLiteral("/projects"), [tries = 0](const RecordedRequest &) mutable {
        // The counter lives in the lambda's own capture and is changed on each call, which is why
        // the lambda is mutable: the first request gets 500 and later ones 201.
        return ++tries == 1 ? ScriptedReply::json(500, "down") : ScriptedReply::json(201, R"({"id":"new-1"})");
    });
    ProjectModal *modal = showModal();
    ASSERT_TRUE(modal);
    QTest::keyClicks(modal->nameInput(), "  Spring windows ");
    pick(*modal, "zen", "Zenith");
    modal->chooseSwatch(1);
    // Read right before the click, and matched by a second reading after the failure, to enclose
    // the start time the dialog puts into the request.
    const DateTime before = DateTime::now();
    press(*modal);
    // Checked without a wait, so the busy text must be set during the click itself and not when
    // the request goes out.
    EXPECT_EQ(modal->shell()->submitButton()->text(), "Creating…");
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to Create Project"; }));
    const DateTime after = DateTime::now();
    ASSERT_EQ(projectPosts(), 1);
    const tk::Json body = tk::Json::parse(server().requests().last().body.toStdString());
    // The name is sent with its spaces, although a name of spaces alone would be refused.
    EXPECT_EQ(body["name"], "  Spring windows ");
    EXPECT_EQ(body["priority"], 1);
    EXPECT_EQ(body["color"], "#8B5CF6");
    EXPECT_TRUE(body["dueDate"].is_null());
    // A customer goes out as its id alone, without the name or kind.
    EXPECT_EQ(body["clients"], tk::Json::parse(R"([{"id":"c2"}])"));
    const std::optional<DateTime> start = DateTime::parse(QString::fromStdString(body["estimatedProductionStart"].get<std::string>()));
    ASSERT_TRUE(start);
    // The lower limit gives way by one millisecond, so a time that loses a fraction when written
    // as text still passes.
    EXPECT_FALSE(start->isBefore(before.toUtc() - std::chrono::milliseconds(1)) || start->isAfter(after));

    // Everything stays for another try, which sends again.
    EXPECT_FALSE(modal->isBusy());
    EXPECT_EQ(modal->shell()->submitButton()->text(), "Create Project");
    EXPECT_EQ(modal->draft().name, "  Spring windows ");
    ASSERT_EQ(modal->chips().size(), 1);
    EXPECT_EQ(modal->chips().front()->text(), "Zenith");
    press(*modal);
    // Success is seen by the dialog disappearing, so the second request has been answered before
    // the counts below are read.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<ProjectModal *>(); })) << "closed once created";
    EXPECT_EQ(projectPosts(), 2);
    EXPECT_TRUE(fixture.container.read(organizationNotifierProvider).projectsLastAdded.has_value());
}

TEST_F(ProjectModalTest, ClosingDuringTheRequestStillCreatesAndClosesNothingTwice)
{
    ScriptedReply slow = ScriptedReply::json(201, R"({"id":"new-1"})");
    // The delay keeps the reply back long enough for the dialog to be closed while the request is
    // still open.
    slow.delay = std::chrono::milliseconds(150);
    server().route("POST", QStringLiteral("/projects"), slow);
    ProjectModal *modal = showModal();
    ASSERT_TRUE(modal);
    QTest::keyClicks(modal->nameInput(), "Spring");
    pick(*modal, "Ac", "Acme");
    // Taken while the dialog is open, so it counts the dialog as well as the page below it.
    const int depth = fixture.navigator->depth();
    press(*modal);
    ASSERT_TRUE(oz::test::waitUntil([this] { return projectPosts() == 1; }));
    fixture.navigator->pop();
    // With the dialog gone, the change in the organization state is what shows that the reply was
    // still handled.
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.container.read(organizationNotifierProvider).projectsLastAdded.has_value(); }));
    // Lets work that is still queued run first, so a second pop would have happened before the
    // depth is compared.
    ASSERT_TRUE(oz::test::runUntilIdle());
    // One level less means just the test's own pop took effect. A dialog that popped again on
    // success would have removed the projects page.
    EXPECT_EQ(fixture.navigator->depth(), depth - 1) << "the page under the dialog stays";
    EXPECT_EQ(fixture.navigator->currentPage(), page);
}

TEST_F(ProjectModalTest, ACustomerPickReplacesTheFirstAndOnlyCustomersAreOffered)
{
    ProjectModal *modal = showModal();
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->customerPicker()->placeholderText(), "Select or type customer name...");
    pick(*modal, "a", "Acme");
    ASSERT_EQ(modal->chips().size(), 1);
    EXPECT_EQ(modal->customerPicker()->placeholderText(), "Change customer...");
    // Choosing a second customer replaces the first, so the draft goes from Acme to Zenith and
    // doesn't hold both.
    pick(*modal, "zen", "Zenith");
    ASSERT_EQ(modal->chips().size(), 1) << "one chip at most";
    EXPECT_EQ(modal->chips().front()->text(), "Zenith");

    modal->customerPicker()->clear();
    // Acme is on offer again because Zenith has taken its place. The typed "acme" equals its name
    // apart from case, so no entry for creating it may appear beside it.
    QTest::keyClicks(modal->customerPicker(), "acme");
    EXPECT_EQ(entryTexts(*modal), QStringList{"Acme"}) << "another case of an offered name creates nothing";
    modal->customerPicker()->clear();
    // Paper Supply is in the live list but filtered out as a supplier, so the typed text meets no
    // option and just the create entry is left.
    QTest::keyClicks(modal->customerPicker(), "Paper");
    EXPECT_EQ(entryTexts(*modal), QStringList{"Create new customer: \"Paper\""}) << "a supplier is never offered";
    modal->customerPicker()->clear();
    QTest::keyClicks(modal->customerPicker(), "Acme Ltd");
    EXPECT_EQ(entryTexts(*modal), QStringList{"Create new customer: \"Acme Ltd\""});

    // A click on the chip takes the customer back out, and both the chips and the draft must be
    // empty afterwards.
    QTest::mouseClick(modal->chips().front(), Qt::LeftButton);
    EXPECT_TRUE(modal->chips().isEmpty());
    EXPECT_TRUE(modal->draft().customers.empty());
}

TEST_F(ProjectModalTest, ACustomerMadeOnTheSpotAfterTheQuestion)
{
    server().route("POST", QStringLiteral("/companies"),
                   ScriptedReply::json(201, R"({"id":"made","name":"Acme Ltd","createdAt":"2026-03-01T09:00:00Z"})"));
    ProjectModal *modal = showModal();
    ASSERT_TRUE(modal);

    // Declined: nothing is sent and the text goes.
    pick(*modal, "Acme Ltd", "Create new customer: \"Acme Ltd\"");
    ConfirmDialog *question = nullptr;
    ASSERT_TRUE(oz::test::waitUntil([&] { return (question = fixture.navigator->findChild<ConfirmDialog *>()) != nullptr; }));
    EXPECT_TRUE(question->findChild<QLabel *>() != nullptr);
    // Emitting the dialog's signal gives the answer directly, without relying on its buttons or
    // their texts.
    emit question->answered(false);
    ASSERT_TRUE(oz::test::waitUntil([modal] { return modal->customerPicker()->text().isEmpty(); }));
    // The company list came in through a signal and not a request, so the total must still be zero
    // after a refusal.
    EXPECT_EQ(server().requestCount(), 0);

    // Confirmed: the company is created and chosen.
    pick(*modal, " Acme Ltd ", "Create new customer: \"Acme Ltd\"");
    ASSERT_TRUE(oz::test::waitUntil([&] { return (question = fixture.navigator->findChild<ConfirmDialog *>()) != nullptr; }));
    emit question->answered(true);
    // The chip appears once the server's reply has been taken in, so the request recorded last can
    // be read after this wait.
    ASSERT_TRUE(oz::test::waitUntil([modal] { return modal->chips().size() == 1; }));
    EXPECT_EQ(modal->chips().front()->text(), "Acme Ltd");
    const RecordedRequest &sent = server().requests().last();
    EXPECT_EQ(sent.path, "/companies");
    // The text was typed as " Acme Ltd " with a space at each end. Both the entry and the request
    // carry it trimmed, unlike the project's name, which is sent as typed.
    EXPECT_EQ(tk::Json::parse(sent.body.toStdString())["name"], "Acme Ltd");
}

TEST_F(ProjectModalTest, NoCompaniesAndNothingChosenShowsNoClientsAvailable)
{
    ProjectModal *modal = showModal({});
    ASSERT_TRUE(modal);
    ASSERT_TRUE(modal->noClientsLabel());
    EXPECT_EQ(modal->noClientsLabel()->text(), "No Clients Available");
    EXPECT_FALSE(modal->customerPicker());
    // A list that arrives while the dialog is open must swap the label for the picker, without the
    // dialog being opened again.
    emit companies->companyList({makeCompany({"c1", "Acme"})});
    ASSERT_TRUE(oz::test::waitUntil([modal] { return modal->customerPicker() != nullptr; }));
    EXPECT_FALSE(modal->noClientsLabel());
}

// Right after sign-in, over the real socket.io peer: nothing has asked for the company list yet.
// The session, window and navigator are the people directories' own.
class ProjectModalAfterSignIn : public DirectoryPageSession
{
protected:
    // What the picker offers for `typed`: "option" for each customer, "create" for the entry making one.
    static QStringList offered(ModalAutocompleteBase &picker, const QString &typed)
    {
        picker.setFocus();
        picker.clear();
        QTest::keyClicks(&picker, typed);
        QStringList texts;
        // Just the sort of entry is noted here, since an option's index says nothing without the
        // list it points into.
        for (const AutocompleteEntry &entry : picker.entries())
            texts.append(entry.creates() ? QStringLiteral("create") : QStringLiteral("option"));
        return texts;
    }
};

TEST_F(ProjectModalAfterSignIn, AsksForTheCompanyListAndOffersTheClientsButNotTheSupplier)
{
    // The dialog needs a page to open over, so a plain widget is pushed first.
    auto *home = new QWidget;
    (void)navigator->push(home, QStringLiteral("home"));
    (void)showProjectModal(home, session->ref());
    ProjectModal *modal = nullptr;
    ASSERT_TRUE(oz::test::waitUntil([&] { return (modal = navigator->findChild<ProjectModal *>()) != nullptr; }));
    ASSERT_TRUE(serverSaysConnected("/companies"));
    // Waiting for the app's own companies:list event proves that it asked. The list is sent after
    // that, as the answer, and on a namespace that is already connected.
    ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/companies"}, {"event", "companies:list"}})));
    const tk::Json companies = tk::Json::array(
        {companyJson({"c1", "Acme"}), companyJson({"c2", "Paper Supply", "supplier"}), companyJson({"c3", "Zenith", "customer"})});
    // The outer array holds the event's arguments: here a single object with the list under
    // "companies".
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("companies:list"), tk::Json::array({{{"companies", companies}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return modal->customerPicker() != nullptr; }));
    EXPECT_FALSE(modal->noClientsLabel());
    EXPECT_EQ(offered(*modal->customerPicker(), "Acme"), QStringList{"option"});
    EXPECT_EQ(offered(*modal->customerPicker(), "Zenith"), QStringList{"option"});
    // Even the supplier's full name brings up just the entry for making a new customer.
    EXPECT_EQ(offered(*modal->customerPicker(), "Paper Supply"), QStringList{"create"}) << "a supplier is no customer";
}

} // namespace
} // namespace oz::test
