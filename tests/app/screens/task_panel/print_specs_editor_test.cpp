/*
 * Drives the print spec editor inside a detail panel and checks what clicks and typed values send
 * in the PUT requests of task 7, and what the rows show meanwhile. A typical test opens the panel
 * with some specs, scripts the reply, acts on a row, reads a PUT by its index and finally checks
 * that no more were sent. Added rows start as drafts with negative ids that only the editor knows,
 * until an echo on the feed replaces them with server ids. Saved rows wait for an explicit save,
 * while drafts are sent as soon as they hold enough.
 */
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "components/confirm_dialog.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/panel_toolbar.h"
#include "screens/task_panel/print_specs_editor.h"
#include "screens/task_panel/ref_autocomplete_field.h"
#include "screens/task_panel/single_reference_toggle.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/spec_editing.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>

namespace oz::test {
namespace {

// Belongs with the default task id 7 in the helpers below. Requests are counted on this path
// alone, so a PUT for another task would not show up in `puts()`.
const QString kTaskPath = QStringLiteral("/tasks/7");

// `ref` is a JSON value rather than a string so that a test can pass nullptr for a missing
// reference, which is distinct from an empty one.
tk::Json specJson(int id, const tk::Json &ref, const char *size, int quantity = 1, int taskId = 7)
{
    return {{"id", id}, {"ref", ref}, {"size", size}, {"quantity", quantity}, {"attachmentId", nullptr}, {"taskId", taskId}};
}

tk::Json taskWithSpecs(tk::Json specs, int id = 7)
{
    return withFields(taskJson(id), {{"printSpecs", std::move(specs)}});
}

// The print spec editor of a panel over the loopback server; the task is in the default
// cache's pending lane, where the server's echo of a change finds it.
class PrintSpecsEditorTest : public DetailPanelTest
{
protected:
    // The order matters: the lane reply must be in place before the lists load, because
    // `cached(7)` then supplies the task that the panel opens. PUTs are answered with an empty
    // object, which carries no ids, so a draft gets its server id only when a test calls
    // `echoCreated`. A test that needs another reply sets the route again after this call.
    PrintSpecsEditor *openWith(const tk::Json &specs, int height = 900, DetailPanel::Host host = {})
    {
        const tk::Json task = taskWithSpecs(specs);
        laneReply = ScriptedReply::json(200, bodyOf({{"tasks", tk::Json::array({task})}}));
        loadLists();
        routes.set("PUT", kTaskPath, ScriptedReply::json(200, "{}"));
        open(cached(7), 1280, height, std::move(host));
        return editor();
    }
    // Looked up through the panel on each call rather than stored, since some tests close the
    // panel and open it again.
    [[nodiscard]] PrintSpecsEditor *editor() const { return panel->overview()->specsEditor(); }
    [[nodiscard]] SpecRowInline *row(std::size_t position) const { return editor()->rows().at(position); }

    [[nodiscard]] QList<RecordedRequest> puts() const { return requestsTo("PUT", kTaskPath); }
    // The body of the `n`-th PUT of the task, once it has arrived.
    [[nodiscard]] tk::Json put(int n)
    {
        // `n` counts from 0 over the whole test, also across closing and reopening the panel, so
        // `put(1)` waits for the second PUT. If it doesn't arrive within five seconds the test is
        // marked as failed and an empty value is returned instead of reading past the end of the
        // list.
        EXPECT_TRUE(oz::test::waitUntil([&] { return puts().size() > n; }, 5000)) << "no PUT #" << n;
        return puts().size() > n ? tk::Json::parse(puts()[n].body.toStdString()) : tk::Json();
    }
    // Nothing more was sent than `count` PUTs.
    [[nodiscard]] bool sentOnly(int count)
    {
        // The count is read last, after local work has run down and a round trip through the
        // transport has been made. Read at once, it could miss an unwanted PUT that was still on
        // its way.
        return runUntilIdle() && fixture.transport.roundTrip() && puts().size() == count;
    }

    // The server's echo of a created spec, as the realtime client hands it on.
    void echoCreated(int tempLocalId, int serverId, const tk::Json &specs)
    {
        // Emitted directly on the feed, so the test picks the moment when it lands. The
        // `newPrintSpec` pair ties the draft's temporary id to the server's id, and `specs` is the
        // task's whole list after the change, not just the new entry.
        const tk::Json change = {{"type", "updated"},
                                 {"taskId", 7},
                                 {"task", taskWithSpecs(specs)},
                                 {"changes", {{"newPrintSpec", {{"tempLocalId", tempLocalId}, {"id", serverId}}}}},
                                 {"timestamp", "2026-03-01T09:00:00Z"}};
        emit feed->taskChanges(TaskChangeEvent::fromJson(change));
    }
};

TEST_F(PrintSpecsEditorTest, SingleReferenceModeIsOnWhenEveryReferenceIsTheSame)
{
    struct Case {
        const char *name;
        tk::Json refs;
        bool single;
    };
    const std::vector<Case> cases{{"no specs", tk::Json::array(), true},
                                  {"equal", {"A", "A"}, true},
                                  {"all missing", {nullptr, nullptr}, true},
                                  {"different", {"A", "B"}, false},
                                  {"one missing", {"A", nullptr}, false}};
    // Each case gets a panel of its own, with one spec for each entry of `refs`. The mode, the
    // toggle, the shared line and the row fields are checked together: a reference is edited
    // either in the shared line or in the rows, not in both.
    for (const Case &shot : cases) {
        SCOPED_TRACE(shot.name);
        tk::Json specs = tk::Json::array();
        for (std::size_t i = 0; i < shot.refs.size(); ++i)
            specs.push_back(specJson(800 + int(i), shot.refs[i], "20×30 cm"));
        open(taskRowOf(taskWithSpecs(specs)));
        EXPECT_EQ(editor()->isSingleReference(), shot.single);
        EXPECT_EQ(editor()->singleReferenceToggle()->isOn(), shot.single);
        EXPECT_EQ(isShown(editor(), "sharedReferenceLine"), shot.single);
        for (SpecRowInline *shown : editor()->rows())
            EXPECT_EQ(isShown(shown, "specRowReference"), !shot.single);
        close();
    }
}

TEST_F(PrintSpecsEditorTest, ADraftIsSentOnceItHoldsASizeAndTakesItsIdFromTheServersEcho)
{
    openWith(tk::Json::array());
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    ASSERT_EQ(editor()->specs().size(), 2u);
    for (const PrintSpec &spec : editor()->specs()) {
        EXPECT_LT(spec.id(), 0);
        EXPECT_EQ(spec.size, QStringLiteral("0×0 cm"));
        EXPECT_EQ(spec.quantity, 1);
    }
    // Adding rows sends nothing by itself, as both drafts are still blank.
    EXPECT_TRUE(sentOnly(0));

    // Kept before typing, because the echo later replaces this id with 812 and the draft could no
    // longer be asked for it.
    const int draftId = editor()->specs()[0].id();
    typeInto(row(0)->widthField(), QStringLiteral("20"));
    const tk::Json created = put(0);
    // A single dimension is enough to send the draft. Its temporary id goes out twice, as `id` and
    // as `tempLocalId`; the latter is what the echo refers to. The second, blank draft is not in
    // the list.
    EXPECT_EQ(created["newPrintSpecs"], tk::Json::array({{{"ref", ""},
                                                         {"size", "20×0 cm"},
                                                         {"quantity", 1},
                                                         {"id", draftId},
                                                         {"attachmentId", nullptr},
                                                         {"taskId", nullptr},
                                                         {"tempLocalId", draftId}}}));
    EXPECT_TRUE(created["updatedPrintSpecs"].is_null());
    EXPECT_TRUE(created["deletePrintSpecId"].is_null());
    EXPECT_TRUE(row(0)->isBusy()); // being created

    // A height typed before the server's echo stays here...
    typeInto(row(0)->heightField(), QStringLiteral("30"));
    EXPECT_TRUE(sentOnly(1));

    // ...and goes once the draft has its server id.
    echoCreated(draftId, 812, tk::Json::array({specJson(812, "", "20×0 cm")}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return editor()->specs()[0].id() == 812; }, 5000));
    EXPECT_FALSE(row(0)->isDraft());
    EXPECT_FALSE(row(0)->isBusy());
    // The echo still says 20×0, but the height typed meanwhile wins over it. It now goes out as an
    // update under id 812, without a temporary id, because a second creation would leave the task
    // with two specs.
    EXPECT_EQ(put(1)["updatedPrintSpecs"],
              tk::Json::array({{{"ref", ""}, {"size", "20×30 cm"}, {"quantity", 1}, {"id", 812}, {"attachmentId", nullptr}, {"taskId", nullptr}}}));
    EXPECT_TRUE(put(1)["newPrintSpecs"].is_null());
    EXPECT_LT(editor()->specs()[1].id(), 0); // the other draft is still only here
    EXPECT_TRUE(sentOnly(2));
}

TEST_F(PrintSpecsEditorTest, AFailedCreationIsToldAndSentAgainWithTheNextEdit)
{
    openWith(tk::Json::array());
    routes.set("PUT", kTaskPath, ScriptedReply::json(500, R"({"message":"Task is locked"})"));
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    typeInto(row(0)->widthField(), QStringLiteral("20"));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t save the print specs"); }, 5000));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("Task is locked"))) << toastSubtitle().toStdString();
    // The row has to be free again before the next edit; a height typed while the creation is
    // pending would be held back.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !row(0)->isBusy(); }, 5000));
    EXPECT_EQ(row(0)->workingCopy().size, QStringLiteral("20×0 cm")); // what was typed is kept

    routes.set("PUT", kTaskPath, ScriptedReply::json(200, "{}"));
    typeInto(row(0)->heightField(), QStringLiteral("30"));
    // Sent as a creation once more, now with both dimensions, since the refused request gave the
    // draft no server id to update.
    EXPECT_EQ(put(1)["newPrintSpecs"][0]["size"], "20×30 cm");
    EXPECT_TRUE(sentOnly(2));
}

TEST_F(PrintSpecsEditorTest, ASavedRowIsSentWhenSavedAndAnUnsavedEditSendsNothing)
{
    openWith(tk::Json::array({specJson(812, "A", "20×30 cm", 2), specJson(813, "A", "60×40 cm")}));
    // 20.0 equals the saved 20 as a number, so there is nothing to save yet.
    typeInto(row(0)->widthField(), QStringLiteral("20.0"));
    EXPECT_EQ(row(0)->actions()->face(), SpecRowActions::Face::clean);
    typeInto(row(0)->widthField(), QStringLiteral("25"));
    EXPECT_EQ(row(0)->actions()->face(), SpecRowActions::Face::changed);
    EXPECT_TRUE(sentOnly(0));

    clickAction(row(0), SpecRowActions::Action::save);
    const tk::Json saved = put(0);
    // The edited spec goes out whole, with its unchanged reference and quantity. Spec 813 was not
    // touched and is left out.
    EXPECT_EQ(saved["updatedPrintSpecs"],
              tk::Json::array({{{"ref", "A"}, {"size", "25×30 cm"}, {"quantity", 2}, {"id", 812}, {"attachmentId", nullptr}, {"taskId", 7}}}));
    EXPECT_TRUE(saved["newPrintSpecs"].is_null());
    // The editor took the saved copy at once: the row is clean against it and not busy.
    EXPECT_FALSE(row(0)->isSaving());
    EXPECT_EQ(row(0)->actions()->face(), SpecRowActions::Face::clean);
    EXPECT_EQ(editor()->specs()[0].size, QStringLiteral("25×30 cm"));
    EXPECT_TRUE(sentOnly(1));
}

TEST_F(PrintSpecsEditorTest, ADeletedSpecShowsItsDeletionUntilTheServerAcceptsIt)
{
    openWith(tk::Json::array({specJson(812, "A", "20×30 cm"), specJson(813, "A", "60×40 cm")}));
    routes.set("PUT", kTaskPath, ScriptedReply::json(500, R"({"message":"Spec is locked"})"));
    clickAction(row(0), SpecRowActions::Action::remove);
    EXPECT_TRUE(row(0)->isDeleting());
    // With this attribute Qt passes mouse events by the row, so it can't be edited or removed a
    // second time while its deletion is pending.
    EXPECT_TRUE(row(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(put(0)["deletePrintSpecId"], 812);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t save the print specs"); }, 5000));
    EXPECT_TRUE(toastSubtitle().contains(QStringLiteral("Spec is locked")));
    ASSERT_TRUE(oz::test::waitUntil([&] { return !row(0)->isBusy(); }, 5000));
    // A refused deletion gives the row back in full: it is still listed and takes the mouse again.
    EXPECT_EQ(editor()->specs().size(), 2u);
    EXPECT_FALSE(row(0)->testAttribute(Qt::WA_TransparentForMouseEvents));

    // An unsaved edit of another row survives the accepted deletion.
    typeInto(row(1)->widthField(), QStringLiteral("65"));
    routes.set("PUT", kTaskPath, ScriptedReply::json(200, "{}"));
    clickAction(row(0), SpecRowActions::Action::remove);
    EXPECT_EQ(put(1)["deletePrintSpecId"], 812);
    ASSERT_TRUE(oz::test::waitUntil([&] { return editor()->specs().size() == 1; }, 5000));
    // With 812 gone, the rows move up: `row(0)` is now spec 813, the one edited as `row(1)` above,
    // and its width is still marked as changed.
    EXPECT_EQ(editor()->specs()[0].id(), 813);
    EXPECT_TRUE(row(0)->changes().width);
    EXPECT_EQ(panel->overview()->specs()->count(), 1);

    // A draft goes at once, with no request.
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    ASSERT_EQ(editor()->specs().size(), 2u);
    clickAction(row(1), SpecRowActions::Action::remove);
    EXPECT_EQ(editor()->specs().size(), 1u);
    // Both PUTs are the deletions of 812, the refused one and the accepted one.
    EXPECT_TRUE(sentOnly(2));
}

TEST_F(PrintSpecsEditorTest, TheSharedReferenceGoesToEverySpecOrBecomesTheFirstSpec)
{
    openWith(tk::Json::array({specJson(812, "A", "20×30 cm"), specJson(813, "B", "60×40 cm"), specJson(814, "C", "10×10 cm")}));
    ASSERT_FALSE(editor()->isSingleReference());
    QTest::mouseClick(editor()->singleReferenceToggle(), Qt::LeftButton);
    const tk::Json shared = put(0);
    // Turning the mode on takes the first spec's reference, "A", for the others. All three specs
    // are sent, including 812, which had it already.
    ASSERT_EQ(shared["updatedPrintSpecs"].size(), 3u);
    for (const tk::Json &spec : shared["updatedPrintSpecs"])
        EXPECT_EQ(spec["ref"], "A");
    EXPECT_EQ(editor()->findChild<RefAutocompleteField *>(QStringLiteral("sharedReference"))->field()->text(), "A");
    for (SpecRowInline *shown : editor()->rows())
        EXPECT_FALSE(isShown(shown, "specRowReference"));
    // Off again sends nothing and keeps the references.
    QTest::mouseClick(editor()->singleReferenceToggle(), Qt::LeftButton);
    EXPECT_FALSE(editor()->isSingleReference());
    EXPECT_TRUE(sentOnly(1));
    close();

    // With no specs, a committed reference is the first spec: sent, and shown as a row.
    open(taskRowOf(taskWithSpecs(tk::Json::array())));
    ASSERT_TRUE(editor()->isSingleReference());
    typeInto(editor()->findChild<RefAutocompleteField *>(QStringLiteral("sharedReference"))->field(), QStringLiteral("AB"));
    // The second PUT of the test, as the first was sent before the panel was reopened.
    const tk::Json created = put(1);
    ASSERT_EQ(created["newPrintSpecs"].size(), 1u);
    EXPECT_EQ(created["newPrintSpecs"][0]["ref"], "AB");
    // Here the reference alone is enough to create a spec, even at 0×0, because there is no row
    // yet to carry it.
    EXPECT_EQ(created["newPrintSpecs"][0]["size"], "0×0 cm");
    EXPECT_TRUE(created["updatedPrintSpecs"].is_null());
    ASSERT_EQ(editor()->rows().size(), 1u);
    EXPECT_TRUE(row(0)->isBusy());
    // A size added in this mode carries the shared reference.
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    EXPECT_EQ(editor()->specs()[1].ref, QStringLiteral("AB"));
    // The added row brings no third PUT: in this mode the reference it carries doesn't make a
    // blank draft worth sending.
    EXPECT_TRUE(sentOnly(2));
}

TEST_F(PrintSpecsEditorTest, ANewCopyOfTheTaskKeepsDraftsAndEditsAndAnotherTaskStartsAfresh)
{
    openWith(tk::Json::array({specJson(812, "A", "20×30 cm"), specJson(813, "B", "60×40 cm")}));
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    typeInto(row(0)->widthField(), QStringLiteral("25"));

    // The same task id, so the list is not started over: the row edit and the draft stay, and the
    // count is still three although this copy names just 812.
    panel->setTask(taskRowOf(taskWithSpecs(tk::Json::array({specJson(812, "A", "20×30 cm")}))));
    ASSERT_EQ(editor()->specs().size(), 3u);
    EXPECT_TRUE(row(0)->changes().width);
    EXPECT_LT(editor()->specs()[2].id(), 0);
    EXPECT_FALSE(editor()->isSingleReference());

    // Task 8 is another task, so the edit, the draft and the reference mode of task 7 are dropped,
    // and none of it is sent. A single spec trivially shares its reference, which turns the mode
    // on.
    panel->setTask(taskRowOf(taskWithSpecs(tk::Json::array({specJson(900, "Z", "5×5 cm", 1, 8)}), 8)));
    ASSERT_EQ(editor()->specs().size(), 1u);
    EXPECT_EQ(editor()->specs()[0].id(), 900);
    EXPECT_FALSE(row(0)->changes().any());
    EXPECT_TRUE(editor()->isSingleReference());
    EXPECT_TRUE(sentOnly(0));
}

// One way to answer the question about an unsaved edit. `button` is the object name looked up in
// the dialog, `closes` tells whether the panel then asks its host to close, and `sends` whether
// the edit reaches the server.
struct LeavingAnswer {
    const char *name;
    const char *button;
    bool closes;
    bool sends;
};

class PrintSpecsEditorLeaving : public PrintSpecsEditorTest, public testing::WithParamInterface<LeavingAnswer>
{
};

TEST_P(PrintSpecsEditorLeaving, ClosingThePanelAsksAboutAnEditNotSaved)
{
    int closes = 0;
    // The host's callback only counts, so the panel stays in place after the first close and the
    // same one can be edited and closed again.
    openWith(tk::Json::array({specJson(812, "A", "20×30 cm", 2)}), 900, {.onClose = [&closes] { ++closes; }});
    QTest::mouseClick(firstShown(panel->toolbar(), {"panelBack", "panelClose"}), Qt::LeftButton);
    ASSERT_EQ(closes, 1) << "nothing typed: the panel closes at once";
    EXPECT_FALSE(fixture.navigator->findChild<ConfirmDialog *>());

    typeInto(row(0)->widthField(), QStringLiteral("25"));
    ASSERT_EQ(row(0)->actions()->face(), SpecRowActions::Face::changed);
    QTest::mouseClick(firstShown(panel->toolbar(), {"panelBack", "panelClose"}), Qt::LeftButton);
    ConfirmDialog *question = nullptr;
    ASSERT_TRUE(oz::test::waitUntil([&] { return (question = fixture.navigator->findChild<ConfirmDialog *>()) != nullptr; }));
    EXPECT_EQ(question->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->text(), "Save");
    EXPECT_EQ(question->findChild<QAbstractButton *>(QStringLiteral("otherButton"))->text(), "Discard");
    question->findChild<QAbstractButton *>(QString::fromLatin1(GetParam().button))->click();
    if (GetParam().sends) {
        EXPECT_EQ(put(0)["updatedPrintSpecs"][0]["size"], "25×30 cm");
    }
    // The total includes the first close above, so an answer that closes gives 2 and cancelling
    // leaves it at 1. For cancelling this holds at once; the check on PUTs that follows is what
    // gives a stray request time to appear.
    EXPECT_TRUE(oz::test::waitUntil([&] { return closes == (GetParam().closes ? 2 : 1); }, 5000));
    EXPECT_TRUE(sentOnly(GetParam().sends ? 1 : 0));
    if (!GetParam().closes) {
        EXPECT_TRUE(row(0)->changes().width) << "the edit stays";
    }
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, PrintSpecsEditorLeaving,
                         testing::Values(LeavingAnswer{"cancel_keeps_the_edit", "cancelButton", false, false},
                                         LeavingAnswer{"discard_closes_without_sending", "otherButton", true, false},
                                         LeavingAnswer{"save_sends_then_closes", "confirmButton", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each look in a fixture of its own: the first snapshot's requests are never answered, so the
// marks of its deletion and creation would stay on the task for the next.
class PrintSpecsEditorSnapshotTest : public PrintSpecsEditorTest, public testing::WithParamInterface<bool>
{
};

TEST_P(PrintSpecsEditorSnapshotTest, BothModesAndEveryRowState)
{
    const bool dark = GetParam();
    // Set up before the panel is opened, so that its widgets are built and drawn in this look, and
    // kept until the test ends.
    const PlatformLookScope look(dark);
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    // Rows clean, changed, deleting and being created; the server answers neither request.
    openWith(tk::Json::array({specJson(812, "FASCIA-01", "120×80 cm", 2), specJson(813, "WIN-L", "60×40 cm", 4),
                              specJson(814, "WIN-R", "60×40 cm")}));
    // Must come after `openWith`, which scripts an accepting reply for this same route. Without an
    // answer, the deletion and the creation stay pending long enough to be pictured.
    routes.set("PUT", kTaskPath, ScriptedReply::silent());
    typeInto(row(1)->widthField(), QStringLiteral("65"));
    typeInto(row(1)->quantityField(), QStringLiteral("6"));
    clickAction(row(2), SpecRowActions::Action::remove);
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    typeInto(row(3)->widthField(), QStringLiteral("200"));
    // Makes sure both requests are still pending, as otherwise the picture would show other row
    // states than intended.
    ASSERT_TRUE(row(2)->isDeleting());
    ASSERT_TRUE(row(3)->isBusy());
    // A picture taken in the middle of an animation would differ from run to run.
    EXPECT_TRUE(waitForAnimationsToEnd(*panel));
    EXPECT_FALSE(snapshot(panel, QStringLiteral("task_panel/print_specs/own_references") + suffix).isEmpty());
    close();

    // One shared reference over clean rows and a fresh draft.
    routes.set("PUT", kTaskPath, ScriptedReply::json(200, "{}"));
    // Equal references open the editor in shared mode, and the width of 250.5 puts a fraction in
    // the picture. The added row stays blank, so it is shown as a draft that is not being sent.
    open(taskRowOf(taskWithSpecs(tk::Json::array({specJson(812, "SHOP-22", "120×80 cm", 2), specJson(813, "SHOP-22", "250.5×90 cm")}))),
         1280, 900);
    QTest::mouseClick(editor()->addSizeButton(), Qt::LeftButton);
    EXPECT_TRUE(waitForAnimationsToEnd(*panel));
    EXPECT_FALSE(snapshot(panel, QStringLiteral("task_panel/print_specs/shared_reference") + suffix).isEmpty());
    close();
}

INSTANTIATE_TEST_SUITE_P(Looks, PrintSpecsEditorSnapshotTest, testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("dark") : std::string("light"); });

} // namespace
} // namespace oz::test
