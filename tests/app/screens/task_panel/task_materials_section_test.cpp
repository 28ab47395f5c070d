/*
 * Works the materials section of the Costing tab as a user would, from the list of uses through
 * recording and removing to changes that arrive for the task. The fixture serves the materials and
 * counts the requests; a test scripts its routes, opens the section, acts on it and then reads the
 * visible labels, the request bodies and the toast. Recording has two steps, first picking an item
 * and then giving the amount, and a successful save or removal loads the materials again. Many
 * waits therefore count loads, taking the number before the action and waiting for it to grow.
 */
#include "change_events/task_change_event.h"
#include "components/confirm_dialog.h"
#include "components/loading_placeholder.h"
#include "components/role_button.h"
#include "screens/task_panel/materials_field.h"
#include "providers/task_materials_provider.h"
#include "screens/task_panel/panel_section.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/task_materials_fixture.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QComboBox>
#include <QLabel>

namespace oz::test {
namespace {

// Bodies are compared as parsed values and not as text, so spacing plays no part.
tk::Json bodyJsonOf(const RecordedRequest &request)
{
    return tk::Json::parse(request.body.toStdString());
}

// The drop-down of "Taken from", while it shows.
QComboBox *takenFromDropdown(const QWidget *composer)
{
    // A drop-down that exists but is hidden gives null, just like one that is missing, so callers
    // can test for "no choice offered" in one way.
    auto *dropdown = composer->findChild<QComboBox *>(QStringLiteral("takenFrom"));
    return dropdown && dropdown->isVisibleTo(composer) ? dropdown : nullptr;
}

// Visibility is judged relative to root only. Labels the section itself hides are left out, but
// the result does not depend on the section's tab being the one in front.
QStringList labelsNamed(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(name))
        if (label->isVisibleTo(root))
            texts << label->text();
    return texts;
}

// The expected texts all come from the fixture's single record: 1250 minor units read as AED
// 12.50, and the details join sku, recorder, day and note with a dot. With one record the footer's
// total equals the row's own cost.
TEST_F(TaskMaterialsTest, TheUsageListShowsEachRecordAndTheCostFooter)
{
    TaskMaterialsSection *section = openMaterials();
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageName")), QStringList{"Vinyl"});
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageDetails")), QStringList{"SKU-v1 · Ada Stone · 7 Mar · front panel"});
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageQuantity")), QStringList{"2 m"});
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageCost")), QStringList{"AED 12.50"});
    EXPECT_EQ(labelsNamed(section, QStringLiteral("materialCostTotal")), QStringList{"AED 12.50"});
    EXPECT_TRUE(section->openButton()->isVisibleTo(section));
}

// openMaterials() cannot be used here, as it returns only once the materials are shown. The panel
// is opened by hand to look at the state before that.
TEST_F(TaskMaterialsTest, OpenedBeforeItsMaterialsArriveItShowsThePlaceholderThenTheList)
{
    // The delay keeps the reply open long enough for the checks between the request and its
    // answer.
    routes.set("GET", QStringLiteral("/tasks/7/materials"), {.status = 200, .body = bodyOf(materials), .delay = std::chrono::milliseconds(300)});
    DetailPanel *shown = open(taskRowOf(taskJson(7)));
    shown->selectTab(PanelTab::costing);
    TaskMaterialsSection *section = shown->costing()->materialsSection();
    ASSERT_TRUE(section);
    // Waiting for the recorded request proves that the load is under way, so the placeholder below
    // stands for a running load and not for one that never began.
    ASSERT_TRUE(oz::test::waitUntil([this] { return loads() == 1; }, 5000));
    EXPECT_TRUE(section->findChild<LoadingPlaceholder *>()->isVisibleTo(section));
    EXPECT_TRUE(labelsNamed(section, QStringLiteral("usageName")).isEmpty());
    ASSERT_TRUE(oz::test::waitUntil([section] { return section->materials().has_value(); }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_FALSE(section->findChild<LoadingPlaceholder *>()->isVisibleTo(section));
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageName")), QStringList{"Vinyl"});
    // Showing the list must not have caused a second load.
    EXPECT_EQ(loads(), 1);
}

// The two halves differ in whether there is something to show: a failure with no list puts the
// server's message in its place, while a failure after a good load leaves the list alone and shows
// no note.
TEST_F(TaskMaterialsTest, AFirstLoadThatFailsSaysWhyAndALaterOneKeepsTheList)
{
    routes.set("GET", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(403, R"({"message":"No access to stock"})"));
    DetailPanel *shown = open(taskRowOf(taskJson(7)));
    TaskMaterialsSection *section = shown->costing()->materialsSection();
    ASSERT_TRUE(oz::test::waitUntil([section] { return !labelsNamed(section, QStringLiteral("materialsNote")).isEmpty(); }, 5000));
    EXPECT_EQ(labelsNamed(section, QStringLiteral("materialsNote")), QStringList{"No access to stock"});
    close();

    serve(materialsJson());
    section = openMaterials();
    // Set after the good load and before the change, so that only the reload meets the error.
    routes.set("GET", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(500, "{}"));
    // The change gives the task another product, which is what makes the section load its
    // materials again.
    emit feed->taskChanges(TaskChangeEvent::fromJson(tk::Json{{"type", "updated"}, {"taskId", 7}, {"timestamp", "2026-03-07T10:00:00Z"},
                                                              {"task", withFields(taskJson(7), {{"saleProductId", "sign"}})}}));
    // The count runs over the whole test: the refused load, the good one from openMaterials() and
    // this reload make three. The turn that follows lets the failure be handled before the list is
    // checked.
    ASSERT_TRUE(oz::test::waitUntil([this] { return loads() == 3; }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(labelsNamed(section, QStringLiteral("usageName")), QStringList{"Vinyl"});
    EXPECT_TRUE(labelsNamed(section, QStringLiteral("materialsNote")).isEmpty());
}

// The total needs both the right and a known cost, a row's cost needs only the cost, and the
// buttons need only the right to record. Each case turns off one of the three.
TEST_F(TaskMaterialsTest, CostsAndButtonsFollowTheRights)
{
    struct Case {
        const char *name;
        bool canRecord;
        bool canSeeCost;
        // Whether the record sent by the server carries a cost at all, which is separate from the
        // right to see costs.
        bool costs;
    };
    for (const Case &row : {Case{"no_costs_at_all", true, true, false}, Case{"costs_without_the_right", true, false, true},
                            Case{"may_not_record", false, true, true}}) {
        SCOPED_TRACE(row.name);
        tk::Json json = materialsJson();
        json["canRecord"] = row.canRecord;
        json["canSeeCost"] = row.canSeeCost;
        if (!row.costs)
            json["usage"][0].erase("costMinor");
        serve(json);
        TaskMaterialsSection *section = openMaterials();
        EXPECT_EQ(labelsNamed(section, QStringLiteral("materialCostTotal")).isEmpty(), !(row.canSeeCost && row.costs));
        EXPECT_EQ(labelsNamed(section, QStringLiteral("usageCost")), row.costs ? QStringList{"AED 12.50"} : QStringList{})
            << "a row's own cost does not depend on the right";
        EXPECT_EQ(section->openButton()->isVisibleTo(section), row.canRecord);
        EXPECT_EQ(section->findChildren<QAbstractButton *>(QStringLiteral("removeUsage")).size(), row.canRecord ? 1 : 0);
        // Closes the panel so that the next case opens a new one on the materials it serves.
        close();
    }
}

// The refusal comes from the form itself: the toast is read straight after the key press with no
// wait, and in the end no POST was recorded for any of the texts.
TEST_F(TaskMaterialsTest, AQuantityThatIsNoAmountSendsNothing)
{
    TaskMaterialsSection *section = openMaterials();
    pickPill(section, QStringLiteral("Vinyl"));
    for (const char *typed : {"2,5", "lots", "0", "-1", ""}) {
        SCOPED_TRACE(typed);
        // The same toast is expected for each text. Without clearing it, the one left by the text
        // before would pass the check.
        ToastManager::instance().dismiss();
        section->composer()->quantityField()->setText(QString::fromLatin1(typed));
        QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
        EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Enter how much was used"));
    }
    EXPECT_TRUE(requestsTo("POST", QStringLiteral("/tasks/7/materials")).isEmpty());
}

// Two records in one open form show what is cleared between them and what stays: item, amount and
// note go, while the chosen warehouse is kept.
TEST_F(TaskMaterialsTest, ARecordTakesTheShownWarehouseAndLeavesTheFormReadyForTheNext)
{
    TaskMaterialsSection *section = openMaterials();
    pickPill(section, QStringLiteral("Vinyl"));
    MaterialsComposer *composer = section->composer();
    EXPECT_TRUE(composer->quantityField()->hasFocus());
    EXPECT_EQ(oz::test::shownLabel(composer->quantityField(), "fieldSuffix"), QStringLiteral("m"));
    auto *takenFrom = takenFromDropdown(composer);
    ASSERT_TRUE(takenFrom);
    // Neither warehouse is marked as the default, so the first in the list is taken.
    EXPECT_EQ(takenFrom->currentText(), QStringLiteral("Main"));
    composer->quantityField()->setText(QStringLiteral(" 1.5 "));
    const qsizetype loadsBefore = loads();
    QTest::mouseClick(composer->recordButton(), Qt::LeftButton);
    // Both conditions are needed before the form is looked at: the new load shows that the save
    // went through, and the end of the recording shows that the form is free again.
    ASSERT_TRUE(oz::test::waitUntil([&] { return loads() > loadsBefore && !section->isRecording(); }, 5000));

    const QList<RecordedRequest> posts = requestsTo("POST", QStringLiteral("/tasks/7/materials"));
    ASSERT_EQ(posts.size(), 1);
    // The spaces round " 1.5 " are gone and the quantity is a number. The warehouse is sent
    // although the user never touched the drop-down, and an empty note is sent as null.
    EXPECT_EQ(bodyJsonOf(posts[0]), tk::Json::parse(R"({"productId":"v1","quantity":1.5,"warehouseId":"w1","notes":null})"));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Recorded 1.5 m of Vinyl"));
    EXPECT_TRUE(section->isComposerOpen());
    EXPECT_TRUE(composer->quantityText().isEmpty());
    // The composer stays open, but the amount field belongs to the second step and hides until
    // another item is picked.
    EXPECT_FALSE(composer->quantityField()->isVisibleTo(section)) << "back at the first step";

    // A warehouse chosen stays chosen for the next item.
    pickPill(section, QStringLiteral("Foam"));
    takenFrom = takenFromDropdown(composer);
    ASSERT_TRUE(takenFrom);
    // QComboBox sends activated() for a choice made by the user and not for setCurrentIndex(), so
    // the signal is sent by hand. Index 1 is Annex, whose id is w2.
    emit takenFrom->activated(1);
    composer->quantityField()->setText(QStringLiteral("3"));
    composer->noteField()->setText(QStringLiteral("  reprint "));
    QTest::keyClick(composer->quantityField(), Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("POST", QStringLiteral("/tasks/7/materials")).size() == 2 && !section->isRecording(); }, 5000));
    // Shows the choice taking effect, w2 in place of w1, and the note sent without its outer
    // spaces.
    EXPECT_EQ(bodyJsonOf(requestsTo("POST", QStringLiteral("/tasks/7/materials"))[1]),
              tk::Json::parse(R"({"productId":"f1","quantity":3.0,"warehouseId":"w2","notes":"reprint"})"));
    pickPill(section, QStringLiteral("Vinyl"));
    EXPECT_EQ(takenFromDropdown(composer)->currentText(), QStringLiteral("Annex"));
}

// Guards against double records at two moments: a second Enter straight after the first, before
// the event loop has run, and a third while the button already says that it is recording.
TEST_F(TaskMaterialsTest, EnterTwiceRecordsOnce)
{
    // Without the delay the save could be over before the third Enter, which would then not test
    // anything.
    routes.set("POST", QStringLiteral("/tasks/7/materials"), {.status = 201, .body = "{}", .delay = std::chrono::milliseconds(150)});
    TaskMaterialsSection *section = openMaterials();
    pickPill(section, QStringLiteral("Vinyl"));
    section->composer()->quantityField()->setText(QStringLiteral("2"));
    QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
    QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->composer()->recordButton()->text() == QStringLiteral("Recording…"); }, 2000));
    QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
    // The count is read only after the recording has ended, so a request from any of the three key
    // presses has had its chance to be recorded.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !section->isRecording(); }, 5000));
    EXPECT_EQ(requestsTo("POST", QStringLiteral("/tasks/7/materials")).size(), 1);
}

// With nothing to choose the form shows no drop-down, and the id read from the body is null even
// though the materials do list w1.
TEST_F(TaskMaterialsTest, WithOneWarehouseThereIsNoChoiceAndNoneIsSent)
{
    tk::Json json = materialsJson();
    json["warehouses"] = tk::Json::array({{{"id", "w1"}, {"name", "Main"}}});
    serve(json);
    TaskMaterialsSection *section = openMaterials();
    pickPill(section, QStringLiteral("Vinyl"));
    EXPECT_FALSE(takenFromDropdown(section->composer()));
    section->composer()->quantityField()->setText(QStringLiteral("4"));
    QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("POST", QStringLiteral("/tasks/7/materials")).size() == 1 && !section->isRecording(); }, 5000));
    EXPECT_TRUE(bodyJsonOf(requestsTo("POST", QStringLiteral("/tasks/7/materials"))[0])["warehouseId"].is_null());
}

// After a refusal the user should be able to correct the amount and try again, so the form stays
// at the second step with the item, the amount and the note as they were.
TEST_F(TaskMaterialsTest, ARefusedRecordKeepsThePickAndTheTexts)
{
    routes.set("POST", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(409, R"({"message":"Out of stock"})"));
    TaskMaterialsSection *section = openMaterials();
    pickPill(section, QStringLiteral("Vinyl"));
    section->composer()->quantityField()->setText(QStringLiteral("40"));
    section->composer()->noteField()->setText(QStringLiteral("banner"));
    QTest::keyClick(section->composer()->quantityField(), Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Out of stock"); }, 5000));
    // The toast and the end of the recording need not come in the same turn. The button's text is
    // back to "Record" only after the second.
    ASSERT_TRUE(oz::test::waitUntil([section] { return !section->isRecording(); }, 2000));
    EXPECT_TRUE(section->composer()->quantityField()->isVisibleTo(section)) << "still at the second step";
    EXPECT_EQ(section->composer()->quantityText(), QStringLiteral("40"));
    EXPECT_EQ(section->composer()->noteText(), QStringLiteral("banner"));
    EXPECT_EQ(section->composer()->recordButton()->text(), QStringLiteral("Record"));
}

// Goes through both ways of refusing before it confirms once. The removal button found at the
// start is used each time, which works because a refusal leaves the rows in place.
TEST_F(TaskMaterialsTest, RemovingAsksFirstAndPutsTheStockBack)
{
    TaskMaterialsSection *section = openMaterials();
    auto *remove = section->findChild<QAbstractButton *>(QStringLiteral("removeUsage"));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Remove and put the stock back"));
    // Looks the dialog up afresh on each call, so the same helper serves to wait for it to appear,
    // to read it and to wait for it to go.
    const auto question = [this] { return fixture.navigator->overlay()->findChild<ConfirmDialog *>(); };
    const std::vector<std::function<void(ConfirmDialog *)>> refusals{
        [](ConfirmDialog *dialog) { dialog->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click(); },
        [this](ConfirmDialog *) {
            // A point in the corner, so the click falls on the barrier beside the dialog; the
            // default would be the barrier's middle.
            QTest::mouseClick(fixture.navigator->overlay()->findChild<tk::ModalBarrier *>(), Qt::LeftButton, {}, QPoint(5, 5));
        }};
    for (const auto &refuse : refusals) {
        QTest::mouseClick(remove, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }, 2000));
        EXPECT_EQ(question()->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Remove this record?"));
        EXPECT_EQ(question()->findChild<QLabel *>(QStringLiteral("message"))->text(), QStringLiteral("2 m of Vinyl goes back into stock."));
        refuse(question());
        ASSERT_TRUE(oz::test::waitUntil([&] { return question() == nullptr; }, 2000));
    }
    const qsizetype loadsBefore = loads();
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }, 2000));
    question()->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return loads() > loadsBefore; }, 5000));
    // Exactly one DELETE over the whole test, which also proves that neither refusal sent one.
    EXPECT_EQ(requestsTo("DELETE", QStringLiteral("/tasks/7/materials/r1")).size(), 1);
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Record removed; stock put back")) << "said as the server took it";
}

// Follows one search from the hint to the pick. The stock is twelve items named "sheet 0" to
// "sheet 11" with no suggestions, so the search is the only way to an item.
TEST_F(TaskMaterialsTest, TheSearchListsMatchesAndSaysWhenThereAreNone)
{
    tk::Json json = materialsJson();
    json["suggested"] = tk::Json::array();
    json["items"] = tk::Json::array();
    for (int index = 0; index < 12; ++index)
        json["items"].push_back(stockItemJson(("s" + std::to_string(index)).c_str(), ("sheet " + std::to_string(index)).c_str()));
    serve(json);
    // The task needs a product for this wording of the hint; a task without one gets the other
    // text.
    TaskMaterialsSection *section = openMaterials(withFields(taskJson(7), {{"saleProductId", "banner"}}));
    QTest::mouseClick(section->openButton(), Qt::LeftButton);
    EXPECT_TRUE(runUntilIdle());
    MaterialsComposer *composer = section->composer();
    EXPECT_EQ(labelsNamed(composer, QStringLiteral("suggestionHint")),
              QStringList{"Its product has no material groups yet. Search for the item used."});
    EXPECT_EQ(labelsNamed(composer, QStringLiteral("searchCaption")), QStringList{"Stock item"});
    // Typed in capitals while the names are in small letters, so the match has to ignore case.
    QTest::keyClicks(composer->searchField(), QStringLiteral("SHEET"));
    EXPECT_TRUE(runUntilIdle());
    QStringList names;
    for (QAbstractButton *row : composer->findChildren<QAbstractButton *>(QStringLiteral("materialMatch")))
        if (row->isVisibleTo(composer))
            names << row->text();
    // All twelve names match, but only the first eight are listed, in the order of the stock list.
    EXPECT_EQ(names, (QStringList{"sheet 0", "sheet 1", "sheet 2", "sheet 3", "sheet 4", "sheet 5", "sheet 6", "sheet 7"}));
    composer->searchField()->setText(QStringLiteral("canvas"));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(labelsNamed(composer, QStringLiteral("noMaterialMatch")), QStringList{"No stock items match."});
    // Only one name contains "sheet 11"; "sheet 1" would also have found 10 and 11.
    composer->searchField()->setText(QStringLiteral("sheet 11"));
    EXPECT_TRUE(runUntilIdle());
    const auto rows = composer->findChildren<QAbstractButton *>(QStringLiteral("materialMatch"));
    // No filter for visibility here: rows of the earlier search must be gone from the composer and
    // not merely hidden.
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(rows[0], Qt::LeftButton);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(composer->searchField()->text().isEmpty()) << "a pick clears the search";
    EXPECT_EQ(labelsNamed(composer, QStringLiteral("pickedName")), QStringList{"sheet 11"});
}

// Sends changes in growing order of effect: one for another task and one without a task inside do
// nothing, a new name updates the task without a load, and only a new product loads the materials
// again.
TEST_F(TaskMaterialsTest, TaskChangesReachTheSectionOnlyForItsTask)
{
    TaskMaterialsSection *section = openMaterials(withFields(taskJson(7), {{"saleProductId", "banner"}}));
    const qsizetype loadsBefore = loads();
    const auto change = [this](const tk::Json &fields) {
        tk::Json event = {{"type", "updated"}, {"changedBy", "u2"}, {"timestamp", "2026-03-07T10:00:00Z"}};
        // The given fields are laid over a common event, so each call states only its task id and,
        // where there is one, the task.
        event.update(fields);
        emit feed->taskChanges(TaskChangeEvent::fromJson(event));
        runUntilIdle();
    };
    change({{"taskId", 8}, {"task", withFields(taskJson(8), {{"saleProductId", "sign"}})}});
    change({{"taskId", 7}});
    // The name is still the one the task was opened with, although two events have gone through by
    // now.
    EXPECT_EQ(section->task()->name, taskRowOf(taskJson(7))->name);
    change({{"taskId", 7}, {"task", withFields(taskJson(7), {{"saleProductId", "banner"}, {"name", "Renamed"}})}});
    EXPECT_EQ(section->task()->name, QStringLiteral("Renamed"));
    EXPECT_EQ(loads(), loadsBefore) << "the same product keeps the materials";
    change({{"taskId", 7}, {"task", withFields(taskJson(7), {{"saleProductId", "sign"}})}});
    // One load more than before all the changes, so the product change caused exactly one and the
    // earlier events none.
    EXPECT_TRUE(oz::test::waitUntil([&] { return loads() == loadsBefore + 1; }, 5000));
}

// Sets up two loads that answer in the wrong order: task 7's reply takes 300 ms, and the panel
// moves to task 8, whose reply comes at once. The late reply must not replace what is shown for
// task 8.
TEST_F(TaskMaterialsTest, ALateLoadForThePreviousTaskIsDropped)
{
    routes.set("GET", QStringLiteral("/tasks/7/materials"), {.status = 200, .body = bodyOf(materials), .delay = std::chrono::milliseconds(300)});
    tk::Json other = materialsJson();
    // The name of the record is what tells the two replies apart: Canvas is task 8's, Vinyl is
    // task 7's.
    other["usage"][0]["name"] = "Canvas";
    routes.set("GET", QStringLiteral("/tasks/8/materials"), ScriptedReply::json(200, bodyOf(other)));
    DetailPanel *shown = open(taskRowOf(taskJson(7)));
    shown->selectTab(PanelTab::costing);
    shown->setTask(taskRowOf(taskJson(8)));
    TaskMaterialsSection *section = shown->costing()->materialsSection();
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->materials().has_value(); }, 5000));
    // Confirms that the first load really was sent and not skipped by the quick change of task. It
    // has to be checked before the extra request below, which would make task 7's count two.
    ASSERT_TRUE(oz::test::waitUntil([&] { return loads(7) == 1 && loads(8) == 1; }, 5000));
    // Past the late reply: the same request sent after it comes back after it.
    (void)waitForTask(fixture.container.read(taskMaterialsRepoProvider)->load(7));
    runUntilIdle();
    EXPECT_EQ(section->materials()->usage.front().name, QStringLiteral("Canvas"));
}

// One pass for each look, walking through the list, the pick, the amount and the removal question.
// Each picture builds on the state left by the one before, so the order of the steps matters.
TEST_F(TaskMaterialsTest, Snapshots)
{
    loadLists();
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        TaskMaterialsSection *section = openMaterials(taskJson(7), 1280, 900);
        // Pictures taken during an animation would differ from run to run.
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/materials/usage") + suffix).isEmpty());
        QTest::mouseClick(section->openButton(), Qt::LeftButton);
        // The letter finds Foam and Canvas, so the picture shows the form with matches listed.
        section->composer()->searchField()->setText(QStringLiteral("a"));
        EXPECT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/materials/composer_pick") + suffix).isEmpty());
        // The form is already open at this point, so the helper goes straight to the pill.
        pickPill(section, QStringLiteral("Vinyl"));
        section->composer()->quantityField()->setText(QStringLiteral("1.5"));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/materials/composer_amount") + suffix).isEmpty());
        QTest::mouseClick(section->findChild<QAbstractButton *>(QStringLiteral("removeUsage")), Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->overlay()->findChild<ConfirmDialog *>() != nullptr; }, 2000));
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/materials/remove_question") + suffix).isEmpty());
        // Cancelled rather than confirmed, so nothing is removed, and the panel can be closed with
        // no dialog left over it before the next look.
        fixture.navigator->overlay()->findChild<ConfirmDialog *>()->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
        close();
    }
}

} // namespace
} // namespace oz::test
