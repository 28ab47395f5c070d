/*
 * Drives the phone's printer pages, from the fleet list and its sheet to the single printer and
 * the add form, through the navigator as the app does. Two JSON arrays stand for the server's
 * data: a test fills them, calls load() to bring them into the notifiers, and then opens a page by
 * its route. Results are read from the pages, the route stack, the toast and the recorded
 * requests. The fixture signs in a user and keeps one page at the bottom of the stack, so that
 * closing a tested page has somewhere to go. A second suite photographs the same pages in the
 * light and the dark look.
 */
#include "components/role_button.h"
#include "core/args/printers_management_args.h"
#include "core/args/route_names.h"
#include "core/models/task.h"
#include "core/models/current_user.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/add_printer_field.h"
#include "screens/printers/add_printer_screen.h"
#include "screens/printers/current_job_card.h"
#include "screens/printers/fleet_filter_chips.h"
#include "screens/printers/printer_details_bottom_sheet.h"
#include "screens/printers/printer_info_note.h"
#include "screens/printers/printer_pill.h"
#include "screens/printers/printer_screen.h"
#include "screens/printers/printer_status_option.h"
#include "screens/printers/printers_management_screen.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A job id makes the printer busy, whatever its status says. The extra fields are written last and
// so win over the defaults: {"location", nullptr} turns the location into a JSON null.
tk::Json phonePrinter(const std::string &id, const std::string &nickname, const std::string &status = "active",
                      std::optional<int> job = {}, const tk::Json &fields = tk::Json::object())
{
    tk::Json json = printerJson(id, status, job);
    json["nickname"] = nickname;
    for (const auto &item : fields.items())
        json[item.key()] = item.value();
    return json;
}

class PhonePrinterScreensTest : public testing::Test
{
protected:
    PhonePrinterScreensTest()
    {
        // Admin is the default because it may add printers. A test for another role signs in again
        // before it opens its page.
        signIn("admin");
        // The handlers read the arrays at each request, not now. A test can therefore fill them
        // after this constructor and change them between two loads.
        server().route("GET", QStringLiteral("/printers"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(printers)); });
        server().route("GET", QStringLiteral("/tasks"), [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(tasks)); });
        fixture.window.resize(390, 844);
        // A page below the ones tested, for them to close onto.
        (void)fixture.navigator->pushNamed(routes::kAdmin);
    }
    // The current user is shared by the whole process, so it is cleared to keep one test's role
    // out of the next.
    ~PhonePrinterScreensTest() override { CurrentUser::clear(); }

    // Only the role differs between calls, as it decides who sees the add buttons.
    static void signIn(const char *role)
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"), QString::fromLatin1(role),
                              QStringLiteral("u1")));
    }

    FakeServer &server() { return fixture.transport.server; }

    // Waits for both fetches, so a page opened afterwards finds its printers and tasks already
    // held.
    void load()
    {
        waitForTask(fixture.container.notifier(printerNotifierProvider).fetchPrinters());
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    }

    // Returns null when the page on top is not of the wanted type, so callers check it before use.
    // The navigator is idle by then, which means the page is in place.
    template <typename Page>
    Page *openRoute(const QString &name, const std::any &arguments = {})
    {
        (void)fixture.navigator->pushNamed(name, arguments);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(runUntilIdle());
        return qobject_cast<Page *>(fixture.navigator->currentPage());
    }

    // Without a filter the whole fleet is shown. The filter is the same word the page reports
    // back, such as "maintenance".
    PrintersManagementScreen *openFleet(std::optional<QString> filter = {})
    {
        return openRoute<PrintersManagementScreen>(routes::kPrinters, PrintersManagementArgs{std::move(filter)});
    }

    // The printer itself is handed to the route, so it does not have to be among the loaded ones.
    PrinterScreen *openPrinter(const tk::Json &json) { return openRoute<PrinterScreen>(routes::kPrintersDetails, Printer::fromJson(json)); }

    // In the order in which the page shows them, so sorting and filtering are checked together.
    static std::vector<QString> shownIds(const PrintersManagementScreen &page)
    {
        std::vector<QString> ids;
        for (const Printer &printer : page.shownPrinters())
            ids.push_back(printer.id);
        return ids;
    }

    // The chips share one widget, so a chip is hit through its rectangle. Chip 0 is the whole
    // fleet, 1 the available printers and 3 those in maintenance.
    static void tapChip(PrintersManagementScreen &page, int chip)
    {
        QTest::mouseClick(page.chips(), Qt::LeftButton, {}, page.chips()->chipRect(chip).center());
    }

    PrinterDetailsBottomSheet *tapCard(PrintersManagementScreen &page, int row)
    {
        QListView *list = page.list();
        // visualRect is in viewport coordinates, so the click goes to the viewport, a little
        // inside the card's top left corner.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).topLeft() + QPoint(60, 30));
        EXPECT_TRUE(runUntilIdle());
        // A sheet closed earlier may still be among the window's children, so the last one is
        // taken. Null means that the tap opened none.
        const QList<PrinterDetailsBottomSheet *> sheets = fixture.window.findChildren<PrinterDetailsBottomSheet *>();
        return sheets.isEmpty() ? nullptr : sheets.last();
    }

    // Counts from the start of the test, so a test with two equal calls has to expect the sum.
    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    // Sends key by key, as a user would, so the field's own input handling runs. The text is added
    // to what the field already holds.
    static void type(AddPrinterField *field, const QString &text)
    {
        field->input()->setFocus();
        QTest::keyClicks(field->input(), text);
    }

    ScreenFlowFixture fixture;
    // Both start empty, so a test that only calls load() gets a fleet without printers and no held
    // tasks.
    tk::Json printers = tk::Json::array();
    tk::Json tasks = tk::Json::array();
};

TEST_F(PhonePrinterScreensTest, FleetCountsABusyActivePrinterUnderBusyAndStartsOnTheRoutesFilter)
{
    // One printer for each case. p2 is active but has job 7, so it must count as busy and not as
    // available.
    printers = tk::Json::array({phonePrinter("p1", "Idle"), phonePrinter("p2", "Printing", "active", 7), phonePrinter("p3", "Serviced", "maintenance"),
                                phonePrinter("p4", "Broken", "error"), phonePrinter("p5", "Off", "offline")});
    load();
    PrintersManagementScreen *page = openFleet(QStringLiteral("maintenance"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->chips()->chosen(), 3);
    EXPECT_EQ(shownIds(*page), (std::vector<QString>{"p3"}));
    // The counts cover the whole fleet even while the maintenance filter shows only p3. p5 is
    // offline and has no chip, so the other four add up to 4 and not to 5.
    const std::vector<int> counts{5, 1, 1, 1, 1};
    for (int chip = 0; chip < 5; ++chip)
        EXPECT_EQ(page->chips()->count(chip), counts[std::size_t(chip)]) << chip;
    EXPECT_EQ(page->countLine()->text(), QStringLiteral("5 printer(s) total"));

    tapChip(*page, 1);
    EXPECT_EQ(page->view().filter, std::optional<QString>(QStringLiteral("available")));
    EXPECT_EQ(shownIds(*page), (std::vector<QString>{"p1"}));
    tapChip(*page, 0);
    // The first chip removes the filter altogether; it does not set a word for "all".
    EXPECT_EQ(page->view().filter, std::nullopt);
    EXPECT_EQ(shownIds(*page).size(), 5u);

    fixture.navigator->pop();
    ASSERT_TRUE(runUntilIdle());
    // A route can ask for a filter that no chip offers. The list must still follow it, with no
    // chip marked.
    PrintersManagementScreen *offline = openFleet(QStringLiteral("offline"));
    EXPECT_EQ(shownIds(*offline), (std::vector<QString>{"p5"}));
    EXPECT_EQ(offline->chips()->chosen(), -1) << "no chip stands for offline";
}

TEST_F(PhonePrinterScreensTest, FleetSortAndSearchFollowTheMenuAndTheField)
{
    // The nicknames are both in lower case and only the name "Zeta" begins with a capital. The
    // order z, a therefore shows that the name is sorted, by character code, in which "Z" comes
    // before "a".
    printers = tk::Json::array({phonePrinter("a", "alpha", "active", {}, {{"name", "alpha"}, {"tasks", tk::Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})}}),
                                phonePrinter("z", "zeta", "active", {}, {{"name", "Zeta"}, {"tasks", tk::Json::array({1, 2, 3})}})});
    load();
    PrintersManagementScreen *page = openFleet();
    EXPECT_EQ(shownIds(*page), (std::vector<QString>{"z", "a"})) << "upper case sorts before lower case";
    // The entry is found by its data and not by its label, so a new wording does not break the
    // test.
    for (QAction *action : page->sortMenu()->actions()) {
        if (action->data().toString() == QLatin1String("jobs"))
            action->trigger();
    }
    EXPECT_EQ(page->view().sortBy, QStringLiteral("jobs"));
    // The counts are compared as numbers, the largest first. As text, "3" would rank above "12".
    EXPECT_EQ(shownIds(*page), (std::vector<QString>{"a", "z"})) << "12 jobs before 3";
    QTest::keyClicks(page->search(), QStringLiteral("ALP"));
    EXPECT_EQ(shownIds(*page), (std::vector<QString>{"a"}));
    page->search()->clear();
    EXPECT_EQ(page->view().search, QString());
    EXPECT_EQ(shownIds(*page).size(), 2u);
}

TEST_F(PhonePrinterScreensTest, AddButtonsFollowThePermissionAndTheEmptyState)
{
    // An empty title means that the list has cards and the empty state is hidden.
    struct Row {
        const char *name;
        const char *role;
        bool withPrinters;
        std::optional<QString> filter;
        QString search;
        QString title;
        bool emptyAdd;
        bool floatingAdd;
    };
    // The button in the empty state needs both the permission and a reason to add. A fleet without
    // printers or a search without a match gives one, but an empty busy filter does not, and there
    // the floating button stays. The production role gets neither button, while production-head is
    // treated like admin for an empty fleet.
    const std::vector<Row> rows{
        {"admin_without_printers", "admin", false, {}, {}, "No Printers Available", true, false},
        {"production_without_printers", "production", false, {}, {}, "No Printers Available", false, false},
        {"production_head_without_printers", "production-head", false, {}, {}, "No Printers Available", true, false},
        {"admin_no_busy_printer", "admin", true, QStringLiteral("busy"), {}, "No Busy Printers", false, true},
        {"admin_search_without_match", "admin", true, {}, QStringLiteral("nothing"), "No Printers Found", true, false},
        {"production_with_printers", "production", true, {}, {}, {}, false, false},
        {"admin_with_printers", "admin", true, {}, {}, {}, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        signIn(row.role);
        printers = row.withPrinters ? tk::Json::array({phonePrinter("p1", "Idle")}) : tk::Json::array();
        // Loads again for each row, so the printers held from the row before are replaced.
        load();
        PrintersManagementScreen *page = openFleet(row.filter);
        ASSERT_TRUE(page);
        if (!row.search.isEmpty())
            page->search()->setText(row.search);
        EXPECT_EQ(page->emptyTitle()->isVisibleTo(page), !row.title.isEmpty());
        if (!row.title.isEmpty()) {
            EXPECT_EQ(page->emptyTitle()->text(), row.title);
        }
        EXPECT_EQ(page->emptyAddButton()->isVisibleTo(page), row.emptyAdd);
        EXPECT_EQ(page->floatingAddButton()->isVisibleTo(page), row.floatingAdd);
        // Takes the page off the stack, so the next row opens a new one that reads its own role
        // and filter.
        fixture.navigator->pop();
        ASSERT_TRUE(runUntilIdle());
    }
}

TEST_F(PhonePrinterScreensTest, FleetCardsOpenTheSheetWhoseActionsOnlyCloseIt)
{
    printers = tk::Json::array({phonePrinter("p1", "Idle", "active", {}, {{"location", nullptr}}), phonePrinter("p2", "Serviced", "maintenance")});
    load();
    PrintersManagementScreen *page = openFleet();
    PrinterDetailsBottomSheet *sheet = tapCard(*page, 0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->printer().id, QStringLiteral("p1"));
    // Gathers the text of every label in the sheet, because the test cares that the words are
    // there and not which label holds them.
    const QStringList texts = [&] {
        QStringList shown;
        for (const QLabel *label : sheet->findChildren<QLabel *>())
            shown << label->text();
        return shown;
    }();
    EXPECT_TRUE(texts.contains(QStringLiteral("No section")));
    ASSERT_TRUE(sheet->maintenanceButton());
    QTest::mouseClick(sheet->maintenanceButton(), Qt::LeftButton);
    // The sheet is a route of its own, so seeing only these two means that it has closed.
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin, routes::kPrinters}));
    // The button asks for maintenance, yet the held printer keeps its status: pressing it closes
    // the sheet and changes nothing.
    EXPECT_EQ(fixture.container.read(printerNotifierProvider).printers.front().status, PrinterStatus::active);

    PrinterDetailsBottomSheet *unavailable = tapCard(*page, 1);
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(unavailable->printer().id, QStringLiteral("p2"));
    // For a printer in maintenance the sheet has no action buttons at all. The printer page
    // differs: it keeps them and disables them.
    EXPECT_FALSE(unavailable->maintenanceButton());
    EXPECT_FALSE(unavailable->blockButton());
}

TEST_F(PhonePrinterScreensTest, ABusyPrinterPageNamesItsJobAndOffersNoAction)
{
    // Job 7 must be loaded as a task, as the card takes its name from the held tasks and not from
    // the printer.
    tasks = tk::Json::array({withFields(taskJson(7, "printing"), {{"name", "Shop window vinyl"}})});
    load();
    PrinterScreen *page = openPrinter(phonePrinter("p1", "Big roll", "active", 7));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->jobCard());
    EXPECT_EQ(page->jobCard()->jobName(), QStringLiteral("Shop window vinyl"));
    ASSERT_TRUE(page->note());
    EXPECT_EQ(shownLabel(page->note(), "noteText"), PrinterScreen::kBusyNote);
    EXPECT_FALSE(page->maintenanceButton()->isEnabled());
    EXPECT_FALSE(page->blockButton()->isEnabled());
    // The status is "active", but the job decides what the chip says.
    EXPECT_EQ(page->findChild<PrinterPill *>(QStringLiteral("printerStatusChip"))->text(), QStringLiteral("BUSY"));
}

TEST_F(PhonePrinterScreensTest, AnUnheldJobReadsLoadingAndStillOpensTheTask)
{
    load();
    // No task is held, so job 42 has no name to show.
    PrinterScreen *page = openPrinter(phonePrinter("p1", "Big roll", "active", 42));
    ASSERT_TRUE(page && page->jobCard());
    EXPECT_EQ(page->jobCard()->jobName(), QStringLiteral("Loading Task..."));
    // The card has to react before its task is known, so the click comes while it still shows the
    // placeholder.
    QTest::mouseClick(page->jobCard(), Qt::LeftButton);
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin, routes::kPrintersDetails, routes::kTask}));
}

TEST_F(PhonePrinterScreensTest, AnAvailablePrinterPageBlocksByClosingOnly)
{
    load();
    PrinterScreen *page = openPrinter(phonePrinter("p1", "Big roll"));
    ASSERT_TRUE(page);
    // Both are null and not just hidden when the printer is available and has no job.
    EXPECT_FALSE(page->note());
    EXPECT_FALSE(page->jobCard());
    ASSERT_TRUE(page->blockButton()->isEnabled());
    (void)fixture.navigator->pushNamed(routes::kPrintersDetails, Printer::fromJson(phonePrinter("p2", "Other", "maintenance")));
    ASSERT_TRUE(runUntilIdle());
    // This page lies on top of the first one, which stays on the stack. Its pointer is therefore
    // still good after the pop below.
    auto *maintained = qobject_cast<PrinterScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(maintained && maintained->note());
    EXPECT_FALSE(maintained->maintenanceButton()->isEnabled());
    fixture.navigator->pop();
    ASSERT_TRUE(runUntilIdle());
    QTest::mouseClick(page->blockButton(), Qt::LeftButton);
    // Blocking goes back to the page below the tested one, and the count after it shows that no
    // change was sent.
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin}));
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/printers/p1")), 0);
}

TEST_F(PhonePrinterScreensTest, SavingAnEmptyFormShowsBothMessagesAndSendsNothing)
{
    load();
    AddPrinterScreen *page = openRoute<AddPrinterScreen>(routes::kPrintersAdd);
    ASSERT_TRUE(page);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(oz::test::shownMessage(page->nameField(), "fieldError"), std::optional<QString>(AddPrinterScreen::kNameRequired));
    EXPECT_EQ(oz::test::shownMessage(page->nicknameField(), "fieldError"), std::optional<QString>(AddPrinterScreen::kNicknameRequired));
    // The location is optional, so it has no message while the two required fields do.
    EXPECT_EQ(oz::test::shownMessage(page->locationField(), "fieldError"), std::nullopt);
    EXPECT_EQ(requestsTo("POST", QStringLiteral("/printers")), 0);
}

TEST_F(PhonePrinterScreensTest, ADoublePressCreatesOnePrinterThatTheFleetThenLists)
{
    load();
    server().route("POST", QStringLiteral("/printers"), ScriptedReply::json(201, bodyOf(phonePrinter("new", "Large Format A"))));
    // The fleet is opened first, so that the form closes onto it and the new printer can be looked
    // for there.
    openFleet();
    AddPrinterScreen *page = openRoute<AddPrinterScreen>(routes::kPrintersAdd);
    ASSERT_TRUE(page);
    type(page->nameField(), QStringLiteral("Epson SureColor P8000"));
    type(page->nicknameField(), QStringLiteral("Large Format A"));
    // Option 1 is maintenance. A choice other than the initial one shows that the click was taken.
    QTest::mouseClick(page->statusOptions().at(1), Qt::LeftButton);
    EXPECT_EQ(page->selectedStatus(), PrinterStatus::maintenance);
    // The two clicks follow each other without waiting, so the second comes while the first
    // request is still running. It must not send another.
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin, routes::kPrinters}));
    EXPECT_EQ(ScreenFlowFixture::toast(), AddPrinterScreen::kAdded);
    ASSERT_EQ(requestsTo("POST", QStringLiteral("/printers")), 1);
    for (const RecordedRequest &request : server().requests()) {
        if (request.method == "POST") {
            // The body is compared as a whole. The untouched location goes out as an empty text,
            // the two empty numbers as null, and the chosen status is not among the fields.
            EXPECT_EQ(request.body,
                      QByteArray(R"({"name":"Epson SureColor P8000","nickname":"Large Format A","location":"","maxWidth":null,"printSpeed":null})"));
        }
    }
    auto *fleet = qobject_cast<PrintersManagementScreen *>(fixture.navigator->currentPage());
    ASSERT_TRUE(fleet);
    ASSERT_TRUE(runUntilIdle());
    // The array behind GET is still empty, so this printer can only have come from the reply to
    // the POST.
    EXPECT_EQ(shownIds(*fleet), (std::vector<QString>{"new"}));
}

TEST_F(PhonePrinterScreensTest, AFailedCreationSaysSoAndKeepsTheInput)
{
    load();
    server().route("POST", QStringLiteral("/printers"), ScriptedReply::json(500, R"({"message":"down"})"));
    AddPrinterScreen *page = openRoute<AddPrinterScreen>(routes::kPrintersAdd);
    ASSERT_TRUE(page);
    type(page->nameField(), QStringLiteral("Roland"));
    type(page->nicknameField(), QStringLiteral("Cutter"));
    type(page->locationField(), QStringLiteral("Hall B"));
    QTest::mouseClick(page->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), AddPrinterScreen::kFailed);
    // The form stays on top of the stack, so the user can try again with what was typed.
    EXPECT_TRUE(fixture.waitForRoutes({routes::kAdmin, routes::kPrintersAdd}));
    EXPECT_EQ(page->nameField()->text(), QStringLiteral("Roland"));
    EXPECT_EQ(page->locationField()->text(), QStringLiteral("Hall B"));
    EXPECT_TRUE(page->saveButton()->isEnabled());
    // A printer the server refused must not turn up in the held list.
    EXPECT_TRUE(fixture.container.read(printerNotifierProvider).printers.empty());
}

// The parameter chooses the look: true is dark and false is light.
class PhonePrinterSnapshots : public PhonePrinterScreensTest, public testing::WithParamInterface<bool>
{
protected:
    // Settles the window first, so that no half finished transition is in the picture. The look
    // ends up in the name, as in "fleet_390_dark", which keeps the two runs apart. An empty result
    // counts as a failure.
    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone_printers/%1_%2").arg(QString::fromLatin1(picture),
                                                                                           GetParam() ? "dark" : "light"))
                         .isEmpty());
    }
};

TEST_P(PhonePrinterSnapshots, FleetPageSheetAndForm)
{
    // Has to come before the pages open and last until the end of the test, so that all the
    // pictures share one look.
    PlatformLookScope look(GetParam());
    tasks = tk::Json::array({withFields(taskJson(7, "printing"), {{"name", "Shop window vinyl, level 2"}})});
    printers = tk::Json::array(
        {phonePrinter("p1", "Large Format A", "active", {}, {{"name", "Epson SureColor P8000"}, {"tasks", tk::Json::array({1, 2, 3})}}),
         phonePrinter("p2", "Big roll", "active", 7, {{"name", "Roland VG3"}, {"location", "Hall B"}}),
         phonePrinter("p3", "Flatbed", "maintenance", {}, {{"location", nullptr}}),
         phonePrinter("p4", "Cutter", "error"), phonePrinter("p5", "Old latex", "offline")});
    load();
    PrintersManagementScreen *fleet = openFleet();
    snap("fleet_390");
    // The five cards may not fit the window at once, so a second picture shows the end of the
    // list.
    fleet->list()->verticalScrollBar()->setValue(fleet->list()->verticalScrollBar()->maximum());
    snap("fleet_390_end");
    tapCard(*fleet, 0);
    snap("sheet_390");
    // Closes the sheet only; the fleet below it is used again for the empty picture.
    fixture.navigator->pop();
    fleet->search()->setText(QStringLiteral("nothing"));
    snap("fleet_empty_390");
    fixture.navigator->pop();
    ASSERT_TRUE(runUntilIdle());
    // Entry 1 has job 7, whose name is long enough to test the space on the card. Entry 0 has no
    // job and gives the available page.
    openPrinter(printers[1]);
    snap("printer_busy_390");
    fixture.navigator->pop();
    openPrinter(printers[0]);
    snap("printer_available_390");
    fixture.navigator->pop();
    AddPrinterScreen *form = openRoute<AddPrinterScreen>(routes::kPrintersAdd);
    // Saving the empty form brings up the two messages. The location is filled afterwards, so one
    // picture shows fields with errors beside a filled one.
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    type(form->locationField(), QStringLiteral("Section A"));
    snap("add_printer_errors_390");
}

// Runs each picture test once per look and names the runs "light" and "dark" instead of by number.
INSTANTIATE_TEST_SUITE_P(Looks, PhonePrinterSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
