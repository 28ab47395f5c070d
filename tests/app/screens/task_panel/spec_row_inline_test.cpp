/*
 * Drives one print spec row through its fields, its actions and its render call, and records what
 * it hands back through its save and remove callbacks. A row whose spec has a server id gathers
 * edits in a working copy, compares that with the spec it was given, and hands it over only on
 * save. A draft row hands over each committed edit at once. After a save the row ignores the
 * pointer until a render brings the saved spec or three seconds pass on the fake clock.
 */
#include "tests/app/screens/task_panel/spec_editing.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include "screens/task_panel/change_highlight.h"

#include <toolkit/async/fake_clock.h>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The server id is what makes the row a saved one; without it the same spec would be treated as a
// draft.
PrintSpec savedSpec()
{
    return PrintSpec::create(2, QStringLiteral("A"), QStringLiteral("20×30 cm")).withServerId(812);
}

// One row shown in a window, with what it hands the editor.
struct ShownRow {
    // The callbacks write to saved and removals, which are initialised after row, so they may run
    // only once construction is over. They also hold this, so a ShownRow has to stay where it was
    // built.
    explicit ShownRow(const PrintSpec &spec)
        : row(new SpecRowInline({.spec = spec, .revision = 1},
                                {.save = [this](const PrintSpec &working) { saved.push_back(working); },
                                 .remove = [this] { ++removals; }}))
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(row);
        window.resize(420, 60);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Counts the frames that mark a change, at most one for each of the four fields: width,
    // height, quantity and reference.
    [[nodiscard]] int framedFields() const
    {
        int framed = 0;
        for (const ChangeHighlight *frame : row->findChildren<ChangeHighlight *>())
            framed += frame->isChanged() ? 1 : 0;
        return framed;
    }

    QWidget window;
    // Owned by the window once the layout has taken it in, so it is not deleted here.
    SpecRowInline *row;
    std::vector<PrintSpec> saved;
    int removals = 0;
};

TEST(SpecRowInlineTest, ASavedRowKeepsItsEditsUntilTheyAreDiscarded)
{
    ShownRow shown(savedSpec());
    SpecRowInline *row = shown.row;
    EXPECT_EQ(row->widthField()->text(), "20");
    EXPECT_EQ(row->heightField()->text(), "30");
    EXPECT_EQ(row->quantityField()->text(), "2");
    EXPECT_EQ(row->refField()->text(), "A");

    // The edit is compared as a number: "20.0" equals 20, so the row stays clean.
    typeInto(row->widthField(), QStringLiteral("20.0"));
    EXPECT_FALSE(row->changes().any());
    EXPECT_EQ(row->actions()->face(), SpecRowActions::Face::clean);

    typeInto(row->widthField(), QStringLiteral("25"));
    EXPECT_EQ(row->changes(), (SpecFieldChanges{.width = true}));
    EXPECT_EQ(shown.framedFields(), 1);
    EXPECT_EQ(row->actions()->face(), SpecRowActions::Face::changed);
    EXPECT_FALSE(row->actions()->rectOf(SpecRowActions::Action::save).isEmpty());
    EXPECT_FALSE(row->actions()->rectOf(SpecRowActions::Action::discard).isEmpty());

    // The quantity must be a whole number. "2.5" and an emptied field both leave 0 in the working
    // copy, not the earlier 2.
    typeInto(row->quantityField(), QStringLiteral("2.5"));
    EXPECT_EQ(row->workingCopy().quantity, 0);
    typeInto(row->quantityField(), QString());
    EXPECT_EQ(row->workingCopy().quantity, 0);
    typeInto(row->heightField(), QString());
    // An emptied height is written as 0, while the edited width and the unit are kept.
    EXPECT_EQ(row->workingCopy().size, QStringLiteral("25×0 cm"));
    typeInto(row->refField(), QStringLiteral("B-7"));
    EXPECT_EQ(shown.framedFields(), 4);
    EXPECT_TRUE(shown.saved.empty()); // a saved row's edits stay in it

    clickAction(row, SpecRowActions::Action::discard);
    // Discarding puts the spec last rendered back into the working copy and all four fields,
    // without calling save.
    EXPECT_EQ(row->workingCopy(), row->spec());
    EXPECT_EQ(row->widthField()->text(), "20");
    EXPECT_EQ(row->heightField()->text(), "30");
    EXPECT_EQ(row->quantityField()->text(), "2");
    EXPECT_EQ(row->refField()->text(), "A");
    EXPECT_EQ(shown.framedFields(), 0);
    EXPECT_EQ(row->actions()->face(), SpecRowActions::Face::clean);
    EXPECT_TRUE(shown.saved.empty());
}

TEST(SpecRowInlineTest, TheSavingLookEndsWithTheSavedSpecOrAfterThreeSeconds)
{
    // Created before the row so that the three seconds of the saving look run on this clock, and
    // destroyed after it.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    ShownRow shown(savedSpec());
    SpecRowInline *row = shown.row;

    // Not handed the saved spec: the look lasts three seconds.
    typeInto(row->widthField(), QStringLiteral("25"));
    clickAction(row, SpecRowActions::Action::save);
    ASSERT_EQ(shown.saved.size(), 1u);
    EXPECT_EQ(shown.saved[0].size, QStringLiteral("25×30 cm"));
    EXPECT_TRUE(row->isSaving());
    // While saving, the row lets pointer input pass through, so a second click cannot start
    // another save.
    EXPECT_TRUE(row->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(isShown(row->actions(), "specRowSpinner"));
    clock.advance(std::chrono::milliseconds(2999));
    EXPECT_TRUE(row->isSaving());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(row->isSaving());
    EXPECT_FALSE(row->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Running out of time does not drop the edit: 25 still differs from the rendered 20, and the
    // user can save again.
    EXPECT_EQ(row->actions()->face(), SpecRowActions::Face::changed);

    // Handed the saved spec: it ends at once, and the row is clean against it.
    clickAction(row, SpecRowActions::Action::save);
    ASSERT_EQ(shown.saved.size(), 2u);
    // Rendering the very spec that was handed over makes it the new base of comparison, so nothing
    // counts as changed any more.
    row->render({.spec = shown.saved[1], .revision = 2});
    EXPECT_FALSE(row->isSaving());
    EXPECT_FALSE(row->changes().any());
    EXPECT_EQ(row->widthField()->text(), "25");
    // Passes the moment at which the second save's own three seconds would end; nothing may change
    // then.
    clock.advance(std::chrono::seconds(3));
    EXPECT_FALSE(row->isSaving());
}

TEST(SpecRowInlineTest, ADraftRowHandsOverEveryEditAndNeverShowsChanges)
{
    // No server id, so this is a draft, starting from the size 0×0 cm.
    ShownRow shown(PrintSpec::create(1, QString(), QStringLiteral("0×0 cm")));
    SpecRowInline *row = shown.row;
    typeInto(row->widthField(), QStringLiteral("20"));
    typeInto(row->refField(), QStringLiteral("AB"));
    // Two commits with Enter give two saves, and the first already carries the half-filled size
    // 20×0 cm.
    ASSERT_EQ(shown.saved.size(), 2u);
    EXPECT_EQ(shown.saved[0].size, QStringLiteral("20×0 cm"));
    EXPECT_EQ(shown.saved[1].ref, QStringLiteral("AB"));
    EXPECT_EQ(shown.framedFields(), 0);
    EXPECT_EQ(row->actions()->face(), SpecRowActions::Face::clean);

    // Being created or deleted, it takes no pointer input; being deleted, it is tinted.
    row->render({.spec = row->spec(), .revision = 1, .creating = true});
    EXPECT_TRUE(row->isBusy());
    EXPECT_FALSE(row->isDeleting());
    EXPECT_TRUE(row->testAttribute(Qt::WA_TransparentForMouseEvents));
    // With a single reference for all rows, the row's own reference field is hidden.
    row->render({.spec = row->spec(), .revision = 1, .singleReference = true, .deleting = true});
    EXPECT_TRUE(row->isDeleting());
    EXPECT_FALSE(isShown(row, "specRowReference"));
    row->render({.spec = row->spec(), .revision = 1});
    EXPECT_FALSE(row->isBusy());
    clickAction(row, SpecRowActions::Action::remove);
    EXPECT_EQ(shown.removals, 1);
}


TEST(SpecRowInlineTest, TheKeysGoAlongTheRowAsItReadsAndTheCloseIconRemovesIt)
{
    ShownRow shown(savedSpec());
    SpecRowInline *row = shown.row;
    // Keyboard focus needs an active window; an exposed one is not enough.
    shown.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    row->refField()->editor()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(row->refField()->editor()->hasFocus());
    // The actions widget is one single stop in the tab order. The cast gives all entries of the
    // list the same type, as its deduction requires.
    for (QWidget *next : {row->widthField()->editor(), row->heightField()->editor(), row->quantityField()->editor(),
                          static_cast<QWidget *>(row->actions())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "after " << QApplication::focusWidget()->objectName().toStdString();
    }
    ASSERT_TRUE(row->actions()->hasFocus());
    QTest::keyClick(row->actions(), Qt::Key_Space);
    EXPECT_EQ(shown.removals, 1) << "the focused close icon removes the row";
}

TEST(SpecRowInlineTest, ARowThatStopsBeingBusyUnderThePointerLetsGoOfItsHoverWhenThePointerLeaves)
{
    ShownRow shown(savedSpec());
    SpecRowInline *row = shown.row;
    // The pointer needs a place inside the window but outside the row, here 40 pixels below it.
    shown.window.resize(420, 160); // room below the row
    ASSERT_TRUE(oz::test::waitUntil([&] { return shown.window.height() == 160; }, 2000));
    row->render({.spec = row->spec(), .revision = 1, .creating = true});
    const QPoint over = row->rect().center();
    // Sets the real cursor position as well as sending the move event, since the row has to find
    // the pointer later without a new event.
    QCursor::setPos(row->mapToGlobal(over));
    QTest::mouseMove(row, over);
    EXPECT_FALSE(row->isHovered()) << "a busy row follows no hover";

    row->render({.spec = row->spec(), .revision = 1});
    // No mouse event came in between: the render itself picks up the hover when the row stops
    // being busy.
    EXPECT_TRUE(row->isHovered()) << "the pointer is over it now";
    const QPoint below = row->mapTo(&shown.window, QPoint(row->width() / 2, row->height() + 40));
    QCursor::setPos(shown.window.mapToGlobal(below));
    QTest::mouseMove(&shown.window, below);
    EXPECT_TRUE(oz::test::waitUntil([row] { return !row->isHovered(); }, 2000)) << "no outline and no red × once the pointer has left";
}

TEST(SpecRowInlineTest, ALongReferenceShowsItsStart)
{
    const QString reference = QStringLiteral("FASCIA-NORTH-ELEVATION-2026-REV-C-FINAL-APPROVED");
    ShownRow shown(PrintSpec::create(1, reference, QStringLiteral("20×30 cm")).withServerId(813));
    auto *edit = qobject_cast<QLineEdit *>(shown.row->refField()->editor());
    ASSERT_TRUE(edit);
    // Guards the premise: if the text fitted, its start would be visible wherever the cursor
    // stood.
    ASSERT_LT(edit->width(), QFontMetrics(edit->font()).horizontalAdvance(reference)) << "the reference is cut";
    EXPECT_EQ(edit->cursorPosition(), 0) << "shown from its start";
    typeInto(shown.row->refField(), reference + QStringLiteral("-2"));
    // Typing leaves the cursor at the end; the view returns to the start when the focus moves on.
    shown.row->widthField()->editor()->setFocus();
    EXPECT_EQ(edit->cursorPosition(), 0) << "and again once edited";
}

} // namespace
} // namespace oz::test
