/*
 * Checks guarded tasks and their toasts, confirm questions, dialog layout and page routes on a
 * real navigator. Small coroutines that finish, throw or wait are passed to runGuarded, whose
 * outcome is read from its bool and from the toast shown. Dialogs open over the page, are closed
 * by a click, a key or a pop, and answer through a future that the test then waits for. Toast
 * lifetimes run on a fake clock, so they are stepped to the millisecond; layout and fades need the
 * event loop to run.
 */
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace oz::accounting {
namespace {

using namespace std::chrono_literals;
using oz::test::waitForFuture;
using oz::test::waitForTask;

// The co_return is what makes this a coroutine; it finishes without waiting for anything.
QCoro::Task<> completing()
{
    co_return;
}

// The exception is caught by the coroutine's task and thrown again at whoever awaits it, which is
// how runGuarded gets to see it.
QCoro::Task<> failingWith(std::exception_ptr error)
{
    std::rethrow_exception(error);
    // Never reached, but needed: without it this would be a plain function, and the exception
    // would leave the call before runGuarded was given a task.
    co_return;
}

// Stays suspended until the test settles the gate. The bool is dropped; an error put into the gate
// is thrown by co_await and so fails this task. Taking the future by value keeps it alive in the
// coroutine's frame.
QCoro::Task<> waitingOn(tk::Future<bool> gate)
{
    co_await gate;
}

// An accounting page on the application's page stack, on a fake clock for the toasts.
class AcDialogsTest : public testing::Test
{
protected:
    AcDialogsTest()
    {
        // The height matters later: the test of a body taller than the window measures the card
        // against 720.
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        navigator.show();
    }
    ~AcDialogsTest() override
    {
        // Toasts go before the clock their timers run on.
        ToastManager::instance().clear();
        // Work left over from clearing runs here, while the clock and the navigator are still
        // alive.
        oz::test::runUntilIdle();
    }

    // Empty when no toast is shown, so a test for absence compares shownAcToast() with nullptr
    // instead of relying on this text.
    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    // Declared before the navigator, so it outlives the widgets on it.
    tk::FakeClock clock{QDateTime(QDate(2025, 6, 18), QTime(9, 0))};
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcDialogsTest, ASuccessShowsItsTextForThreeSeconds)
{
    EXPECT_TRUE(waitForTask(runGuarded(page, completing(), QStringLiteral("Account saved"))));
    // Has to be fatal: the next line dereferences the toast, which would be null if none were
    // shown.
    ASSERT_EQ(toastText(), "Account saved");
    EXPECT_FALSE(isAcErrorToast(*shownAcToast()));
    // One millisecond short of three seconds the toast still stands; the next millisecond takes it
    // away. This pins the duration exactly instead of allowing a margin.
    clock.advance(2999ms);
    EXPECT_EQ(toastText(), "Account saved");
    clock.advance(1ms);
    EXPECT_EQ(shownAcToast(), nullptr);
}

TEST_F(AcDialogsTest, ARefusalShowsItsOwnMessageInRedForSixSeconds)
{
    // The exception's own message is shown bare, and the success text passed along must not
    // appear. The false result tells the caller that the task failed.
    EXPECT_FALSE(waitForTask(runGuarded(page, failingWith(std::make_exception_ptr(AccountingException(QStringLiteral("Refused")))),
                                        QStringLiteral("Saved"))));
    ASSERT_EQ(toastText(), "Refused");
    EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
    clock.advance(5999ms);
    EXPECT_EQ(toastText(), "Refused");
    clock.advance(1ms);
    EXPECT_EQ(shownAcToast(), nullptr);
}

TEST_F(AcDialogsTest, AnyOtherFailureIsSomethingWentWrong)
{
    // An exception other than AccountingException gets the general prefix before its what() text.
    // No success text is passed here, and the failure is shown all the same.
    EXPECT_FALSE(waitForTask(runGuarded(page, failingWith(std::make_exception_ptr(std::runtime_error("boom"))))));
    EXPECT_EQ(toastText(), "Something went wrong: boom");
}

TEST_F(AcDialogsTest, WithoutASuccessTextNothingIsShown)
{
    // Leaving out the success text silences the toast but not the result, which is still true.
    EXPECT_TRUE(waitForTask(runGuarded(page, completing())));
    EXPECT_EQ(shownAcToast(), nullptr);
}

TEST_F(AcDialogsTest, AFailureAfterThePageWentShowsNothing)
{
    // A second page is pushed so that popping it leaves the first one on the navigator, where a
    // stray toast could still appear.
    auto *closing = new QWidget;
    navigator.push(closing, QStringLiteral("closing"));
    tk::Completer<bool> gate;
    // Shared between the test and the coroutine. The optional keeps "not finished" (empty) apart
    // from "finished and failed" (false).
    auto outcome = std::make_shared<std::optional<bool>>();
    // Takes everything as parameters and captures nothing: parameters are copied into the
    // coroutine's frame, while captures would stay in the lambda object and have to outlive the
    // suspension with it.
    const auto run = [](QWidget *context, tk::Future<bool> waiting, std::shared_ptr<std::optional<bool>> seen) -> QCoro::Task<> {
        *seen = co_await runGuarded(context, waitingOn(std::move(waiting)), QStringLiteral("Saved"));
    };
    // A QCoro task starts running when called, so runGuarded is already waiting at the gate when
    // the page is popped below.
    QCoro::Task<> running = run(closing, gate.future(), outcome);
    navigator.pop();
    oz::test::runUntilIdle();
    // The failure arrives after the page is gone. The result must still reach the caller as false,
    // but no toast may be shown.
    gate.completeError(std::make_exception_ptr(AccountingException(QStringLiteral("Refused"))));
    waitForTask(std::move(running));
    EXPECT_EQ(*outcome, std::optional(false));
    EXPECT_EQ(shownAcToast(), nullptr);
}

TEST_F(AcDialogsTest, OnlyTheLaterOfTwoToastsShowsAndAnErrorKeepsItsSixSeconds)
{
    showAcToast(page, QStringLiteral("Draft saved"));
    clock.advance(1000ms);
    showAcToast(page, QStringLiteral("Refused"), true);
    oz::test::runUntilIdle();
    // Counts the visible cards in the overlay, so a hidden card that is still in the widget tree
    // does not spoil the result.
    const QList<QWidget *> toasts = navigator.overlay()->findChildren<QWidget *>(QStringLiteral("toastCard"));
    EXPECT_EQ(std::count_if(toasts.begin(), toasts.end(), [](const QWidget *toast) { return toast->isVisible(); }), 1)
        << "the first went at once";
    // Now 3500 ms after the first toast and 2500 ms after the second: the first one's three-second
    // timer has run out without taking the error down.
    clock.advance(2500ms);
    EXPECT_EQ(toastText(), "Refused") << "past the success's three seconds";
    // 2500 + 3500 makes 6000 ms since the error appeared, its full time.
    clock.advance(3500ms);
    EXPECT_EQ(shownAcToast(), nullptr);
}

// One way of closing the question and the answer it has to give. The callback receives the open
// dialog and acts on it as a user would.
struct ConfirmClose {
    const char *name;
    std::function<void(ModalShell &)> close;
    bool expected;
};

TEST_F(AcDialogsTest, OnlyTheConfirmingButtonSaysYes)
{
    const ConfirmClose ways[] = {
        {"confirming_button", [](ModalShell &dialog) { QTest::mouseClick(dialog.findChild<RoleButton *>("confirmButton"), Qt::LeftButton); },
         true},
        {"cancel_button", [](ModalShell &dialog) { QTest::mouseClick(dialog.findChild<RoleButton *>("cancelButton"), Qt::LeftButton); },
         false},
        {"cross", [](ModalShell &dialog) { QTest::mouseClick(dialog.findChild<QWidget *>("dialogCloseButton"), Qt::LeftButton); }, false},
        {"escape", [](ModalShell &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, false},
        {"scrim",
         [this](ModalShell &) {
             // The barrier lies in the overlay and not inside the dialog, so this way ignores its
             // argument. The point near the barrier's corner keeps clear of the dialog.
             auto *scrim = navigator.overlay()->findChild<tk::ModalBarrier *>();
             QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(4, 4));
         },
         false},
    };
    for (const ConfirmClose &way : ways) {
        SCOPED_TRACE(way.name);
        tk::Future<bool> answer = confirmAc(page, {.title = QStringLiteral("Void invoice?"), .message = QStringLiteral("It stays in the books."),
                                                   .confirmLabel = QStringLiteral("Void")});
        // Looked up afresh in each round. findChild returns the first match, so the previous
        // dialog has to be gone by then, which the runUntilIdle() at the end of the round sees to.
        auto *dialog = navigator.overlay()->findChild<ModalShell *>();
        ASSERT_TRUE(dialog);
        way.close(*dialog);
        EXPECT_EQ(waitForFuture(answer, 2s), way.expected);
        oz::test::runUntilIdle();
        // The one remaining entry is the fixture's page; a close that popped twice would take it
        // as well.
        EXPECT_EQ(navigator.depth(), 1) << "closing the dialog pops nothing under it";
    }
}

TEST_F(AcDialogsTest, ADestructiveQuestionConfirmsInTheDangerKind)
{
    tk::Future<bool> answer = confirmAc(page, {.title = QStringLiteral("Erase the books?"), .message = QStringLiteral("This cannot be undone."),
                                               .confirmLabel = QStringLiteral("Erase"), .cancelLabel = QStringLiteral("Keep"),
                                               .destructive = true});
    auto *dialog = navigator.overlay()->findChild<ModalShell *>();
    ASSERT_TRUE(dialog);
    // The destructive flag changes the confirming button's role; the cancelling one stays
    // secondary and merely takes the label given.
    EXPECT_EQ(dialog->findChild<RoleButton *>("confirmButton")->role(), ButtonRole::destructive);
    auto *cancel = dialog->findChild<RoleButton *>("cancelButton");
    EXPECT_EQ(cancel->role(), ButtonRole::secondary);
    EXPECT_EQ(cancel->text(), "Keep");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(waitForFuture(answer, 2s));
}

TEST_F(AcDialogsTest, AThirdButtonStandsBetweenTheTwoAndAnswersOfItsOwn)
{
    // ask() answers with a ConfirmChoice, since a third button needs a third answer that the bool
    // of confirmAc() could not carry.
    tk::Future<ConfirmChoice> answer = ask(page, {.title = QStringLiteral("Leave the draft?"), .message = QStringLiteral("It has changes."),
                                                  .confirmLabel = QStringLiteral("Save"), .otherLabel = QStringLiteral("Discard")},
                                           acConfirmLook());
    auto *dialog = navigator.overlay()->findChild<ModalShell *>();
    ASSERT_TRUE(dialog);
    const auto *cancel = dialog->findChild<RoleButton *>("cancelButton");
    auto *other = dialog->findChild<RoleButton *>("otherButton");
    const auto *accept = dialog->findChild<RoleButton *>("confirmButton");
    ASSERT_TRUE(cancel && other && accept);
    EXPECT_EQ(other->role(), ButtonRole::secondary);
    // x() is relative to the parent widget, so these comparisons give the left-to-right order of
    // buttons in one row: cancel, other, confirm.
    EXPECT_LT(cancel->x(), other->x());
    EXPECT_LT(other->x(), accept->x());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(waitForFuture(answer, 2s), ConfirmChoice::other);
}

TEST_F(AcDialogsTest, ADialogWithoutActionsHasNoFooter)
{
    auto *withActions = acDialog({.title = "With", .body = new QWidget, .actions = {acButton("Close", ButtonRole::secondary)}});
    EXPECT_TRUE(withActions->footer());
    // This dialog was never shown, so nothing else has taken it over and the test deletes it
    // itself.
    delete withActions;
    auto *bare = acDialog({.title = "Bare", .body = new QWidget});
    EXPECT_EQ(bare->footer(), nullptr);
    delete bare;
}

TEST_F(AcDialogsTest, ABodyTallerThanTheDialogScrollsUnderAFixedHeader)
{
    auto *tall = new QWidget;
    // Forces the body to 1400 high, more than the window has in either of its sizes here, so it
    // must scroll.
    tall->setMinimumSize(300, 1400);
    auto *dialog = acDialog({.title = "Long", .subtitle = "Everything", .body = tall, .actions = {acButton("Done", ButtonRole::primary)}});
    tk::Future<std::any> shown = showAcDialog(page, dialog);
    // The window grows after the dialog opened, so the dialog is laid out again; the events are
    // processed before its sizes are read.
    navigator.resize(1280, 1000);
    QCoreApplication::processEvents();
    // The widget is wider than its 520 card by the shadow's room on both sides. Were it 600 wide,
    // that would be 40 a side, so 80 comes off the height before it is compared with the limit.
    const int shadow = (dialog->width() - 520) / 2;
    EXPECT_LE(dialog->height() - 2 * shadow, kAcDialogMaxHeight);
    EXPECT_GT(dialog->bodyScroll()->verticalScrollBar()->maximum(), 0);
    // Noted before scrolling by 400: if the header were part of the scrolled content, its position
    // would change with it.
    const int headerTop = dialog->header()->y();
    dialog->bodyScroll()->verticalScrollBar()->setValue(400);
    EXPECT_EQ(dialog->header()->y(), headerTop);
    EXPECT_TRUE(dialog->footer()->isVisible());
    // Popping closes the dialog and settles the future, which is waited for so that nothing is
    // still open when the fixture is torn down.
    navigator.pop();
    waitForFuture(shown, 2s);
}

// Where `inner` lies in `outer`'s coordinates.
QRect dialogPartRect(const QWidget *outer, const QWidget *inner)
{
    // Gives positions in one coordinate system however deeply the inner widget is nested. mapTo()
    // requires outer to be an ancestor of inner.
    return QRect(inner->mapTo(outer, QPoint(0, 0)), inner->size());
}

TEST_F(AcDialogsTest, TheFooterHoldsItsActionsAtItsRightAndALeadingOneAtItsLeft)
{
    struct Case {
        const char *name;
        bool leading;
    };
    for (const Case &each : {Case{"actions_only", false}, Case{"with_a_delete", true}}) {
        SCOPED_TRACE(each.name);
        auto *cancel = acButton("Cancel", ButtonRole::secondary);
        auto *save = acButton("Save", ButtonRole::primary);
        // Null stands for no leading action, so both cases go through the same acDialog call.
        auto *remove = each.leading ? acButton("Delete", ButtonRole::destructive) : nullptr;
        auto *dialog = acDialog({.title = "Receipt", .body = new QLabel("Amount"), .actions = {cancel, save},
                                 .leadingAction = remove, .width = 600});
        tk::Future<std::any> shown = showAcDialog(page, dialog);
        QCoreApplication::processEvents();
        QWidget *footer = dialog->footer();
        ASSERT_TRUE(footer);
        const QRect cancelAt = dialogPartRect(footer, cancel);
        const QRect saveAt = dialogPartRect(footer, save);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a footer
        // 600 wide with a right margin of 20, Save must end at pixel 579.
        EXPECT_EQ(saveAt.right(), footer->width() - 1 - footer->layout()->contentsMargins().right()) << "flush with the footer's right";
        // The same inclusive edge applies here: a Cancel ending at pixel 99 and a Save starting at
        // 108 leave pixels 100 to 107 between them, which is 8.
        EXPECT_EQ(saveAt.left() - cancelAt.right() - 1, 8) << "8 between neighbours, in the order given";
        EXPECT_GT(cancelAt.left(), footer->width() / 2) << "not centred: two short buttons stay in the right half";
        if (remove) {
            EXPECT_EQ(dialogPartRect(footer, remove).left(), footer->layout()->contentsMargins().left());
        }
        // Closes this round's dialog before the next one opens over the same page.
        navigator.pop();
        waitForFuture(shown, 2s);
    }
}

TEST_F(AcDialogsTest, ABodyThatGrowsGrowsTheDialogWithoutScrolling)
{
    // A warning shown after the dialog opened, as the generate-quote dialog's "no client" note.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->addWidget(new QLabel("Client"));
    auto *warning = new QWidget;
    warning->setFixedHeight(160);
    // A hidden widget takes no room in a layout, so the height noted at opening does not include
    // the warning.
    warning->hide();
    column->addWidget(warning);
    auto *dialog = acDialog({.title = "Generate quote", .body = body, .actions = {acButton("Generate", ButtonRole::primary)}});
    tk::Future<std::any> shown = showAcDialog(page, dialog);
    QCoreApplication::processEvents();
    const int opened = dialog->height();

    warning->show();
    // The growth comes through layout events, so it is waited for. It is at least 160 and not
    // exactly that, because the column's spacing above the warning comes in with it.
    EXPECT_TRUE(oz::test::waitUntil([&] { return dialog->height() >= opened + 160; }));
    EXPECT_EQ(dialog->bodyScroll()->verticalScrollBar()->maximum(), 0) << "the room was there: nothing scrolls";
    // The visible region is clipped by the ancestors, so a full 160 means that no part of the
    // warning is cut off.
    EXPECT_TRUE(warning->visibleRegion().boundingRect().height() == 160) << "the warning is shown whole";

    warning->hide();
    // Compared for equality this time: the spacing has to go again together with the warning.
    EXPECT_TRUE(oz::test::waitUntil([&] { return dialog->height() == opened; })) << "and shrinks back";
    navigator.pop();
    waitForFuture(shown, 2s);
}

TEST_F(AcDialogsTest, ABodyTallerThanTheWindowTakesItsHeightLessTheEdgesAndScrollsOnce)
{
    auto *tall = new QWidget;
    tall->setMinimumSize(300, 1400);
    auto *dialog = acDialog({.title = "Long", .body = tall, .actions = {acButton("Done", ButtonRole::primary)}});
    tk::Future<std::any> shown = showAcDialog(page, dialog);
    QCoreApplication::processEvents();
    // The card: the dialog less the shadow's room around it, 24 from the 720-high window's edges.
    const QRect card = dialog->geometry().marginsRemoved(dialog->layout()->contentsMargins());
    EXPECT_EQ(card.top(), 24);
    // QRect::bottom() is inclusive too, so the last row is 695. With the top at 24 the card is 672
    // high, which is 720 less 24 at both ends.
    EXPECT_EQ(card.bottom(), 720 - 24 - 1);
    EXPECT_GT(dialog->bodyScroll()->verticalScrollBar()->maximum(), 0);
    int scrolling = 0;
    // Looks through the whole overlay and counts the areas with something to scroll, so a second
    // scrolling area nested in the body or wrapped around the dialog would be noticed.
    for (const QScrollArea *scroll : navigator.overlay()->findChildren<QScrollArea *>())
        scrolling += scroll->verticalScrollBar()->maximum() > 0 ? 1 : 0;
    EXPECT_EQ(scrolling, 1) << "one scroll, the body's; none nested in it or around it";
    navigator.pop();
    waitForFuture(shown, 2s);
}

TEST_F(AcDialogsTest, APageFadesInOnADesktopAndStandsOnThePageColourOnAPhone)
{
    struct Case {
        int width;
        bool onPageGround;
        std::chrono::milliseconds enter;
    };
    // The widths 701 and 700 pin the border: 700 still counts as a phone, and one pixel more is a
    // desktop.
    for (const Case &each : {Case{1280, false, kAcPageEnter}, Case{701, false, kAcPageEnter}, Case{700, true, 0ms}}) {
        SCOPED_TRACE(each.width);
        // Resized before the push, because the page's ground and transition depend on the width at
        // that moment.
        navigator.resize(each.width, 720);
        QCoreApplication::processEvents();
        auto *pushed = new QLabel(QStringLiteral("pushed"));
        tk::Future<std::any> shown = pushAcPage(page, pushed);
        // On a phone the pushed widget sits inside a parent named acPhonePage; on a desktop its
        // parent is something else.
        EXPECT_EQ(pushed->parentWidget()->objectName() == QStringLiteral("acPhonePage"), each.onPageGround);
        // Searches the navigator's direct children alone, so a widget of that name deeper in a
        // page is not mistaken for the fade. An entry time of 0 ms must produce no fade at all.
        const auto *fade = navigator.findChild<QWidget *>(QStringLiteral("navigatorFade"), Qt::FindDirectChildrenOnly);
        EXPECT_EQ(fade != nullptr, each.enter > 0ms);
        navigator.popUntilFirst();
        waitForFuture(shown, 2s);
        // The fade out ends before the next push is looked at.
        EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
        // Deferred deletions are forced through here. A fade still waiting to be deleted would be
        // found in the next round, which for the phone width expects none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The exit time is read from the route without pushing it, on a label that is in no navigator.
    QLabel loose;
    EXPECT_EQ(acPageRoute(&loose).transition.exit, kAcPageExit);
}

} // namespace
} // namespace oz::accounting
