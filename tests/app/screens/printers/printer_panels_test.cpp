// The printer form (adding and editing) and the details panel, on the real workspace over a
// loopback server.
#include "components/form_kit/boxed_field.h"
#include "components/role_button.h"
#include "screens/printers/printer_board_view.h"
#include "screens/printers/printer_details_panel.h"
#include "screens/printers/printer_form_panel.h"
#include "screens/printers/printer_form_rules.h"
#include "screens/printers/printer_info_note.h"
#include "screens/printers/printer_panel_header.h"
#include "screens/printers/printer_pill.h"
#include "screens/printers/printer_side_panel.h"
#include "screens/printers/printer_spec_grid.h"
#include "screens/printers/printer_state_summary.h"
#include "screens/printers/printer_status_switcher.h"
#include "screens/printers/printer_top_bar.h"
#include "tests/app/screens/printers/printer_screen_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::test {
namespace {

using namespace std::chrono_literals;
using Field = PrinterFormPanel::Field;

// Width and speed are written after the given fields, so they replace any passed in under those
// keys. The location "Hall" that some tests expect comes from namedPrinter.
tk::Json specPrinter(const std::string &id, const std::string &nickname, const tk::Json &fields = tk::Json::object())
{
    tk::Json json = namedPrinter(id, nickname, "active", {}, fields);
    json["maxWidth"] = 160;
    json["printSpeed"] = 12.5;
    return json;
}

// The side panel swaps its content between the form and the details. The accessors therefore look
// it up on each call, and tests should do the same after a step that may change the panel.
class PrinterPanelTest : public PrinterScreenTest
{
protected:
    // Returns the page so that a test can stop with ASSERT_TRUE if it did not open.
    DesktopPrinterManagementScreen *openWith(const tk::Json &printers)
    {
        setPrinters(printers);
        page = open();
        return page;
    }

    // The board is a scrolling view whose cards are entries and not widgets of their own. The
    // click therefore goes to the viewport, at the middle of the entry with a key such as
    // "printer:p1".
    void tapCard(const char *printerId)
    {
        PrinterBoardView *board = page->board();
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->entryRect(QStringLiteral("printer:") + printerId).center());
    }

    // The cast gives null when the other panel, or none, is showing. Tests use that to ask which
    // panel is open, but input() and errorOf() need the form to be there.
    PrinterFormPanel *form() const { return qobject_cast<PrinterFormPanel *>(page->sidePanel()->content()); }
    PrinterDetailsPanel *details() const { return qobject_cast<PrinterDetailsPanel *>(page->sidePanel()->content()); }
    QLineEdit *input(Field field) const { return form()->field(field)->input(); }
    std::optional<QString> errorOf(Field field) const { return form()->field(field)->error(); }

    // Takes the user's way: card, details, edit button. Null means that the details did not open
    // or that the button did not lead to the form, so callers assert on the result.
    PrinterFormPanel *openEditOf(const char *printerId)
    {
        tapCard(printerId);
        if (!details())
            return nullptr;
        QTest::mouseClick(details()->editButton(), Qt::LeftButton);
        return form();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget *target = nullptr)
    {
        // The name input is looked up only when no target is given, so a call without a target
        // needs an open form.
        QTest::keyClick(target ? target : input(Field::name), Qt::Key(key), modifiers);
    }

    // Gives the bodies in the order they arrived. Comparing the whole list checks at once how many
    // requests were sent and exactly what each one held.
    std::vector<QByteArray> bodiesOf(const QByteArray &method, const QString &path) const
    {
        std::vector<QByteArray> bodies;
        for (const RecordedRequest &request : fixture.transport.server.requests()) {
            if (request.method == method && request.path == path)
                bodies.push_back(request.body);
        }
        return bodies;
    }

    DesktopPrinterManagementScreen *page = nullptr;
};

TEST(PrinterFormRules, NumberErrorsWhileTypingAndOnAnEmptiedValue)
{
    const struct {
        const char *text;
        std::optional<double> stored;
        std::optional<QString> error;
    } cases[] = {
        {"0", {}, printerForm::kNotPositive},   {"00", {}, printerForm::kNotPositive},  {"0.0", {}, printerForm::kNotPositive},
        {"1.2.3", {}, printerForm::kNotPositive}, {".", {}, printerForm::kNotPositive}, {"", {}, std::nullopt},
        {"  ", 160.0, printerForm::kCantClear},   {"", 160.0, printerForm::kCantClear}, {" 2.5 ", 160.0, std::nullopt},
        {".5", {}, std::nullopt},                 {"5.", {}, std::nullopt},
    };
    for (const auto &[text, stored, error] : cases)
        EXPECT_EQ(numError(QString::fromLatin1(text), stored), error) << text;
}

TEST(PrinterFormRules, AnEditComparesTrimmedTextsAndNumbersWithTheRecord)
{
    Printer stored;
    stored.id = QStringLiteral("p1");
    stored.name = QStringLiteral("Epson");
    stored.nickname = QStringLiteral("Press 1");
    stored.maxWidth = 160;
    // Differs from the record in writing only: blanks around the name, 160.0 for 160, and an empty
    // location where none is stored.
    const PrinterFormInput same{QStringLiteral(" Epson "), QStringLiteral("Press 1"), QString(), QStringLiteral("160.0"), QString()};
    EXPECT_FALSE(formDirty(same, &stored)) << "trimmed texts and 160.0 over 160 are no change";
    PrinterFormInput located = same;
    located.location = QStringLiteral("Hall");
    EXPECT_TRUE(formDirty(located, &stored));
    EXPECT_EQ(changesOf(located, stored).location, QStringLiteral("Hall"));
    // Only fields that differ are filled in. The name with its extra blanks counts as unchanged
    // and stays out.
    EXPECT_FALSE(changesOf(located, stored).name);
    PrinterFormInput cleared = same;
    cleared.width.clear();
    // Dirty and saveable are separate questions. Were this form not dirty, the user would get no
    // hint that the emptied field is still unsaved.
    EXPECT_TRUE(formDirty(cleared, &stored)) << "an emptied width differs from the record";
    EXPECT_FALSE(formOk(cleared, &stored)) << "but may not be saved";
    // Without a record the form is for a new printer, and any entered text makes it dirty.
    EXPECT_FALSE(formDirty({}, nullptr));
    EXPECT_TRUE(formDirty({.speed = QStringLiteral("3")}, nullptr));
}

TEST_F(PrinterPanelTest, AnEmptyNewPrinterShowsWhatIsRequiredAndSendsNothing)
{
    ASSERT_TRUE(openWith(tk::Json::array()));
    QTest::mouseClick(page->topBar()->addButton(), Qt::LeftButton);
    ASSERT_TRUE(form());
    EXPECT_FALSE(form()->isEditing());
    EXPECT_EQ(form()->saveButton()->text(), "Add printer");
    EXPECT_FALSE(errorOf(Field::name)) << "no error before a first try";
    ASSERT_TRUE(form()->saveButton()->isEnabled()) << "the button is there to show the errors";
    QTest::mouseClick(form()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(errorOf(Field::name), printerForm::kNameRequired);
    EXPECT_EQ(errorOf(Field::nickname), printerForm::kNicknameRequired);
    // Only name and nickname are required, so an empty width raises nothing even after a try.
    EXPECT_FALSE(errorOf(Field::width));
    // Waits for a full exchange with the server before counting. A request sent by mistake would
    // otherwise still be on its way and the count of 0 would prove nothing.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("POST", "/printers"), 0);
}

TEST_F(PrinterPanelTest, ANumberInputTakesOnlyDigitsAndPointsAndSaysWhatIsWrongAsItIsTyped)
{
    ASSERT_TRUE(openWith(tk::Json::array()));
    QTest::mouseClick(page->topBar()->addButton(), Qt::LeftButton);
    ASSERT_TRUE(form());
    // Typed key by key, since the input drops single characters: "-", "e" and "," vanish, and "10"
    // is left.
    QTest::keyClicks(input(Field::width), QStringLiteral("-1e,0"));
    EXPECT_EQ(input(Field::width)->text(), "10");
    EXPECT_FALSE(errorOf(Field::width));
    // These texts use only permitted characters, so it is the number rule that has to reject them.
    for (const char *text : {"0", "00", "0.0", "1.2.3", "."}) {
        input(Field::width)->setText(QString::fromLatin1(text));
        EXPECT_EQ(errorOf(Field::width), printerForm::kNotPositive) << text;
    }
    EXPECT_FALSE(errorOf(Field::name)) << "the required texts wait for a first try";
}

TEST_F(PrinterPanelTest, ANewPrinterWithNameAndNicknameSendsNullsAndAFailureKeepsTheInput)
{
    ScriptedReply created = ScriptedReply::json(500, R"({"message":"down"})");
    // The handler refers to the local reply and does not copy it. Assigning a new reply later in
    // the test changes the answer to the next POST without another route.
    server().route("POST", QStringLiteral("/printers"), [&created](const RecordedRequest &) { return created; });
    ASSERT_TRUE(openWith(tk::Json::array()));
    QTest::mouseClick(page->topBar()->addButton(), Qt::LeftButton);
    ASSERT_TRUE(form());
    input(Field::name)->setText(QStringLiteral("  Epson SureColor "));
    input(Field::nickname)->setText(QStringLiteral("Wide A"));
    QTest::mouseClick(form()->saveButton(), Qt::LeftButton);
    // Looked at right after the click, before the wait below lets the failure come in.
    EXPECT_TRUE(form()->isSaving());
    EXPECT_EQ(form()->saveButton()->text(), "Adding…");
    ASSERT_TRUE(oz::test::waitUntil([this] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Couldn't add printer. Please try again.");
    ASSERT_EQ(bodiesOf("POST", QStringLiteral("/printers")).size(), 1u);
    // The name is sent trimmed, while the input keeps its blanks after the failure, as checked
    // below.
    const tk::Json sent = tk::Json::parse(bodiesOf("POST", QStringLiteral("/printers"))[0].toStdString());
    EXPECT_EQ(sent["name"], "Epson SureColor");
    EXPECT_EQ(sent["nickname"], "Wide A");
    // Fields left empty on a new printer are sent as null and not left out. An edit differs in
    // that it sends only what changed.
    for (const char *key : {"location", "maxWidth", "printSpeed"})
        EXPECT_TRUE(sent.contains(key) && sent[key].is_null()) << key;
    ASSERT_TRUE(form()) << "the panel stays";
    EXPECT_FALSE(form()->isSaving());
    EXPECT_EQ(input(Field::name)->text(), "  Epson SureColor ");

    created = ScriptedReply::json(201, bodyOf(namedPrinter("p9", "Wide A")));
    QTest::mouseClick(form()->saveButton(), Qt::LeftButton);
    // Waits for the panel to close and not for a toast, because the toast of the failed try may
    // still be there and would end the wait at once.
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->shownPanel() == DesktopPrinterManagementScreen::PanelMode::none; }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Printer added");
    // One entry is the group's heading and the other the card.
    EXPECT_EQ(page->entries().size(), 2u) << "the new printer is on the board under its group";
}

TEST_F(PrinterPanelTest, AnEmptiedWidthIsUnsavedButCannotBeSaved)
{
    ASSERT_TRUE(openWith(tk::Json::array({specPrinter("p1", "Press 1")})));
    ASSERT_TRUE(openEditOf("p1"));
    EXPECT_EQ(input(Field::width)->text(), "160");
    EXPECT_EQ(input(Field::speed)->text(), "12.5");
    // isVisibleTo asks whether the pill would show if the form did, so the answer does not depend
    // on the window being on screen.
    EXPECT_FALSE(form()->unsavedPill()->isVisibleTo(form()));
    EXPECT_EQ(form()->cancelButton()->text(), "Cancel");
    EXPECT_FALSE(form()->saveButton()->isEnabled());

    input(Field::width)->clear();
    EXPECT_TRUE(form()->unsavedPill()->isVisibleTo(form()));
    EXPECT_EQ(form()->cancelButton()->text(), "Discard");
    // Save is enabled because the form is dirty, even though it is not valid. The click then shows
    // the reason and sends nothing.
    ASSERT_TRUE(form()->saveButton()->isEnabled());
    QTest::mouseClick(form()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(errorOf(Field::width), printerForm::kCantClear);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/printers/p1"), 0);
}

TEST_F(PrinterPanelTest, ClearingTheLocationSendsOnlyTheEmptyLocation)
{
    // The answer carries the empty location, as the server's record would look after the save.
    server().route("PUT", QStringLiteral("/printers/p1"), ScriptedReply::json(200, bodyOf(specPrinter("p1", "Press 1", {{"location", ""}}))));
    ASSERT_TRUE(openWith(tk::Json::array({specPrinter("p1", "Press 1")})));
    ASSERT_TRUE(openEditOf("p1"));
    input(Field::location)->clear();
    // Clearing counts as a change because the printer starts with a location. Ctrl+S is pressed in
    // the input itself, so the shortcut has to work while a field has the focus.
    press(Qt::Key_S, Qt::ControlModifier, input(Field::location));
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->shownPanel() == DesktopPrinterManagementScreen::PanelMode::view; }, 5000));
    // The body holds a single key, and the cleared text goes out as an empty string, not as null.
    // Name, width and the rest are left out because they did not change.
    EXPECT_EQ(bodiesOf("PUT", QStringLiteral("/printers/p1")), std::vector<QByteArray>{R"({"location":""})"});
    EXPECT_EQ(ScreenFlowFixture::toast(), "Changes saved");
}

TEST_F(PrinterPanelTest, TheSameNumberWrittenOtherwiseIsNoChangeAndTheShortcutSendsNothing)
{
    ASSERT_TRUE(openWith(tk::Json::array({specPrinter("p1", "Press 1")})));
    ASSERT_TRUE(openEditOf("p1"));
    input(Field::width)->setText(QStringLiteral("160.0"));
    EXPECT_FALSE(form()->isDirty());
    EXPECT_FALSE(form()->unsavedPill()->isVisibleTo(form()));
    // The form compares values and not spellings, so there is nothing to save. The shortcut then
    // neither sends a request nor shows a message nor closes the form.
    press(Qt::Key_S, Qt::ControlModifier, input(Field::width));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/printers/p1"), 0);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
    EXPECT_TRUE(form()) << "still editing";
}

TEST_F(PrinterPanelTest, CommandSSavesAndReturnDoesNot)
{
    server().route("PUT", QStringLiteral("/printers/p1"), ScriptedReply::json(200, bodyOf(specPrinter("p1", "Press One"))));
    ASSERT_TRUE(openWith(tk::Json::array({specPrinter("p1", "Press 1")})));
    ASSERT_TRUE(openEditOf("p1"));
    input(Field::nickname)->setText(QStringLiteral("Press One"));
    // Pressed while the form has a real change. On an unchanged form the missing request would say
    // nothing about Return.
    press(Qt::Key_Return, Qt::NoModifier, input(Field::nickname));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/printers/p1"), 0) << "Return never saves";
    // By default Qt on macOS reports the Command key as ControlModifier and the Control key as
    // MetaModifier. With the Ctrl+S tests this shows that both modifiers save.
    press(Qt::Key_S, Qt::MetaModifier, input(Field::nickname));
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->shownPanel() == DesktopPrinterManagementScreen::PanelMode::view; }, 5000));
    EXPECT_EQ(bodiesOf("PUT", QStringLiteral("/printers/p1")), std::vector<QByteArray>{R"({"nickname":"Press One"})"});
    // The details show the name from the saved record without being reopened.
    EXPECT_EQ(shownLabel(details(), "displayName"), "Press One");
}

TEST_F(PrinterPanelTest, EscapeLeavesTheFormButNotWhileItSaves)
{
    ScriptedReply slow = ScriptedReply::json(200, bodyOf(specPrinter("p1", "Press One")));
    // The delay holds the save open long enough to try the ways out below. A reply sent at once
    // could close the form first.
    slow.delay = 300ms;
    server().route("PUT", QStringLiteral("/printers/p1"), slow);
    ASSERT_TRUE(openWith(tk::Json::array({specPrinter("p1", "Press 1")})));
    ASSERT_TRUE(openEditOf("p1"));
    input(Field::nickname)->setText(QStringLiteral("Press One"));
    QTest::mouseClick(form()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(form()->isSaving());
    EXPECT_EQ(form()->saveButton()->text(), "Saving…");
    EXPECT_FALSE(form()->cancelButton()->isEnabled());
    press(Qt::Key_Escape, Qt::NoModifier, input(Field::nickname));
    // The header button is the second way out after Escape. Both are ignored while saving, and the
    // panel key still names the edit of p1.
    QTest::mouseClick(form()->header()->button(), Qt::LeftButton);
    EXPECT_EQ(page->panelKey(), "edit-p1") << "nothing leaves while saving";
    press(Qt::Key_S, Qt::ControlModifier, input(Field::nickname));
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->shownPanel() == DesktopPrinterManagementScreen::PanelMode::view; }, 5000));
    // Counted only after the save has finished, so a second request from the shortcut would be
    // included.
    EXPECT_EQ(requestsTo("PUT", "/printers/p1"), 1) << "no second save while one runs";

    QTest::mouseClick(details()->editButton(), Qt::LeftButton);
    ASSERT_TRUE(form());
    // Now nothing is being saved, so Escape does leave. The typed text is thrown away and the
    // details still show the name saved before.
    input(Field::nickname)->setText(QStringLiteral("Dropped"));
    press(Qt::Key_Escape, Qt::NoModifier, input(Field::nickname));
    EXPECT_EQ(page->panelKey(), "view-p1") << "Escape leaves without a question";
    EXPECT_EQ(shownLabel(details(), "displayName"), "Press One");
}

TEST_F(PrinterPanelTest, APrintingPrintersDetailsLockItsStatusAndItsDeletion)
{
    // The printer carries only the number 101. The task with its name is cached before the page
    // opens, so the details can turn the number into "Shop window".
    cachePrintingTasks(tk::Json::array({withFields(taskJson(101, "printing"), {{"name", "Shop window"}})}));
    ASSERT_TRUE(openWith(tk::Json::array({namedPrinter("p1", "Press 1", "maintenance", 101)})));
    tapCard("p1");
    ASSERT_TRUE(details());
    const PrinterStatusSwitcher *switcher = details()->switcher();
    const struct {
        PrinterStatus status;
        qreal opacity;
    } choices[] = {{PrinterStatus::active, 1.0}, {PrinterStatus::maintenance, 1.0}, {PrinterStatus::offline, 0.45}, {PrinterStatus::error, 0.45}};
    for (const auto &[status, opacity] : choices)
        EXPECT_DOUBLE_EQ(switcher->choice(status)->drawnOpacity(), opacity) << int(status);
    EXPECT_TRUE(switcher->choice(PrinterStatus::maintenance)->isSelected());
    EXPECT_TRUE(switcher->lockNote()->isVisibleTo(details()));
    EXPECT_FALSE(details()->deleteButton()->isEnabled());
    EXPECT_EQ(details()->deleteButton()->toolTip(), PrinterDetailsPanel::kDeleteLocked);
    // The job decides the first chip: the status is maintenance, but the chip says Printing.
    EXPECT_EQ(details()->chips().front()->text(), "Printing");
    EXPECT_EQ(details()->summary()->texts().text, "Shop window");
}

TEST_F(PrinterPanelTest, AMaintenancePrinterChangesStatusAtOnceAndNotTwiceWhileBusy)
{
    ScriptedReply slow = ScriptedReply::json(200, bodyOf(namedPrinter("p1", "Press 1", "offline")));
    // Keeps the change running while the second choice is clicked.
    slow.delay = 300ms;
    server().route("PUT", QStringLiteral("/printers/p1"), slow);
    ASSERT_TRUE(openWith(tk::Json::array({namedPrinter("p1", "Press 1", "maintenance")})));
    tapCard("p1");
    ASSERT_TRUE(details());
    PrinterStatusSwitcher *switcher = details()->switcher();
    EXPECT_FALSE(switcher->lockNote()->isVisibleTo(details()));
    EXPECT_TRUE(details()->deleteButton()->isEnabled());
    // Maintenance is left out of the loop because it is the present status, and the click on it
    // below must send nothing.
    for (PrinterStatus status : {PrinterStatus::active, PrinterStatus::offline, PrinterStatus::error})
        EXPECT_TRUE(switcher->choice(status)->isTappable()) << int(status);
    QTest::mouseClick(switcher->choice(PrinterStatus::maintenance), Qt::LeftButton);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", "/printers/p1"), 0) << "the chosen status does nothing";

    QTest::mouseClick(switcher->choice(PrinterStatus::offline), Qt::LeftButton);
    // The label is hidden as soon as the click is handled, so shownLabel gives an empty text.
    EXPECT_EQ(shownLabel(details(), "savesInstantly"), "") << "the spinner stands in its place";
    QTest::mouseClick(switcher->choice(PrinterStatus::error), Qt::LeftButton);
    EXPECT_FALSE(switcher->choice(PrinterStatus::error)->isTappable()) << "no choice reacts while busy";
    // A member cannot be captured by its bare name, so the lambda makes its own copy of the
    // pointer.
    ASSERT_TRUE(oz::test::waitUntil([page = page] { return page->busyIds().empty(); }, 5000));
    // Only the first choice was sent. The click on error was dropped and not held back for later,
    // or a second body would be in the list.
    EXPECT_EQ(bodiesOf("PUT", QStringLiteral("/printers/p1")), std::vector<QByteArray>{R"({"status":"offline"})"});
    EXPECT_EQ(shownLabel(details(), "savesInstantly"), "Saves instantly");
    // The switcher is fetched again through details(), as the panel may have been rebuilt with the
    // new record.
    EXPECT_TRUE(details()->switcher()->choice(PrinterStatus::offline)->isSelected());
    EXPECT_EQ(ScreenFlowFixture::toast(), "Press 1 is now Offline");
}

TEST_F(PrinterPanelTest, TheDetailsWriteWhatIsMissingAsADash)
{
    ASSERT_TRUE(openWith(tk::Json::array(
        {namedPrinter("p1", "", "active", {},
                      {{"name", "Epson"}, {"location", "   "}, {"maxWidth", 160.0}, {"printSpeed", nullptr}, {"floorX", 0.5},
                       {"createdAt", "2025-03-05T12:00:00.000Z"}, {"workMinutes", 150}, {"tasks", tk::Json::array({1, 2})}}),
         specPrinter("p2", "Press 2", {{"floorX", 0.2}, {"floorY", 0.3}})})));
    tapCard("p1");
    ASSERT_TRUE(details());
    // With no nickname the title falls back to the name, while the nickname's own row still shows
    // the dash.
    EXPECT_EQ(shownLabel(details(), "displayName"), "Epson");
    QStringList chips;
    for (const PrinterPill *chip : details()->chips())
        chips << chip->text();
    EXPECT_EQ(chips, (QStringList{"Ready", "Not on floor plan"})) << "no location chip for spaces; one coordinate is not a place";
    const PrinterSpecGrid *specs = details()->specs();
    EXPECT_EQ(specs->valueOf(QStringLiteral("Model")), "Epson");
    EXPECT_EQ(specs->valueOf(QStringLiteral("Nickname")), "–");
    EXPECT_EQ(specs->valueOf(QStringLiteral("Location")), "–");
    // 160.0 is written without decimals, while the 12.5 of the second printer keeps its fraction.
    EXPECT_EQ(specs->valueOf(QStringLiteral("Max print width")), "160 cm");
    EXPECT_EQ(specs->valueOf(QStringLiteral("Print speed")), "–");
    const std::vector<PrinterDetailsPanel::Stat> activity = details()->activity();
    ASSERT_EQ(activity.size(), 3u);
    // The values in turn: two tasks in the list, 150 work minutes shown as 2h without the half
    // hour, and the day of creation.
    EXPECT_EQ(activity[0].value, "2");
    EXPECT_EQ(activity[1].value, "2h");
    EXPECT_EQ(activity[2].value, "5 Mar 2025");
    EXPECT_EQ(activity[2].label, "Added");

    // Tapping another card while the details are open moves the panel on to that printer. The
    // chips are then read again from the current panel.
    tapCard("p2");
    ASSERT_TRUE(details());
    chips.clear();
    for (const PrinterPill *chip : details()->chips())
        chips << chip->text();
    // With both coordinates given the last chip changes, and the location gets a chip of its own
    // between the other two.
    EXPECT_EQ(chips, (QStringList{"Ready", "Hall", "On floor plan"}));
    EXPECT_EQ(details()->specs()->valueOf(QStringLiteral("Print speed")), "12.5 m²/h");
}

} // namespace
} // namespace oz::test
