/*
 * Checks the add-project form at two levels: the rule functions called directly, and the whole
 * page driven through its widgets against a scripted server. The page tests load a set of
 * companies, open the form, fill it through the fixture's helpers and press the create button.
 * What they then read back is the field errors, the toast, the error band, the route stack and the
 * recorded POST to /projects. A reply has to be scripted before the press that sends a project,
 * and the band's timing is moved by the fixture's clock instead of real waiting.
 */
#include "screens/projects/add_project_screen.h"

#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/calendar_popup.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "core/wire/random_source.h"
#include "providers/organization_provider.h"
#include "screens/projects/add_project_rules.h"
#include "screens/projects/create_client_screen.h"
#include "screens/projects/picked_date_field.h"
#include "screens/projects/project_form_error_banner.h"
#include "screens/projects/project_modal_rules.h"
#include "screens/projects/project_timeline_milestones_section.h"
#include "tests/app/screens/projects/older_pages_fixture.h"
#include "tests/support/wait_for.h"


#include <QAbstractButton>
#include <QLabel>

#include <set>

namespace oz::test {
namespace {

TEST(AddProjectRules, TheDatesAreCheckedInOrderAndTheSameDayPasses)
{
    const QDate march7(2025, 3, 7);
    struct Case {
        std::optional<QDate> start;
        std::optional<QDate> deadline;
        std::optional<QString> error;
    };
    // With both dates missing the start is the one reported, so the start is checked first. A
    // deadline of 6 March against a start of 7 March is refused, while 7 March against 7 March
    // passes: only an earlier day is an error.
    for (const Case &c : {Case{std::nullopt, std::nullopt, "Start date is required."}, Case{march7, std::nullopt, "Deadline is required."},
                          Case{std::nullopt, march7, "Start date is required."}, Case{march7, march7.addDays(-1), "Deadline must be after the start date."},
                          Case{march7, march7, std::nullopt}, Case{march7, march7.addDays(30), std::nullopt}})
        EXPECT_EQ(timelineError(c.start, c.deadline), c.error) << c.start.value_or(QDate()).toString().toStdString();
    // Blanks and tabs alone count as no name, while spaces around a real name do no harm.
    EXPECT_EQ(projectNameError("  \t"), "Project name is required");
    EXPECT_EQ(projectNameError(" Spring "), std::nullopt);
    EXPECT_EQ(clientsError({}), "Client is required");
}

TEST(AddProjectRules, ChoicesEndWithThePlaceholderAndEveryColourComesFromThePalette)
{
    const std::vector<Company> companies{makeCompany({"c1", "Acme"}), makeCompany({"c2", "Paper Supply", "supplier"}), makeCompany({"c3", "Zenith"})};
    QStringList ids;
    for (const Company &choice : clientChoices(companies, {companies[0]}))
        ids.append(choice.id);
    // Of the three, c1 drops out as already chosen and c2 as a supplier. That leaves c3, followed
    // by the sample entry, which is there even when no companies exist at all.
    EXPECT_EQ(ids, (QStringList{"c3", "sample-company-id"}));
    EXPECT_TRUE(clientChoices({}, {}).front().isSample);
    EXPECT_EQ(clientChoiceHint({}), "Select or add client");
    EXPECT_EQ(clientChoiceHint({companies[0]}), "Change client");

    // A fixed seed gives the same 200 draws on every run, so the check that the whole palette
    // turns up cannot fail by chance.
    const SeededRandom seeded(7);
    std::set<QRgb> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(drawProjectColour());
    EXPECT_EQ(drawn, std::set<QRgb>(kProjectPalette.begin(), kProjectPalette.end())) << "each of the six, and nothing else";
}

// Opens the form with its companies in place and offers a user's steps as helpers. The helpers
// take the form as an argument, so they work on whichever instance of the page a test holds.
class AddProjectTest : public OlderProjectPagesTest
{
protected:
    // Loads the companies before the route opens, so the form starts with them. The default set
    // holds one company without a kind, one customer and one supplier, enough to tell who is
    // offered as a client. Callers check the result for null before using it.
    AddProjectScreen *openForm(const std::vector<CompanySpec> &companies = {{"c1", "Acme"}, {"c2", "Zenith", "customer"},
                                                                            {"c3", "Paper Supply", "supplier"}})
    {
        loadCompanies(companies);
        return openRoute<AddProjectScreen>(routes::kProjectsAdd, {});
    }

    // Keeps the list's order, so a comparison covers the order of the entries as well as their
    // texts.
    static QStringList entries(AddProjectScreen *form)
    {
        QStringList texts;
        for (int i = 0; i < form->clientList()->count(); ++i)
            texts.append(form->clientList()->itemText(i));
        return texts;
    }

    // Chooses the client list's entry that reads `text`, as the list reports a choice.
    static void pickClient(AddProjectScreen *form, const QString &text)
    {
        // indexOf gives -1 for a text that is not offered. The assertion then prints the entries
        // that are there, but it only leaves this helper: the calling test runs on.
        const int index = int(entries(form).indexOf(text));
        ASSERT_GE(index, 0) << entries(form).join(", ").toStdString();
        // The signal is sent directly, so the popup need not be opened for a choice.
        emit form->clientList()->activated(index);
        // Runs whatever the choice queued, so that chips and entries are up to date when the
        // caller looks at them.
        QCoreApplication::processEvents();
    }

    // A click on the field, then on the day of the month the calendar shows.
    static void pickDay(PickedDateField *field, int day)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        // The day cells are looked up inside the popup, so it has to be open before the search.
        ASSERT_TRUE(oz::test::waitUntil([field] { return field->calendar()->isOpen(); }));
        // Cells are found by object name, such as "day7", within the month on show. The helper
        // does not change the month, so it can only pick a day of that one.
        auto *cell = field->calendar()->popup()->findChild<QAbstractButton *>(QStringLiteral("day%1").arg(day));
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
        // Waiting for the close keeps the caller's next click from meeting a popup that is still
        // up.
        ASSERT_TRUE(oz::test::waitUntil([field] { return !field->calendar()->isOpen(); }));
    }

    // Leaves the form just complete enough to be sent: a name, one client and both dates. The
    // dates are the same day, the closest pair the rule accepts, so moving the deadline back by
    // one day is enough to break it. Zenith must be among the loaded companies, as it is in the
    // default set of openForm.
    static void fillValid(AddProjectScreen *form)
    {
        QTest::keyClicks(form->nameField(), "Spring windows");
        pickClient(form, "Zenith");
        form->timelineSection()->pickStartDate(QDate(2025, 3, 7));
        form->timelineSection()->pickDeadline(QDate(2025, 3, 7));
    }

    static void press(AddProjectScreen *form) { QTest::mouseClick(form->createButton(), Qt::LeftButton); }

    // Gives the body of the latest POST, so after a second attempt it is the second body. With
    // nothing posted a default value comes back, since back() on an empty vector is undefined.
    [[nodiscard]] tk::Json postedProject() const
    {
        const std::vector<RecordedRequest> posts = requestsTo("POST", "/projects");
        return posts.empty() ? tk::Json() : tk::Json::parse(posts.back().body.toStdString());
    }
};

TEST_F(AddProjectTest, TheLabelsReadAsWrittenWithTheStarsOfTheRequiredFields)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    QStringList captions;
    for (const ModalField *field : form->findChildren<ModalField *>())
        captions.append(field->caption());
    // Sorting makes the comparison independent of the order in which the widgets were created.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Client Companies*", "Deadline*", "Priority Level*", "Project Description",
                                     "Project Name*", "Project Type", "Start Date*"}));
}

TEST_F(AddProjectTest, AnEmptySubmitSaysWhatIsMissingAndTheBandGoesAfterFourSeconds)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->nameError()->isVisible());
    EXPECT_FALSE(form->errorBanner()->isVisible());

    // Name, client and dates all fail on this one press. The first two are reported at their
    // fields, the dates through the toast, and with both dates missing the toast names the start.
    press(form);
    EXPECT_EQ(form->nameError()->text(), "Project name is required");
    EXPECT_TRUE(form->nameError()->isVisible());
    EXPECT_EQ(form->clientsError()->text(), "Client is required");
    EXPECT_TRUE(form->clientsError()->isVisible());
    EXPECT_EQ(ScreenFlowFixture::toast(), "Start date is required.");
    EXPECT_TRUE(form->errorBanner()->isVisible());
    EXPECT_TRUE(requestsTo("POST", "/projects").empty());

    // Stopping one millisecond short of four seconds and then adding it pins the limit from both
    // sides.
    clock.advance(std::chrono::milliseconds(3999));
    EXPECT_TRUE(form->showErrorSnackBar());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(form->showErrorSnackBar());
    EXPECT_FALSE(form->errorBanner()->isVisible());
}

TEST_F(AddProjectTest, EveryShowingOfTheBandHasItsOwnTimerAndTryAgainHidesItAtOnce)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    // The first showing starts at 0 s and the second at 3 s. At 4 s the first timer runs out and
    // hides the band, although the second showing is only one second old.
    press(form);
    clock.advance(std::chrono::seconds(3));
    press(form);
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(form->showErrorSnackBar()) << "the first showing's time is up";
    // This third showing starts at 4 s and would last until 8 s by itself. At 6 s the band is
    // still up, and at 7 s the second showing's timer, started at 3 s, takes it down.
    press(form);
    clock.advance(std::chrono::seconds(2));
    EXPECT_TRUE(form->showErrorSnackBar());
    clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(form->showErrorSnackBar()) << "the second showing's timer clears it as well, when its own time is up";

    press(form);
    ASSERT_TRUE(form->errorBanner()->isVisible());
    // The clock stands still from here on, so the band can only go because of the click.
    QTest::mouseClick(form->errorBanner()->tryAgainLink(), Qt::LeftButton);
    EXPECT_FALSE(form->errorBanner()->isVisible());
    EXPECT_FALSE(form->showErrorSnackBar());
}

TEST_F(AddProjectTest, DatesComeFromTheCalendarAndADismissedOneKeepsTheField)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    PickedDateField *start = form->timelineSection()->startDateField();
    EXPECT_EQ(start->text(), "");
    pickDay(start, 7);
    // The field writes day, month and year, while the draft keeps the value as a QDate.
    EXPECT_EQ(start->text(), "07 / 03 / 2025");
    EXPECT_EQ(form->draft().startDate, QDate(2025, 3, 7));

    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([start] { return start->calendar()->isOpen(); }));
    // The popup gives its month as that month's first day, so 1 March stands for the whole of
    // March 2025.
    EXPECT_EQ(start->calendar()->popup()->month(), QDate(2025, 3, 1)) << "it opens on today";
    // Closing without a choice must write nothing back: the field keeps the 7th picked earlier.
    start->calendar()->close();
    EXPECT_EQ(start->text(), "07 / 03 / 2025");
    EXPECT_EQ(form->timelineSection()->deadlineField()->text(), "") << "the deadline stays empty until picked";
}

TEST_F(AddProjectTest, ADeadlineBeforeTheStartIsRefused)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    fillValid(form);
    // Only the deadline changes, to the day before the start. Name and client stay valid, so the
    // refusal comes from the dates alone and neither field error may show.
    form->timelineSection()->pickDeadline(QDate(2025, 3, 6));
    press(form);
    EXPECT_EQ(ScreenFlowFixture::toast(), "Deadline must be after the start date.");
    EXPECT_TRUE(form->errorBanner()->isVisible());
    EXPECT_FALSE(form->nameError()->isVisible());
    EXPECT_FALSE(form->clientsError()->isVisible());
    EXPECT_TRUE(requestsTo("POST", "/projects").empty());
}

TEST_F(AddProjectTest, SendsTheProjectAsFilledInAndClosesOnceCreated)
{
    server().route("POST", "/projects", ScriptedReply::json(201, R"({"id":"new-1"})"));
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    fillValid(form);
    form->descriptionField()->setPlainText("Front and side windows");
    emit form->projectTypeField()->activated(2);
    // Confirms that the form took the choice. Without this, the later checks that the body lacks
    // it would pass even if the choice had been lost.
    EXPECT_EQ(form->projectType(), "Mobile App");
    // Read before the press, so that the stamp found at the end must come from this creation.
    EXPECT_FALSE(fixture.container.read(organizationNotifierProvider).projectsLastAdded);
    press(form);
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage})) << "the date equal to the start passed, and the page closed";

    // The page has left the route stack by now, so the rest reads the recorded request and the
    // provider and no longer touches the form.
    const tk::Json body = postedProject();
    EXPECT_EQ(body["name"], "Spring windows");
    EXPECT_EQ(body["description"], "Front and side windows");
    EXPECT_EQ(body["priority"], 0) << "the priority nobody touched is low";
    // A client travels as an object with nothing but its id, and Zenith is c2.
    EXPECT_EQ(body["clients"], tk::Json::parse(R"([{"id":"c2"}])"));
    // A picked day is sent as its midnight, with no time zone attached.
    EXPECT_EQ(body["estimatedProductionStart"], "2025-03-07T00:00:00.000");
    EXPECT_EQ(body["dueDate"], "2025-03-07T00:00:00.000");
    EXPECT_EQ(body["status"], "Pending");
    EXPECT_TRUE(body["assignedManagers"].empty());
    EXPECT_FALSE(body.contains("projectType") || body.contains("type")) << "the kind of work stays on the form";
    EXPECT_FALSE(body.dump().find("Mobile App") != std::string::npos);
    QStringList palette;
    // The mask drops the alpha byte of a QRgb and the padding keeps leading zeros: 0xFF00AA11
    // becomes "#00AA11". The colour is drawn, so the test asks whether it belongs to the palette
    // and not for one value.
    for (QRgb colour : kProjectPalette)
        palette.append(QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QChar('0')).toUpper());
    EXPECT_TRUE(palette.contains(QString::fromStdString(body["color"].get<std::string>()))) << body["color"].dump();
    EXPECT_TRUE(fixture.container.read(organizationNotifierProvider).projectsLastAdded) << "the organization is stamped";
}

TEST_F(AddProjectTest, AHighPriorityTravelsAsTwo)
{
    server().route("POST", "/projects", ScriptedReply::json(201, R"({"id":"new-1"})"));
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    fillValid(form);
    // The place in the list is also the number sent: "High" at index 2 travels as 2, just as an
    // untouched list travels as 0.
    emit form->priorityField()->activated(2);
    EXPECT_EQ(form->priorityField()->currentText(), "High");
    press(form);
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage}));
    EXPECT_EQ(postedProject()["priority"], 2);
}

TEST_F(AddProjectTest, ARefusedProjectClearsTheCoverAndKeepsTheInput)
{
    ScriptedReply refused = ScriptedReply::json(500, "down");
    // The delay holds the request open long enough for isCreating to be seen. An immediate answer
    // could set and clear it between two looks.
    refused.delay = std::chrono::milliseconds(300);
    server().route("POST", "/projects", refused);
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    fillValid(form);
    press(form);
    ASSERT_TRUE(oz::test::waitUntil([form] { return form->isCreating(); }));
    EXPECT_FALSE(form->header()->isVisible()) << "the top bar goes while the project is sent";
    // This press falls while the first request is still open. The requests are counted only after
    // the failure has been reported.
    press(form);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to Create Project"; }));
    EXPECT_EQ(requestsTo("POST", "/projects").size(), 1u) << "the cover takes the second press";
    // The toast and the end of sending are waited for separately, as they need not come at the
    // same moment.
    ASSERT_TRUE(oz::test::waitUntil([form] { return !form->isCreating(); }));
    EXPECT_TRUE(form->header()->isVisible());
    EXPECT_EQ(fixture.navigator->currentPage(), form);
    EXPECT_EQ(form->nameField()->text(), "Spring windows");
    ASSERT_EQ(form->clientChips().size(), 1);
    EXPECT_EQ(form->clientChips().front()->text(), "Zenith");
    EXPECT_EQ(form->timelineSection()->startDateField()->text(), "07 / 03 / 2025");
    EXPECT_FALSE(form->errorBanner()->isVisible()) << "the band speaks of missing input only";

    // The new script takes the place of the refusal for this route. Nothing is typed again, so the
    // second attempt rests on the input the form kept.
    server().route("POST", "/projects", ScriptedReply::json(201, R"({"id":"new-1"})"));
    press(form);
    EXPECT_TRUE(fixture.waitForRoutes({kFirstPage})) << "and it can be sent again";
}

TEST_F(AddProjectTest, APickReplacesTheClientAndAChipTakesItOff)
{
    AddProjectScreen *form = openForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(entries(form), (QStringList{"Acme", "Zenith", "Add New Client"})) << "customers only, then the way to a new one";
    EXPECT_EQ(form->clientList()->placeholderText(), "Select or add client");
    pickClient(form, "Acme");
    pickClient(form, "Zenith");
    // Two picks leave one chip, because the second replaces the first. Acme returns to the entries
    // while Zenith, now chosen, is missing from them.
    ASSERT_EQ(form->clientChips().size(), 1);
    EXPECT_EQ(form->clientChips().front()->text(), "Zenith");
    EXPECT_EQ(entries(form), (QStringList{"Acme", "Add New Client"}));
    EXPECT_EQ(form->clientList()->placeholderText(), "Change client");
    // An index of -1 is Qt's "nothing selected", which leaves room for the placeholder text.
    EXPECT_EQ(form->clientList()->currentIndex(), -1) << "the list never shows the choice";

    QTest::mouseClick(form->clientChips().front(), Qt::LeftButton);
    EXPECT_TRUE(form->clientChips().isEmpty());
    EXPECT_EQ(entries(form), (QStringList{"Acme", "Zenith", "Add New Client"}));
}

TEST_F(AddProjectTest, WithoutCustomersOnlyAddNewClientIsOfferedAndItLeavesTheFormForTheClientPage)
{
    AddProjectScreen *form = openForm({{"c3", "Paper Supply", "supplier"}});
    ASSERT_TRUE(form);
    (void)fixture.navigator->pushNamed(routes::kProjectsAdd);
    QCoreApplication::processEvents();
    // The page on show after the second push may be another object than the one openForm returned,
    // so the pointer is taken afresh from the navigator.
    form = qobject_cast<AddProjectScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(form);
    EXPECT_EQ(entries(form), QStringList{"Add New Client"});
    EXPECT_EQ(form->clientList()->itemData(0, Qt::ForegroundRole).value<QColor>(), ScreenTheme::current()(0xFF2563EB));

    QTest::keyClicks(form->nameField(), "Lost on the way");
    pickClient(form, "Add New Client");
    // The client page stands in place of the form and not above it: no add-project route is left
    // to return to, and the name typed before goes with the form.
    ASSERT_TRUE(fixture.waitForRoutes({kFirstPage, "createClient"})) << fixture.navigator->routeNames().join(", ").toStdString();
    EXPECT_TRUE(qobject_cast<CreateClientScreen *>(fixture.navigator->currentPage()));
}

} // namespace
} // namespace oz::test
