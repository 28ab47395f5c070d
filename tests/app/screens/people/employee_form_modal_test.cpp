// The employee form over a loopback server: the required fields, the bodies of a create and an
// edit in their key order (the phone left out of an edit nobody typed it in), the pay fields
// that do not read, a refusal that keeps every entry, the save button while a save runs, and
// pictures of the form in both looks.
#include "components/confirm_dialog.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/pill_switch.h"
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "screens/people/employee_form_modal.h"
#include "screens/people/employee_form_rules.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/employee_fixtures.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Answers creates and edits alike. It does not echo what was sent, so the tests judge the recorded
// request bodies and not this reply.
constexpr const char *kSavedEmployee = R"({"success":true,"data":{"id":"7","name":"Ann Lee","email":"ann@print.example"}})";

class EmployeeFormModalTest : public testing::Test
{
protected:
    // The base page stays on the navigator beneath the form, so closing the form leaves a current
    // page for the next open().
    EmployeeFormModalTest()
    {
        CurrentUser::set(signedInAs("admin"));
        fixture.window.resize(1280, 720);
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }
    ~EmployeeFormModalTest() override { CurrentUser::clear(); }

    FakeServer &server() { return fixture.transport.server; }

    // Without an employee the form creates one; with one it edits that record. Each call replaces
    // the future in `closed`, so a test that opens several forms must wait for one result before
    // it opens the next.
    EmployeeFormModal *open(std::optional<EmployeeWithAttendance> employee = std::nullopt)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a form closed before is gone
        closed.emplace(EmployeeFormModal::open(fixture.navigator->currentPage(), fixture.container.ref(), std::move(employee)));
        QCoreApplication::processEvents();
        return fixture.window.findChild<EmployeeFormModal *>();
    }

    // Asks the navigator for the route and does not search for the widget, because a closed form
    // can outlive its route until its deferred deletion runs.
    [[nodiscard]] bool formOpen() const { return fixture.navigator->routeNames().contains("employeeFormModal"); }

    // Lists the bodies in the order the server recorded them, so index 0 is the first save. Method
    // and path must match exactly, and each matching body must be valid JSON or the parse throws.
    [[nodiscard]] std::vector<tk::Json> bodiesTo(const QByteArray &method, const QString &path) const
    {
        std::vector<tk::Json> found;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.method == method && request.path == path)
                found.push_back(tk::Json::parse(request.body.toStdString()));
        return found;
    }

    // The keys come out in the order the JSON object holds them. The lists they are compared with
    // are not alphabetical, so these tests depend on tk::Json keeping the order of the text it
    // parsed.
    static std::vector<std::string> keysOf(const tk::Json &body)
    {
        std::vector<std::string> keys;
        for (const auto &[key, value] : body.items())
            keys.push_back(key);
        return keys;
    }

    // Sends real key presses over a full selection, so the new text replaces the old. QLineEdit
    // reports these as the user's edits through textEdited, which setText() does not emit.
    static void type(QLineEdit *input, const QString &text)
    {
        input->selectAll();
        QTest::keyClicks(input, text);
    }

    ScreenFlowFixture fixture;
    // Belongs to the form opened last and is empty before the first open(). It completes with true
    // once a save succeeds, and stays pending while the form is open.
    std::optional<tk::Future<std::optional<bool>>> closed;
};

TEST_F(EmployeeFormModalTest, AMissingNameOrEmailSendsNothingAndASpaceCountsAsFilled)
{
    // The route would accept a create, so in the first part only the form's own check keeps the
    // request from being made.
    server().route("POST", QStringLiteral("/api/employees"), ScriptedReply::json(200, kSavedEmployee));
    EmployeeFormModal *form = open();
    // One entry is missing in each pass, first the name and then the email, so each field is shown
    // to be required by itself.
    for (const auto &[name, email] : std::vector<std::pair<QString, QString>>{{{}, QStringLiteral("ann@print.example")},
                                                                                {QStringLiteral("Ann"), {}}}) {
        form->nameInput()->setText(name);
        form->emailInput()->setText(email);
        form->saveButton()->click();
        ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Please fill in all required fields"; }, 5000));
        EXPECT_FALSE(form->saving());
        EXPECT_TRUE(formOpen());
    }
    // An empty list means little straight after a click, since a request may still be on its way.
    // The round trip gives it time to be recorded.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesTo("POST", QStringLiteral("/api/employees")).empty());

    // A name of one space passes the check for required fields, so this save goes out and closes
    // the form.
    form->nameInput()->setText(QStringLiteral(" "));
    form->emailInput()->setText(QStringLiteral("x@print.example"));
    form->saveButton()->click();
    // The form closes only after the reply has come, so by then the request is on record. On a
    // timeout the toast is printed, because it may say why the save failed.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !formOpen(); }, 5000)) << ScreenFlowFixture::toast().toStdString();
    ASSERT_EQ(bodiesTo("POST", QStringLiteral("/api/employees")).size(), 1u);
}

// Typed entries are not dropped by a close: the form asks, with no "Save" beside its own save
// button, and keeps everything when the user stays. An untouched form closes at once.
TEST_F(EmployeeFormModalTest, ClosingWithTypedEntriesAsksFirstAndACancelKeepsThem)
{
    // The first form is left untouched, and its close must go through without a question.
    EmployeeFormModal *form = open();
    form->findChild<QAbstractButton *>(QStringLiteral("formCancel"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !formOpen(); })) << "nothing typed, nothing asked";

    form = open();
    form->nameInput()->setFocus();
    type(form->nameInput(), QStringLiteral("Ann Lee"));
    // Looks the dialog up again on each use; a stored pointer would dangle once an answer has
    // closed the question.
    const auto question = [this] { return fixture.window.findChild<ConfirmDialog *>(); };
    // Waits for the question, checks that it offers no third button, presses the one named and
    // waits until the dialog is gone. Without that last wait the next call could find the old
    // question and answer it instead of the new one.
    const auto answer = [&](const char *button) {
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }));
        EXPECT_FALSE(question()->findChild<QAbstractButton *>(QStringLiteral("otherButton")));
        question()->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() == nullptr; }));
        oz::test::runUntilIdle();
    };
    // Both ways out must ask. The second pass also shows that staying once does not stop the form
    // from asking again.
    for (const char *way : {"formCancel", "formClose"}) {
        SCOPED_TRACE(way);
        form->findChild<QAbstractButton *>(QString::fromLatin1(way))->click();
        answer("cancelButton");
        EXPECT_TRUE(formOpen());
        EXPECT_EQ(form->nameInput()->text(), "Ann Lee");
    }
    // Confirming the question discards the entries and closes the form; the check that follows
    // shows that nothing was sent on the way out.
    form->findChild<QAbstractButton *>(QStringLiteral("formCancel"))->click();
    answer("confirmButton");
    EXPECT_FALSE(formOpen()) << "discarded";
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesTo("POST", QStringLiteral("/api/employees")).empty());
}

TEST_F(EmployeeFormModalTest, ACreateSendsTheNineKeysInOrderWithTheDefaultsAndClosesWithTrue)
{
    server().route("POST", QStringLiteral("/api/employees"), ScriptedReply::json(200, kSavedEmployee));
    EmployeeFormModal *form = open();
    // These are the values of a new form before any input. The body checked below shows which of
    // them are sent when nobody changes them.
    EXPECT_EQ(form->saveButton()->text(), "Create Employee");
    EXPECT_EQ(form->departmentDropdown()->currentText(), "Operations");
    EXPECT_EQ(form->salaryTypeDropdown()->currentText(), "Salary");
    EXPECT_EQ(form->activeHint()->text(), "Active employees can log hours and access tools");
    type(form->nameInput(), QStringLiteral("Ann Lee"));
    type(form->emailInput(), QStringLiteral("ann@print.example"));
    type(form->phoneInput(), QStringLiteral("+1 555 0100"));
    type(form->roleInput(), QStringLiteral("Designer"));
    // A new employee starts active, so one click makes the record inactive and isActive goes out
    // as false.
    form->activeSwitch()->click();
    EXPECT_EQ(form->activeHint()->text(), "Inactive employees are restricted from check-ins");
    QTest::keyClick(form->roleInput(), Qt::Key_Return); // Enter in a field saves, as the button does

    // Waiting for the form's result means the save is finished, so the toast and the recorded
    // request can be read without further waiting.
    const std::optional<bool> result = waitForFuture(*closed);
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Employee created successfully");
    const std::vector<tk::Json> posts = bodiesTo("POST", QStringLiteral("/api/employees"));
    ASSERT_EQ(posts.size(), 1u);
    // All nine keys are there, with phone in fourth place between role and department.
    EXPECT_EQ(keysOf(posts[0]), (std::vector<std::string>{"name", "email", "role", "phone", "department", "salaryType", "hourlyRate",
                                                          "weeklyHoursThreshold", "isActive"}));
    EXPECT_EQ(posts[0]["phone"], "+1 555 0100");
    EXPECT_EQ(posts[0]["department"], "Operations");
    // The dropdown shows "Salary" but the value sent is lower case.
    EXPECT_EQ(posts[0]["salaryType"], "salary");
    // Neither pay field was touched, so these are the defaults: a rate of 0 and a week of 40
    // hours.
    EXPECT_EQ(posts[0]["hourlyRate"], 0);
    EXPECT_EQ(posts[0]["weeklyHoursThreshold"], 40);
    EXPECT_EQ(posts[0]["isActive"], false);
}

TEST_F(EmployeeFormModalTest, AnEditSendsThePhoneOnlyWhenTypedAndKeepsValuesOutsideTheChoices)
{
    server().route("PATCH", QStringLiteral("/api/employees/7"), ScriptedReply::json(200, kSavedEmployee));
    // Neither value is among the dropdowns' choices. An edit that changes something else must send
    // both back as they were, not swap in the first choice or an empty text.
    EmployeeWithAttendance unusual = annLee();
    unusual.department = QStringLiteral("Print Floor");
    unusual.salaryType = QStringLiteral("Contract");
    // The first pass leaves the phone alone and the second types one, so patches[0] and patches[1]
    // below differ by that key.
    for (const bool typed : {false, true}) {
        EmployeeFormModal *form = open(unusual);
        EXPECT_EQ(form->saveButton()->text(), "Save Changes");
        EXPECT_EQ(form->departmentDropdown()->currentIndex(), -1) << "a department outside the choices shows empty";
        EXPECT_EQ(form->salaryTypeDropdown()->currentIndex(), -1);
        // The rate is shown with two decimals and the hours as a whole number, so 45 and 38 read
        // "45.00" and "38" and go out again as 45 and 38.
        EXPECT_EQ(form->rateInput()->text(), "45.00");
        EXPECT_EQ(form->hoursInput()->text(), "38");
        if (typed)
            type(form->phoneInput(), QStringLiteral("555 0123"));
        form->saveButton()->click();
        EXPECT_EQ(waitForFuture(*closed), std::optional<bool>(true));
        EXPECT_EQ(ScreenFlowFixture::toast(), "Employee updated successfully");
    }
    const std::vector<tk::Json> patches = bodiesTo("PATCH", QStringLiteral("/api/employees/7"));
    ASSERT_EQ(patches.size(), 2u);
    // Eight keys, without phone: the record carries none and none was typed, so the body leaves
    // the key out and sends no empty value.
    EXPECT_EQ(keysOf(patches[0]), (std::vector<std::string>{"name", "email", "role", "department", "salaryType", "hourlyRate",
                                                            "weeklyHoursThreshold", "isActive"}));
    // The dropdowns stood at index -1, yet the record's own texts are sent, capitals included.
    EXPECT_EQ(patches[0]["department"], "Print Floor");
    EXPECT_EQ(patches[0]["salaryType"], "Contract");
    EXPECT_EQ(patches[0]["hourlyRate"], 45.0);
    EXPECT_EQ(patches[0]["weeklyHoursThreshold"], 38);
    EXPECT_EQ(patches[1]["phone"], "555 0123");
    // A typed phone goes in fourth place, where a create has it, not at the end.
    EXPECT_EQ(keysOf(patches[1])[3], "phone");
}

TEST_F(EmployeeFormModalTest, ARefusalSaysWhyAndKeepsEveryEntry)
{
    // The status is 200 and only the body says no, so the form has to read the success flag; the
    // HTTP status alone would pass for a saved edit.
    server().route("PATCH", QStringLiteral("/api/employees/7"), ScriptedReply::json(200, R"({"success":false})"));
    EmployeeFormModal *form = open(annLee());
    type(form->roleInput(), QStringLiteral("Lead Designer"));
    form->saveButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Error: Exception: Failed to update employee 7"; }, 5000))
        << ScreenFlowFixture::toast().toStdString();
    EXPECT_TRUE(formOpen());
    // The save has ended and the button is enabled again, so the user can try once more with the
    // same entries.
    EXPECT_FALSE(form->saving());
    EXPECT_TRUE(form->saveButton()->isEnabled());
    EXPECT_EQ(form->roleInput()->text(), "Lead Designer");
    EXPECT_EQ(form->nameInput()->text(), "Ann Lee");
    // The future stays pending, so whoever opened the form is not told of a result while it is
    // still open.
    EXPECT_FALSE(closed->isDone());
}

TEST_F(EmployeeFormModalTest, PayFieldsThatDoNotReadSayWhyAndSendNothing)
{
    // A null message means that the field reads well and its message must stay hidden.
    struct Case {
        const char *rate;
        const char *hours;
        const char *rateMessage;
        const char *hoursMessage;
    };
    // A decimal comma is not read as a number. Hours must be whole, so "37.5" is refused, while
    // the rate may have decimals. The last case shows that one bad field does not hide the message
    // of the other.
    const std::vector<Case> cases{
        {"abc", "40", "Enter a number", nullptr},
        {"45,50", "40", "Enter a number", nullptr},
        {"45", "37.5", nullptr, "Enter a whole number of hours"},
        {"x", "y", "Enter a number", "Enter a whole number of hours"},
    };
    // One form serves every case, so a message must also go away: the third case has a good rate
    // right after "45,50" and expects no rate message.
    EmployeeFormModal *form = open(annLee());
    for (const Case &c : cases) {
        form->rateInput()->setText(QString::fromLatin1(c.rate));
        form->hoursInput()->setText(QString::fromLatin1(c.hours));
        form->save();
        // isVisibleTo() asks whether the label would show if the form did, so the check does not
        // depend on the window being on screen.
        EXPECT_EQ(form->rateMessage()->isVisibleTo(form), c.rateMessage != nullptr) << c.rate;
        EXPECT_EQ(form->hoursMessage()->isVisibleTo(form), c.hoursMessage != nullptr) << c.hours;
        if (c.rateMessage) {
            EXPECT_EQ(form->rateMessage()->text(), c.rateMessage);
        }
        if (c.hoursMessage) {
            EXPECT_EQ(form->hoursMessage()->text(), c.hoursMessage);
        }
        EXPECT_FALSE(form->saving());
    }
    type(form->rateInput(), QStringLiteral("46"));
    EXPECT_FALSE(form->rateMessage()->isVisibleTo(form)) << "typing again takes the message away";
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesTo("PATCH", QStringLiteral("/api/employees/7")).empty());

    // Empty pay fields still fall back to 0 and 40.
    EXPECT_EQ(judgeEmployeeForm({.name = "A", .email = "a@b", .hourlyRate = "", .weeklyHours = " "}, false).body->at("weeklyHoursThreshold"),
              40);
    // A rate of zero is shown as "0.00" and not as an empty field.
    EmployeeWithAttendance unpaid = annLee();
    unpaid.hourlyRate = 0;
    EXPECT_EQ(employeeFormStart(unpaid).hourlyRate, "0.00");
}

TEST_F(EmployeeFormModalTest, WhileASaveRunsTheButtonTakesNoSecondPress)
{
    // The server takes the request and never answers, which holds the form in its saving state for
    // the checks below.
    server().route("POST", QStringLiteral("/api/employees"), ScriptedReply::silent());
    EmployeeFormModal *form = open();
    form->nameInput()->setText(QStringLiteral("Ann Lee"));
    form->emailInput()->setText(QStringLiteral("ann@print.example"));
    form->saveButton()->click();
    EXPECT_TRUE(form->saving());
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_TRUE(form->saveButton()->text().isEmpty()) << "the spinner stands in for the label";
    // The disabled button ignores the click, but save() does not go through the button, so the
    // form itself must refuse a second run.
    form->saveButton()->click();
    form->save();
    // Waits for the first request to arrive; the round trip after it gives a second one time to
    // show up before the count.
    ASSERT_TRUE(oz::test::waitUntil([&] { return server().requests().size() >= 1; }, 5000));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(bodiesTo("POST", QStringLiteral("/api/employees")).size(), 1u);
}

TEST_F(EmployeeFormModalTest, PicturesOfTheFormAddingAndEditingWithFieldMessages)
{
    for (const bool dark : {false, true}) {
        // The look is set before either form opens, so both are built in it.
        PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        EmployeeFormModal *adding = open();
        EXPECT_LE(adding->width(), EmployeeFormModal::kMaxWidth);
        EXPECT_LE(adding->height(), EmployeeFormModal::kMaxHeight);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employee_form_add_") + suffix).isEmpty());
        fixture.navigator->pop();
        QCoreApplication::processEvents();

        EmployeeFormModal *editing = open(annLee());
        // Both values are refused on save, so the form stays open with its two messages showing
        // for the picture.
        editing->rateInput()->setText(QStringLiteral("45,50"));
        editing->hoursInput()->setText(QStringLiteral("37.5"));
        editing->save();
        // Lets the layout take in the new messages first; the scroll range read below could
        // otherwise be the one from before they appeared.
        QCoreApplication::processEvents();
        auto *scroll = editing->findChild<QScrollArea *>(QStringLiteral("formScroll"));
        // Scrolls to the end, so the picture shows the lower part of the form.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employee_form_edit_messages_") + suffix).isEmpty());
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace oz::test
