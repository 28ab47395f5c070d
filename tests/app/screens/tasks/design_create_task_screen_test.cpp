/*
 * Drives the task creation form with key and mouse events and checks what a user and the server
 * would see: errors beside the fields, focus, toasts, the count of onDone calls and the JSON
 * posted. Most tests script the reply to the post, open the form, fill it in, submit and wait for
 * the count to rise. Forms opened with open() stay on the navigator after onDone, since the
 * fixture only counts the call; a test that needs a second form pops the first. Waits stand before
 * checks that depend on the server or on a later focus change.
 */
#include "components/form_kit/date_field.h"
#include "components/haptics.h"
#include "components/phone_kit/phone_look.h"
#include "components/role_button.h"
#include "screens/tasks/create_task/create_task_phone_bar.h"
#include "screens/tasks/create_task/print_specs_section.h"
#include "screens/tasks/create_task/prop_cell.h"
#include "screens/tasks/create_task/quote_fields.h"
#include "screens/tasks/create_task/spec_card.h"
#include "screens/tasks/create_task/spec_input.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"
#include "tests/app/screens/tasks/create_task_fixture.h"
#include "tests/app/screens/tasks/error_beside.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QClipboard>

namespace oz::test {
namespace {

// Expects a fresh card, because the keys add to whatever an input already holds. An empty string
// types nothing and leaves that input blank. Text passes through each input's own filter, as a
// user's typing does.
void fillSpec(SpecCard *card, const QString &ref, const QString &width, const QString &height, const QString &quantity)
{
    QTest::keyClicks(card->refInput(), ref);
    QTest::keyClicks(card->widthInput(), width);
    QTest::keyClicks(card->heightInput(), height);
    QTest::keyClicks(card->quantityInput(), quantity);
}

TEST_F(CreateTaskTest, AnIncompleteSubmitShowsItsErrorsWhichFollowTheTyping)
{
    open();
    ASSERT_FALSE(page->isPhone());
    ASSERT_TRUE(oz::test::waitUntil([this] { return nameInput()->hasFocus(); })) << "the panel's name takes the focus";
    EXPECT_TRUE(errorBeside(nameInput()).isEmpty());
    EXPECT_TRUE(errorBeside(page->projectPicker()).isEmpty());

    // Focus is moved away from the name first, so that finding it there after the click shows that
    // the failed submit moved it.
    page->priorityPicker()->box()->setFocus();
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    EXPECT_EQ(errorBeside(nameInput()), "Give the task a name");
    EXPECT_EQ(errorBeside(page->projectPicker()), "Choose a project");
    EXPECT_TRUE(nameInput()->hasFocus()) << "a missing name takes the focus";
    EXPECT_TRUE(page->projectPicker()->box()->inError());

    QTest::keyClicks(nameInput(), "   ");
    EXPECT_EQ(errorBeside(nameInput()), "Give the task a name") << "blanks are no name";
    QTest::keyClicks(nameInput(), "Banner");
    EXPECT_TRUE(errorBeside(nameInput()).isEmpty()) << "the error follows the typing";
    // Once a submit has failed, the error is worked out again on each change of the text: it goes
    // with "Banner" and returns when the name is emptied, with no second submit.
    nameInput()->clear();
    EXPECT_EQ(errorBeside(nameInput()), "Give the task a name");

    // A name alone: only the project's error, and the focus stays where it was.
    QTest::keyClicks(nameInput(), "Banner");
    // The shortcut is pressed on the priority box, so it must reach the form from a field other
    // than the name. With the name valid, the missing project shows its error but does not pull
    // the focus to itself.
    page->priorityPicker()->box()->setFocus();
    QTest::keyClick(page->priorityPicker()->box(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(errorBeside(nameInput()).isEmpty());
    EXPECT_EQ(errorBeside(page->projectPicker()), "Choose a project");
    EXPECT_TRUE(page->priorityPicker()->box()->hasFocus());
    ASSERT_TRUE(chooseInMenu(page->projectPicker(), "Fleet wraps"));
    EXPECT_TRUE(errorBeside(page->projectPicker()).isEmpty());
    EXPECT_EQ(page->projectPicker()->box()->text(), "Fleet wraps");
    // createPosts counts what the server has recorded, so a round trip comes before the check for
    // zero; otherwise a stray post might not have arrived yet.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(createPosts(), 0);
    EXPECT_EQ(dones, 0);
}

TEST_F(CreateTaskTest, TheNameTakesNoLineBreakAndGrowsToThreeLines)
{
    open();
    typeName("Shop");
    QTest::keyClick(nameInput(), Qt::Key_Return, Qt::ShiftModifier);
    // The pasted break is removed without a space in its place: "Shop", then " front" and
    // "banner", gives "Shop frontbanner". The Shift+Return before it adds nothing either.
    QApplication::clipboard()->setText(QStringLiteral(" front\nbanner"));
    nameInput()->paste();
    EXPECT_EQ(nameInput()->toPlainText(), "Shop frontbanner");
    EXPECT_EQ(nameInput()->shownLines(), 1);
    // The phrase has 28 characters, so twelve of them bring the text to 352, well past what three
    // lines hold at this width.
    QTest::keyClicks(nameInput(), QString(" a very long name that wraps").repeated(12));
    EXPECT_EQ(nameInput()->shownLines(), 3) << "three lines at most";
}

TEST_F(CreateTaskTest, ThePhoneSubmitIsOfferedFirstThenOnlyOnceTheFormIsComplete)
{
    // Both looks run through the same steps, so the state they share is put back at the end of
    // each round. The override is local to the loop body and ends with it.
    for (const PhoneLook look : {PhoneLook::apple, PhoneLook::material}) {
        SCOPED_TRACE(int(look));
        const PhoneLookOverride pinned(look);
        open(std::nullopt, 390, 844);
        ASSERT_TRUE(page->isPhone());
        CreateTaskPhoneBar *bar = page->phoneBar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->look(), look);
        EXPECT_EQ(bar->submitButton()->text(), look == PhoneLook::apple ? "Add" : "Create");
        EXPECT_TRUE(bar->submitButton()->isEnabled()) << "offered on an empty form";
        EXPECT_FALSE(nameInput()->hasFocus()) << "the phone page does not take the focus";
        // The first tap on an incomplete form is allowed and brings up the errors. From then on
        // the button follows the form's completeness: a name alone leaves it disabled, and name
        // plus project enables it.
        QTest::mouseClick(bar->submitButton(), Qt::LeftButton);
        EXPECT_EQ(errorBeside(nameInput()), "Give the task a name");
        EXPECT_FALSE(bar->submitButton()->isEnabled());
        typeName("Banner");
        EXPECT_FALSE(bar->submitButton()->isEnabled()) << "still no project";

        // On the phone page the picker opens a sheet of options on the navigator instead of a
        // FormMenu, so chooseInMenu does not apply here. The sheet and its result both arrive
        // later, hence the waits on either side of the choice.
        QTest::mouseClick(page->projectPicker()->box(), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([this] { return optionsList(*fixture.navigator); }));
        EXPECT_EQ(optionLabels(*fixture.navigator), (QStringList{"Shop front", "Fleet wraps"}));
        ASSERT_TRUE(chooseOption(*fixture.navigator, "Shop front"));
        ASSERT_TRUE(oz::test::waitUntil([this] { return page->project() != nullptr; }));
        EXPECT_TRUE(bar->submitButton()->isEnabled());

        QTest::mouseClick(page->priorityPicker()->box(), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([this] { return optionsList(*fixture.navigator); }));
        EXPECT_EQ(optionLabels(*fixture.navigator), (QStringList{"Urgent", "High", "Normal"}));
        // Normal is the priority of a form nobody has touched.
        EXPECT_EQ(optionCheck(*fixture.navigator, "Normal"), Qt::Checked);
        ASSERT_TRUE(chooseOption(*fixture.navigator, "High"));
        ASSERT_TRUE(oz::test::waitUntil([this] { return page->priority() == TaskPriority::high; }));

        QTest::mouseClick(bar->cancelButton(), Qt::LeftButton);
        EXPECT_EQ(dones, 1) << "cancel calls done";
        // Cancel only raised the count, so the page is popped by hand. The count returns to zero
        // so that the next look can expect exactly one again.
        fixture.navigator->pop();
        dones = 0;
        ASSERT_TRUE(runUntilIdle());
    }
}

TEST_F(CreateTaskTest, AValidSubmitSendsTheTaskOnceAndReportsIt)
{
    ScriptedReply created = ScriptedReply::json(201, R"({"taskId":57})");
    // The delay holds the save open long enough for the repeated keys and clicks below to land
    // while it is still running.
    created.delay = std::chrono::milliseconds(200);
    server().route("POST", kCreateP1Path, created);
    open(QStringLiteral("p1"));
    EXPECT_EQ(page->projectPicker()->box()->text(), "Shop front") << "preselected";
    // The outer blanks must be gone from the posted name. The × and the dash are outside ASCII,
    // which is why this goes through typeText and not plain key clicks.
    typeName(QString::fromUtf8("  Banner 3×6m – Grand Opening "));
    ASSERT_TRUE(chooseInMenu(page->priorityPicker(), "Urgent"));
    PrintSpecsSection *specs = page->specs();
    EXPECT_EQ(specs->addButton()->text(), "Add a print spec");
    // Three rows are added and the middle one stays blank, to show that it is skipped and that the
    // order of the others holds.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(specs->addButton(), Qt::LeftButton);
    EXPECT_EQ(specs->addButton()->text(), "Add another");
    fillSpec(specs->cards()[0], "Front", "300", "150", "2");
    fillSpec(specs->cards()[2], "Back", "", "", "");
    // Clearing here, after the menu and the row buttons were used, leaves only the submit's own
    // haptic in the record.
    Haptics::clearRecord();

    QTest::keyClick(nameInput(), Qt::Key_Return, Qt::ControlModifier);
    // Read straight after the key press with no wait: the form must enter its saving state within
    // the key event itself, or a quick second press could post the task twice.
    EXPECT_TRUE(page->isSaving());
    EXPECT_EQ(page->createButton()->text(), "Creating…");
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::mediumImpact});
    // While it saves, the keys and the buttons do nothing.
    QTest::keyClick(nameInput(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(nameInput(), Qt::Key_Return, Qt::MetaModifier);
    QTest::keyClick(nameInput(), Qt::Key_Escape);
    QTest::mouseClick(page->panelCancelButton(), Qt::LeftButton);
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    EXPECT_EQ(dones, 0);

    ASSERT_TRUE(oz::test::waitUntil([this] { return dones > 0; }));
    // A duplicate post could still be under way when onDone is called, so the round trip comes
    // before both counts are read.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(createPosts(), 1);
    const tk::Json body = lastCreateBody();
    EXPECT_EQ(body["name"], "Banner 3×6m – Grand Opening");
    // Urgent is sent as 3.
    EXPECT_EQ(body["priority"], 3);
    EXPECT_EQ(body["status"], "pending");
    EXPECT_EQ(body["billingStatus"], "pending");
    EXPECT_EQ(body["progressStage"], "design");
    EXPECT_EQ(body["description"], "");
    EXPECT_EQ(body["project"], tk::Json::parse(R"({"id":"p1"})"));
    // No date was picked, so the creation time is the fake clock's 09:30 on 2 March 2026.
    EXPECT_TRUE(QString::fromStdString(body["created"].get<std::string>()).startsWith("2026-03-02T09:30:00"))
        << body["created"].dump() << " is the clock's now";
    ASSERT_EQ(body["printSpecs"].size(), 2u) << "the empty middle row is left out";
    EXPECT_EQ(body["printSpecs"][0]["ref"], "Front");
    EXPECT_EQ(body["printSpecs"][0]["size"], "300×150 cm");
    EXPECT_EQ(body["printSpecs"][0]["quantity"], 2);
    EXPECT_EQ(body["printSpecs"][1]["ref"], "Back");
    // The "Back" row had no sides and no pieces: its size is sent as null, not left out, and its
    // quantity falls back to 1.
    EXPECT_TRUE(body["printSpecs"][1]["size"].is_null());
    EXPECT_EQ(body["printSpecs"][1]["quantity"], 1);
    // No product or heading was chosen, so the quote's keys must be absent altogether, not null.
    for (const char *key : {"saleProductId", "productParams", "quoteGroup"})
        EXPECT_FALSE(body.contains(key)) << key;

    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().message, "Task created");
    EXPECT_EQ(toasts.back().subtitle, "Banner 3×6m – Grand Opening");
    EXPECT_EQ(toasts.back().icon, ToastIcon::addTask);
    EXPECT_TRUE(page->isSaving()) << "the form keeps its saving look until the host removes it";
    // The 57 from the server's reply must reach the project held in memory, so that its task list
    // includes the new task without a reload.
    const std::vector<int> &taskIds = fixture.container.read(projectByIdProvider(QStringLiteral("p1")))->tasks;
    EXPECT_NE(std::ranges::find(taskIds, 57), taskIds.end());
}

TEST_F(CreateTaskTest, AFailedRequestKeepsEveryFieldAndCanBeSentAgain)
{
    // The counter lives in the handler: the first post gets a 500 and later ones a 201, so one
    // route serves both the failure and the retry.
    server().route("POST", kCreateP1Path, [tries = 0](const RecordedRequest &) mutable {
        return ++tries == 1 ? ScriptedReply::json(500, "down") : ScriptedReply::json(201, R"({"taskId":58})");
    });
    open(QStringLiteral("p1"));
    typeName("Window vinyl");
    QTest::mouseClick(page->specs()->addButton(), Qt::LeftButton);
    fillSpec(page->specs()->cards()[0], "Left pane", "120", "80.5", "3");
    page->setFocus();
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    // This wait fits only the failed case, since a successful save leaves isSaving true.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isSaving(); }));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().message, "Failed to create task");
    EXPECT_EQ(toasts.back().subtitle, "Please try again");
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(nameInput()->toPlainText(), "Window vinyl");
    EXPECT_EQ(page->specs()->cards()[0]->heightInput()->text(), "80.5");
    EXPECT_EQ(page->projectPicker()->box()->text(), "Shop front");
    EXPECT_EQ(page->createButton()->text(), "Create task");
    EXPECT_TRUE(page->panelCancelButton()->isEnabled());

    // Nothing is typed again before this click, so the size checked in the second body comes from
    // the inputs that survived the failure.
    QTest::mouseClick(page->createButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return dones == 1; }));
    EXPECT_EQ(createPosts(), 2);
    EXPECT_EQ(lastCreateBody()["printSpecs"][0]["size"], "120×80.5 cm");
}

TEST_F(CreateTaskTest, EscapeAndTheCloseButtonCancel)
{
    open();
    // The form stays open after onDone, which lets one page be cancelled three ways in a row, with
    // the count rising by one each time.
    QTest::keyClick(nameInput(), Qt::Key_Escape);
    EXPECT_EQ(dones, 1);
    QTest::mouseClick(page->panelCancelButton(), Qt::LeftButton);
    EXPECT_EQ(dones, 2);
    QTest::mouseClick(page->findChild<QAbstractButton *>(QStringLiteral("panelClose")), Qt::LeftButton);
    EXPECT_EQ(dones, 3);
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(createPosts(), 0);
}

// A menu choice, or a menu closed by Escape, hands the keys back to the panel: its Escape and
// Control+Return reach it from wherever the focus has gone.
TEST_F(CreateTaskTest, AfterAMenuChoiceEscapeAndControlReturnStillReachThePanel)
{
    server().route("POST", kCreateP1Path, ScriptedReply::json(201, R"({"taskId":61})"));
    ASSERT_TRUE(openQuoting());
    typeName("Shop sign");
    // Keys go to whichever widget has the focus, as a real keyboard's would. Aiming them at the
    // page directly would pass even if a closing menu had lost the focus. The window stands in
    // when nothing has it.
    const auto pressOnFocus = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &fixture.window, key, modifiers);
    };
    // The page itself counts as well as its descendants, because isAncestorOf is false for the
    // widget itself.
    const auto focusInPanel = [this] {
        QWidget *focused = QApplication::focusWidget();
        return focused && (focused == page || page->isAncestorOf(focused));
    };
    struct Choice {
        const char *menu;
        // The picker is fetched by a call each time it is needed, so no pointer is kept from
        // before an earlier choice.
        std::function<FormPicker *()> picker;
        const char *entry;
    };
    const Choice choices[] = {
        {"project", [this] { return page->projectPicker(); }, "Shop front"},
        {"priority", [this] { return page->priorityPicker(); }, "High"},
        {"quoted_as", [this] { return page->quoteFields()->picker(); }, "Not quoted"},
    };
    int cancels = 0;
    for (const Choice &choice : choices) {
        SCOPED_TRACE(choice.menu);
        ASSERT_TRUE(chooseInMenu(choice.picker(), choice.entry));
        // The focus may come back only after the menu's closing events have run, so the queue is
        // emptied before looking.
        oz::test::runUntilIdle();
        EXPECT_TRUE(focusInPanel()) << "the choice hands the keys back to the panel";
        pressOnFocus(Qt::Key_Escape);
        EXPECT_EQ(dones, ++cancels) << "Escape after the choice cancels";

        QTest::mouseClick(choice.picker()->box(), Qt::LeftButton);
        ASSERT_TRUE(choice.picker()->menu());
        pressOnFocus(Qt::Key_Escape);
        oz::test::runUntilIdle();
        // cancels was raised by the Escape before the menu opened and must not move here: this
        // second Escape belongs to the menu.
        EXPECT_EQ(dones, cancels) << "Escape in the open menu closes only the menu";
        EXPECT_FALSE(choice.picker()->menu());
        EXPECT_TRUE(focusInPanel()) << "the closed menu hands the keys back too";
    }
    // The rounds above only cancelled, and the form is still open with its name and project, so
    // this submit goes through with Urgent as its priority.
    ASSERT_TRUE(chooseInMenu(page->priorityPicker(), "Urgent"));
    oz::test::runUntilIdle();
    EXPECT_TRUE(focusInPanel());
    pressOnFocus(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(oz::test::waitUntil([this] { return createPosts() == 1; }));
    EXPECT_EQ(lastCreateBody()["priority"], 3);
}

TEST_F(CreateTaskTest, SpecRowsFilterWhatIsTypedAndKeepTheirTextsWhenOneGoes)
{
    open();
    PrintSpecsSection *specs = page->specs();
    QTest::mouseClick(specs->addButton(), Qt::LeftButton);
    SpecCard *first = specs->cards()[0];
    ASSERT_TRUE(oz::test::waitUntil([first] { return first->refInput()->hasFocus(); })) << "a new row focuses its reference";

    // A paste is judged as a whole and cut where it stops being a decimal: "12.5.7cm" keeps
    // "12.5". Typed keys are judged one at a time, so "3a4" loses just the letter and becomes
    // "34".
    QApplication::clipboard()->setText(QStringLiteral("12.5.7cm"));
    first->widthInput()->setFocus();
    first->widthInput()->paste();
    EXPECT_EQ(first->widthInput()->text(), "12.5") << "the longest leading decimal stays";
    QTest::keyClicks(first->heightInput(), "3a4");
    EXPECT_EQ(first->heightInput()->text(), "34") << "a typed non-digit is dropped";
    QTest::keyClicks(first->quantityInput(), "1a2.");
    EXPECT_EQ(first->quantityInput()->text(), "12") << "pieces take digits only";
    QTest::keyClicks(first->refInput(), "Front (matte) 1.2.3");
    EXPECT_EQ(first->refInput()->text(), "Front (matte) 1.2.3") << "the reference is free text";

    QTest::mouseClick(specs->addButton(), Qt::LeftButton);
    QTest::mouseClick(specs->addButton(), Qt::LeftButton);
    SpecCard *second = specs->cards()[1];
    SpecCard *third = specs->cards()[2];
    ASSERT_TRUE(oz::test::waitUntil([third] { return third->refInput()->hasFocus(); }));
    QTest::keyClicks(second->refInput(), "Second");
    QTest::keyClicks(third->refInput(), "Third");
    QTest::keyClicks(third->widthInput(), "40");
    // Removing the first row must keep the other cards as the same objects with their texts, and
    // only renumber them from 1. The pointer comparison below would fail if the rows were rebuilt.
    QTest::mouseClick(first->removeButton(), Qt::LeftButton);
    ASSERT_EQ(specs->cards().size(), 2u);
    EXPECT_EQ(specs->cards()[0], second);
    EXPECT_EQ(specs->cards()[0]->position(), 1);
    EXPECT_EQ(specs->cards()[0]->refInput()->text(), "Second");
    EXPECT_EQ(specs->cards()[1]->position(), 2);
    EXPECT_EQ(specs->cards()[1]->refInput()->text(), "Third");
    EXPECT_EQ(specs->cards()[1]->widthInput()->text(), "40");
    // Keep this read of the removed card ahead of runUntilIdle: a widget handed to deleteLater
    // lives only until the event loop gets to it.
    EXPECT_EQ(first->isVisible(), false);
    EXPECT_TRUE(runUntilIdle());
}

TEST_F(CreateTaskTest, SevenHundredPointsIsThePhonePageAndOneMoreThePanel)
{
    // The limit is inclusive: 700 wide is still the phone page, and 701 is the panel.
    open(std::nullopt, 700, 800);
    EXPECT_TRUE(page->isPhone());
    EXPECT_TRUE(page->phoneBar());
    // The create button exists in both layouts and is hidden on the phone page, while the phone
    // bar is null in the panel. isVisibleTo asks about the button's own state within the page,
    // whatever the window's.
    EXPECT_FALSE(page->createButton()->isVisibleTo(page));
    // Typed before the resize, so that the text has to survive the switch of layout.
    typeName("Kept");
    fixture.window.resize(701, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->isPhone());
    EXPECT_FALSE(page->phoneBar());
    EXPECT_TRUE(page->createButton()->isVisibleTo(page));
    EXPECT_EQ(nameInput()->toPlainText(), "Kept") << "one state for both layouts";
    QTest::mouseClick(page->projectPicker()->box(), Qt::LeftButton);
    EXPECT_TRUE(page->projectPicker()->menu()) << "the panel's picker opens its menu";
    // The click on the box must not close the menu and then open it again at once.
    QTest::mouseClick(page->projectPicker()->box(), Qt::LeftButton);
    EXPECT_FALSE(page->projectPicker()->menu()) << "a second tap closes it";
}

TEST_F(CreateTaskTest, AProjectIdTheListDoesNotHoldShowsSelectAProject)
{
    // The fixture loads only p1 and p2. An unknown id leaves the form without a project and does
    // not stop it from opening.
    open(QStringLiteral("gone"));
    EXPECT_FALSE(page->project());
    EXPECT_EQ(page->projectPicker()->box()->text(), "Select a project");
}

TEST_F(CreateTaskTest, TheRouteGoesBackWhenCancelledAndWhenCreated)
{
    server().route("POST", kCreateP1Path, ScriptedReply::json(201, R"({"taskId":59})"));
    (void)fixture.navigator->pushNamed(routes::kMaterials);
    // A form opened by its route has its own onDone, so the fixture's count does not move. The
    // test compares the route names instead, with another page beneath as the place to return to.
    const QStringList before = fixture.navigator->routeNames();
    ASSERT_TRUE(openRoute(QStringLiteral("p1")));
    EXPECT_EQ(page->project()->id(), "p1");
    QTest::mouseClick(page->panelCancelButton(), Qt::LeftButton);
    ASSERT_TRUE(fixture.waitForRoutes(before));

    ASSERT_TRUE(openRoute(QString()));
    EXPECT_FALSE(page->project()) << "an empty id preselects nothing";
    typeName("Via the route");
    ASSERT_TRUE(chooseInMenu(page->projectPicker(), "Shop front"));
    page->submit();
    ASSERT_TRUE(fixture.waitForRoutes(before)) << "a created task does not leave the page creating";
    EXPECT_EQ(createPosts(), 1);
}

TEST_F(CreateTaskTest, TheQuoteSectionIsForThoseWhoPriceQuotesOnceTheCatalogHasProducts)
{
    // The role is set before the form opens. The capital M checks that the role is matched without
    // regard to case.
    signIn(QStringLiteral("Manager"));
    open(QStringLiteral("p1"));
    ASSERT_TRUE(waitForCatalog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return showsQuoteFields(); })) << "a manager in any case";
    QTest::mouseClick(page->quoteFields()->picker()->box(), Qt::LeftButton);
    FormMenu *menu = page->quoteFields()->picker()->menu();
    ASSERT_TRUE(menu);
    // The server lists Odd job, Banner, Plate, Acrylic. The menu puts the two Print products first
    // by name, then Zinc, then the one without a category, all after the entry for no quote.
    EXPECT_EQ(menu->texts(), (QStringList{"Not quoted", "Acrylic", "Banner", "Plate", "Odd job"}))
        << "by category and name, the product without a category after \"Zinc\"";
    EXPECT_EQ(menu->checks(), (std::vector<bool>{true, false, false, false, false}));
    menu->dismiss();
    fixture.navigator->pop();

    signIn(QStringLiteral("production"));
    // For this role the quote fields are not built at all, so the pointer is null. For a role that
    // prices quotes they exist and are merely hidden until products arrive.
    open(QStringLiteral("p1"));
    EXPECT_FALSE(page->quoteFields()) << "nothing of the quote for production";
}

TEST_F(CreateTaskTest, NoSectionWhileTheCatalogLoadsOrHasNoProduct)
{
    // The reply is swapped before the form opens and asks for the catalog; the route reads the
    // current choice at each request.
    serveCatalog(ScriptedReply::silent());
    open(QStringLiteral("p1"));
    // Waiting until the request is recorded makes sure the form has asked and is left without an
    // answer. Checked sooner, the fields could be hidden just because nothing had started.
    ASSERT_TRUE(oz::test::waitUntil([this] {
        return std::ranges::any_of(server().requests(), [](const RecordedRequest &r) { return r.path.endsWith("catalog.products"); });
    }));
    ASSERT_TRUE(page->quoteFields());
    EXPECT_FALSE(showsQuoteFields()) << "loading";
}

TEST_F(CreateTaskTest, AnEmptyCatalogShowsNoSection)
{
    serveCatalog(ScriptedReply::json(200, R"({"result":[]})"));
    open(QStringLiteral("p1"));
    // Here the catalog does arrive, with no products in it. Waiting for its value separates this
    // case from loading, and the events run next give the form its chance to react.
    ASSERT_TRUE(waitForCatalog());
    QCoreApplication::processEvents();
    EXPECT_FALSE(showsQuoteFields());
}

TEST_F(CreateTaskTest, RequiredParametersBlockTheSubmitWithTheirLabels)
{
    ASSERT_TRUE(openQuoting());
    typeName("Quoted banner");
    QuoteFields *quote = page->quoteFields();
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Banner"));
    ASSERT_EQ(quote->paramCells().size(), 3u);
    // The width gets blanks and the height is left untouched; both count as missing. The note is
    // optional and stays out of the message.
    QTest::keyClicks(quote->paramInput("w"), "   ");
    page->submit();
    // No wait is needed: the check happens inside submit, before any request, and its toast is
    // there when the call returns.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().message, "Fill in Width, Height");
    EXPECT_EQ(toasts.back().subtitle, "Needed to quote it as Banner");
    EXPECT_EQ(toasts.back().icon, ToastIcon::infoCircle);
    EXPECT_FALSE(page->isSaving());
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(createPosts(), 0);
}

TEST_F(CreateTaskTest, TheQuoteTravelsWithTheTaskAndTextsComeBackWithTheirProduct)
{
    server().route("POST", kCreateP1Path, ScriptedReply::json(201, R"({"taskId":60})"));
    ASSERT_TRUE(openQuoting());
    typeName("Quoted banner");
    QuoteFields *quote = page->quoteFields();
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Banner"));
    QTest::keyClicks(quote->paramInput("w"), "12.5");
    QTest::keyClicks(quote->paramInput("h"), "abc");
    // Dropping the product removes its inputs but not the texts, which are kept by parameter code.
    // Plate has its own "w" and so shows the 12.5 typed for Banner, and "h" returns when Banner
    // does.
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Not quoted"));
    EXPECT_TRUE(quote->paramCells().empty());
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Plate"));
    ASSERT_EQ(quote->paramCells().size(), 1u);
    EXPECT_EQ(quote->paramInput("w")->text(), "12.5") << "two products sharing a code share its text";
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Banner"));
    EXPECT_EQ(quote->paramInput("h")->text(), "abc") << "back with its product";
    QTest::keyClicks(quote->headingInput(), "  Brand A ");
    page->submit();
    ASSERT_TRUE(oz::test::waitUntil([this] { return dones == 1; }));
    const tk::Json body = lastCreateBody();
    EXPECT_EQ(body["saleProductId"], "sp1");
    // The width goes as a number. The height is numeric too, but "abc" does not parse and goes as
    // text. The heading loses its outer blanks.
    EXPECT_EQ(body["productParams"], tk::Json::parse(R"({"w":12.5,"h":"abc"})")) << "the blank note is left out";
    EXPECT_EQ(body["quoteGroup"], "Brand A");
}

TEST_F(CreateTaskTest, BlankParametersSendNoMapAndTheHeadingGoesWithoutAProduct)
{
    server().route("POST", kCreateP1Path, ScriptedReply::json(201, R"({"taskId":61})"));
    ASSERT_TRUE(openQuoting());
    typeName("Plate");
    QuoteFields *quote = page->quoteFields();
    ASSERT_TRUE(chooseInMenu(quote->picker(), "Plate"));
    // Plate's only parameter is optional, so a blank one does not stop the submit. With nothing
    // filled in, the key is left out of the body; no empty object is sent.
    page->submit();
    ASSERT_TRUE(oz::test::waitUntil([this] { return dones == 1; }));
    tk::Json body = lastCreateBody();
    EXPECT_EQ(body["saleProductId"], "sp2");
    EXPECT_FALSE(body.contains("productParams"));
    fixture.navigator->pop();

    open(QStringLiteral("p1"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return showsQuoteFields(); }));
    typeName("Zone sign");
    // A heading stands on its own: it is sent even though no product was chosen.
    QTest::keyClicks(page->quoteFields()->headingInput(), "Zone 1");
    page->submit();
    // The count carries on from the first form, so the second task makes it two.
    ASSERT_TRUE(oz::test::waitUntil([this] { return dones == 2; }));
    body = lastCreateBody();
    EXPECT_EQ(body["quoteGroup"], "Zone 1");
    EXPECT_FALSE(body.contains("saleProductId"));
}

TEST_F(CreateTaskTest, APickedDateIsTheTasksDate)
{
    server().route("POST", kCreateP1Path, ScriptedReply::json(201, R"({"taskId":62})"));
    open(QStringLiteral("p1"));
    typeName("Dated");
    page->dateField()->startTypedEntry();
    QTest::keyClicks(page->dateField()->typedInput(), "Apr 3, 2026");
    // Return commits the typed text. The date is read before the submit, so a failure here points
    // at the field and not at the request.
    QTest::keyClick(page->dateField()->typedInput(), Qt::Key_Return);
    ASSERT_EQ(page->date(), QDate(2026, 4, 3));
    page->submit();
    ASSERT_TRUE(oz::test::waitUntil([this] { return dones == 1; }));
    // A picked date is sent as midnight of that day, without the clock's 09:30 that an untouched
    // date would carry.
    EXPECT_TRUE(QString::fromStdString(lastCreateBody()["created"].get<std::string>()).startsWith("2026-04-03T00:00:00"));
}

} // namespace
} // namespace oz::test
