/*
 * Drives a real navigator widget and checks, step by step, which route names are stacked, which
 * page is current and what the future returned by a push ends up holding. The fixture starts with
 * "/home" as the single route, so depth 1 is the ground state and every expected list in its tests
 * builds on that. A result travels as std::any from pop or pushReplacement into the future of the
 * route that went; resultOf runs the event loop to fetch it and textOf checks its type. Dialogs
 * and sheets count in the same stack, but sit in the overlay above the current page. The later
 * tests cover awaiting pages, fades, back gestures and keyboard focus.
 */
#include "toolkit/async/guarded.h"
#include "toolkit/async/launch.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/overlay.h"
#include "toolkit/navigation/typed_routes.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// The argument type "/task" expects. std::any matches exact types, so a bare int is not accepted
// in its place, as the wrong_argument_type row shows.
struct TaskArgs {
    int taskId;
};

// The route table of these tests: "/task" needs TaskArgs, every other known name none.
QWidget *buildPage(const QString &name, const std::any &arguments)
{
    // The pointer form of any_cast yields null instead of throwing when the any is empty or holds
    // another type, so both mistakes end in a null page rather than an exception.
    if (name == QStringLiteral("/task")) {
        const auto *task = std::any_cast<TaskArgs>(&arguments);
        return task ? new QLabel(QStringLiteral("task %1").arg(task->taskId)) : nullptr;
    }
    if (name == QStringLiteral("/") || name == QStringLiteral("/home") || name == QStringLiteral("/login") ||
        name == QStringLiteral("/list"))
        return new QLabel(name);
    // A null page is how the table reports an unknown name; the navigator must then push nothing,
    // which NavigatorMissingRoute checks.
    return nullptr;
}

// Gives a null string when the current page is not a QLabel, as with a plain QWidget form, so it
// is useful just for pages built from labels.
QString shownText(const tk::Navigator &navigator)
{
    const auto *label = qobject_cast<const QLabel *>(navigator.currentPage());
    return label ? label->text() : QString();
}

// Waits for a push's result on the event loop.
std::any resultOf(const tk::Future<std::any> &future)
{
    return oz::test::waitForFuture(future, std::chrono::seconds(1));
}

// A QString inside the any is the sole match: an empty any, an int or a bool gives nullopt.
// Comparing the return value with a text therefore checks type and content in one go.
std::optional<QString> textOf(const std::any &value)
{
    const auto *text = std::any_cast<QString>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

class NavigatorTest : public testing::Test
{
protected:
    // The navigator receives the key while it is being constructed, so the key must already exist
    // at this point.
    NavigatorTest() : navigator(key, &buildPage)
    {
        // The size fixes the area in which later tests aim clicks such as (5, 5), and the window
        // must be shown because isVisible() is false for children of a hidden window.
        navigator.resize(800, 600);
        navigator.show();
        navigator.pushNamed(QStringLiteral("/home"));
    }

    // Declared before the navigator on purpose: members are built in this order and destroyed in
    // reverse, so the key outlives the navigator that was given it. Swapping the two would hand an
    // unbuilt key to the constructor.
    tk::NavigatorKey key;
    tk::Navigator navigator;
};

// Follows one push to its end: the future is taken first, pop supplies the value, and the future
// then yields that same value. Once "/home" is alone again, canPop and pop both answer false.
TEST_F(NavigatorTest, PushCompletesWithThePoppedPagesResult)
{
    tk::Future<std::any> pushed = navigator.pushNamed(QStringLiteral("/task"), TaskArgs{7});
    EXPECT_EQ(shownText(navigator), QStringLiteral("task 7"));
    EXPECT_TRUE(navigator.canPop());
    EXPECT_TRUE(navigator.pop(QStringLiteral("saved")));
    EXPECT_EQ(textOf(resultOf(pushed)), QStringLiteral("saved"));
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home"));
    EXPECT_FALSE(navigator.canPop());
    EXPECT_FALSE(navigator.pop()) << "the last page stays";
}

// One row pairs the value given to pop with what a caller awaiting a QString must receive.
struct TypedResultCase {
    const char *name;
    std::any poppedWith;
    // Empty both for no result and for a result of another type; a typed caller cannot tell these
    // two apart.
    std::optional<QString> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing row would be printed as raw bytes.
void PrintTo(const TypedResultCase &row, std::ostream *out)
{
    *out << row.name;
}

class NavigatorTypedResult : public NavigatorTest, public testing::WithParamInterface<TypedResultCase> {};

// Runs the same row through a page and then through a dialog. The first pop brings the stack back
// to "/home", so the second one hits the dialog and not a leftover page.
TEST_P(NavigatorTypedResult, APushAndADialogGiveTheResultAsTheAwaitedType)
{
    tk::Future<std::optional<QString>> pushed = tk::pushNamed<QString>(navigator, QStringLiteral("/list"));
    navigator.pop(GetParam().poppedWith);
    EXPECT_EQ(oz::test::waitForFuture(pushed), GetParam().expected);

    tk::Future<std::optional<QString>> dialog = tk::showDialog<QString>(navigator, new QLabel(QStringLiteral("ask")));
    navigator.pop(GetParam().poppedWith);
    EXPECT_EQ(oz::test::waitForFuture(dialog), GetParam().expected);
}

// QStringLiteral("saved") is stored in the any as a QString and comes back as it is. The 7 is
// stored as an int, fails the cast to QString and ends as nullopt, just like the empty any.
INSTANTIATE_TEST_SUITE_P(
    Navigator, NavigatorTypedResult,
    testing::Values(TypedResultCase{"result_of_the_type", QStringLiteral("saved"), QStringLiteral("saved")},
                    TypedResultCase{"no_result", std::any(), std::nullopt},
                    TypedResultCase{"result_of_another_type", std::any(7), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Navigator, ATypedPushOfADestroyedNavigatorEndsWithoutResult)
{
    // Made on the heap so that the test can end its life at a chosen moment, while the future of
    // the typed push is still held and unfinished.
    auto *navigator = new tk::Navigator(tk::NavigatorKey(), &buildPage);
    navigator->pushNamed(QStringLiteral("/home"));
    tk::Future<std::optional<QString>> pushed = tk::pushNamed<QString>(*navigator, QStringLiteral("/list"));
    delete navigator;
    // The wait begins after the navigator is gone, so its destruction alone must be enough to end
    // the typed future with nullopt.
    EXPECT_EQ(oz::test::waitForFuture(pushed), std::nullopt);
}

// A row describes a push for which buildPage returns null.
struct MissingRouteCase {
    const char *name;
    QString route;
    std::any arguments;
};

class NavigatorMissingRoute : public NavigatorTest, public testing::WithParamInterface<MissingRouteCase> {};

// Checks that a failed push leaves no trace in the stack. For "/task" with an int, the cast to
// TaskArgs gives null, no label is made, the depth stays 1 and "/home" remains the current page.
TEST_P(NavigatorMissingRoute, BuildsNoPageAndCompletesWithoutResult)
{
    tk::Future<std::any> pushed = navigator.pushNamed(GetParam().route, GetParam().arguments);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home"));
    // Asked before resultOf runs the event loop, so this proves that the push is already complete
    // when pushNamed returns.
    EXPECT_TRUE(pushed.isDone());
    EXPECT_FALSE(resultOf(pushed).has_value());
}

// The empty braces make an any without a value. For "/nowhere" it does not matter, while for
// "/task" it is the very thing that makes the push fail.
INSTANTIATE_TEST_SUITE_P(Navigator, NavigatorMissingRoute,
                         testing::Values(MissingRouteCase{"unknown_name", QStringLiteral("/nowhere"), {}},
                                         MissingRouteCase{"missing_arguments", QStringLiteral("/task"), {}},
                                         MissingRouteCase{"wrong_argument_type", QStringLiteral("/task"), std::any(7)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NavigatorTest, PushNamedAndRemoveUntilDropsRoutesAboveTheKeptOne)
{
    tk::Future<std::any> list = navigator.pushNamed(QStringLiteral("/list"));
    tk::Future<std::any> task = navigator.pushNamed(QStringLiteral("/task"), TaskArgs{1});
    // The predicate names the route to keep. From "/home", "/list", "/task" the upper two go,
    // "/home" matches and stays, and "/login" lands on it. Both dropped pushes end without a
    // result, since none was given.
    navigator.pushNamedAndRemoveUntil(QStringLiteral("/login"), [](const QString &name) { return name == QStringLiteral("/home"); });
    EXPECT_EQ(navigator.routeNames(), (QStringList{QStringLiteral("/home"), QStringLiteral("/login")}));
    EXPECT_FALSE(resultOf(list).has_value());
    EXPECT_FALSE(resultOf(task).has_value());

    // A predicate that never matches empties the stack, including the first page that pop refuses
    // to remove, and leaves "/" as the new first route.
    navigator.pushNamedAndRemoveUntil(QStringLiteral("/"), [](const QString &) { return false; });
    EXPECT_EQ(navigator.routeNames(), QStringList{QStringLiteral("/")});
    EXPECT_EQ(shownText(navigator), QStringLiteral("/"));
}

TEST_F(NavigatorTest, PushReplacementCompletesTheReplacedRouteWithTheGivenResult)
{
    tk::Future<std::any> list = navigator.pushNamed(QStringLiteral("/list"));
    // The page is handed over ready-made, so buildPage is not involved and the name serves just as
    // the label in the stack. The depth stays 2: "/task" takes the place of "/list", whose future
    // receives "replaced".
    navigator.pushReplacement({.page = new QLabel(QStringLiteral("task 3")), .name = QStringLiteral("/task")},
                              QStringLiteral("replaced"));
    EXPECT_EQ(navigator.routeNames(), (QStringList{QStringLiteral("/home"), QStringLiteral("/task")}));
    EXPECT_EQ(shownText(navigator), QStringLiteral("task 3"));
    EXPECT_EQ(textOf(resultOf(list)), QStringLiteral("replaced"));
}

// Shows that a dialog is a route of its own in the stack, although currentPage keeps returning the
// page beneath it.
TEST_F(NavigatorTest, PopClosesTheTopDialogFirstWithItsResult)
{
    tk::Future<std::any> dialog = navigator.showDialog(new QLabel(QStringLiteral("Delete?")), {.name = QStringLiteral("confirm")});
    EXPECT_EQ(navigator.routeNames(), (QStringList{QStringLiteral("/home"), QStringLiteral("confirm")}));
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home")) << "the page stays visible under the dialog";
    navigator.pop(true);
    const std::any answer = resultOf(dialog);
    // Asserted through the pointer form first, because the value form on the next line would throw
    // if the answer were missing or not a bool.
    ASSERT_NE(std::any_cast<bool>(&answer), nullptr);
    EXPECT_TRUE(std::any_cast<bool>(answer));
    EXPECT_EQ(navigator.depth(), 1);
    QCoreApplication::processEvents();
    // Looks at direct children so that widgets nested inside an entry are not counted. Entries
    // that are hidden but not yet destroyed are accepted, and an empty list passes as well.
    const QList<QWidget *> entries = navigator.overlay()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const QWidget *entry) { return entry->isVisible(); }))
        << "the dialog and its barrier left the overlay";
}

// The two flags combine into four rows, so that dialogs and bottom sheets are held to the same
// barrier rules.
struct BarrierCase {
    const char *name;
    bool dismissible;
    bool sheet;
};

class NavigatorBarrier : public NavigatorTest, public testing::WithParamInterface<BarrierCase> {};

TEST_P(NavigatorBarrier, ClickOnTheBarrierDismissesOnlyWhenAllowed)
{
    auto *content = new QLabel(QStringLiteral("Pick a printer"));
    const tk::PopupOptions options{.name = QStringLiteral("popup"), .barrier = {.color = QColor(0, 0, 0, 100), .dismissible = GetParam().dismissible}};
    tk::Future<std::any> popup = GetParam().sheet ? navigator.showBottomSheet(content, options) : navigator.showDialog(content, options);
    // The search takes the first barrier in the overlay, which is unambiguous here because one
    // popup is open.
    auto *barrier = navigator.overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_NE(barrier, nullptr);
    // The corner at (5, 5) is clear of both a dialog and a bottom sheet, so the same point serves
    // all four rows.
    EXPECT_EQ(navigator.childAt(QPoint(5, 5)), barrier) << "the barrier takes clicks aimed at the page";
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(popup.isDone(), GetParam().dismissible);
    // Depth 1 means that just "/home" is left; depth 2 means that the popup is still stacked on
    // it.
    EXPECT_EQ(navigator.depth(), GetParam().dismissible ? 1 : 2);
    // A modal popup is still open here and its future unfinished, so waiting for a result makes
    // sense for the dismissible rows alone.
    if (GetParam().dismissible) {
        EXPECT_FALSE(resultOf(popup).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Navigator, NavigatorBarrier,
                         testing::Values(BarrierCase{"dismissible_dialog", true, false}, BarrierCase{"modal_dialog", false, false},
                                         BarrierCase{"dismissible_sheet", true, true}, BarrierCase{"modal_sheet", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The first click meets a refusal and changes nothing; the second, after the flag flips, closes
// the popup. The permission must therefore be asked anew at the click and not remembered from when
// the dialog opened.
TEST_F(NavigatorTest, ABarrierWhosePopupSaysNotNowKeepsItOpenUntilItMay)
{
    bool mayDismiss = false;
    // The callback holds the flag by reference so that the test can change its answer later. The
    // flag must stay alive as long as the popup may ask, and the popup is closed before this test
    // returns.
    tk::Future<std::any> popup = navigator.showDialog(new QLabel(QStringLiteral("Starting…")),
                                                      {.name = QStringLiteral("busy"), .barrier = {.mayDismiss = [&mayDismiss] { return mayDismiss; }}});
    auto *barrier = navigator.overlay()->findChild<tk::ModalBarrier *>();
    ASSERT_NE(barrier, nullptr);
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup.isDone());
    mayDismiss = true;
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup.isDone());
    EXPECT_EQ(navigator.depth(), 1);
}

// A copy equals its source, while a separately made key differs from it and points to no
// navigator.
TEST_F(NavigatorTest, KeyReachesTheCurrentNavigatorAndIsReplaceable)
{
    EXPECT_EQ(key.navigator(), &navigator);
    EXPECT_EQ(key.overlay(), navigator.overlay());
    const tk::NavigatorKey copy = key;
    EXPECT_TRUE(copy == key);
    tk::NavigatorKey next;
    EXPECT_FALSE(next == key);
    EXPECT_EQ(next.navigator(), nullptr);
    {
        // Building a navigator on the key fills it, and the end of this scope destroys the
        // navigator, after which the key must read null again instead of keeping a stale pointer.
        tk::Navigator other(next, &buildPage);
        EXPECT_EQ(next.navigator(), &other);
    }
    EXPECT_EQ(next.navigator(), nullptr);
    EXPECT_EQ(tk::Navigator::of(navigator.currentPage()), &navigator);
}

TEST(Navigator, DestroyedNavigatorEndsPendingPushesWithoutResult)
{
    // Lives outside the inner scope so that it can still be read after the navigator and its key
    // are destroyed.
    std::optional<tk::Future<std::any>> pending;
    {
        tk::NavigatorKey key;
        tk::Navigator navigator(key, &buildPage);
        navigator.pushNamed(QStringLiteral("/home"));
        pending = navigator.pushNamed(QStringLiteral("/list"));
    }
    EXPECT_FALSE(resultOf(*pending).has_value());
}

// A page that awaits a dialog's answer and may be closed meanwhile.
class AskingPage final : public QLabel
{
public:
    AskingPage() : QLabel(QStringLiteral("asking")) {}

    // The flag is written through a pointer, so the caller's variable has to outlive the
    // coroutine's run. It tells the tests whether the code after the await was reached.
    QCoro::Task<> ask(tk::Navigator *navigator, bool *answered)
    {
        // The guard ties the wait to this page. If the page dies first, the rest must not run,
        // because setText would then work on a destroyed widget.
        const std::any answer = co_await tk::guarded(this, navigator->showDialog(new QLabel(QStringLiteral("Sure?"))));
        *answered = true;
        // An answer that is empty or not a QString clears the text.
        setText(textOf(answer).value_or(QString()));
    }
};

TEST_F(NavigatorTest, PageDestroyedWhileAwaitingADialogIsNotResumed)
{
    auto *page = new AskingPage;
    tk::Future<std::any> pushed = navigator.push(page, QStringLiteral("/asking"));
    bool answered = false;
    tk::launch(page, page->ask(&navigator, &answered));
    // The coroutine has already run up to its await when launch returns, so the dialog is open:
    // "/home", "/asking" and the dialog make 3.
    EXPECT_EQ(navigator.depth(), 3);
    // Removes a route from the middle of the stack, beneath an open dialog. The navigator has to
    // notice a page deleted from outside and drop its entry.
    delete page;
    EXPECT_EQ(navigator.depth(), 2) << "the destroyed page's route is gone, the dialog stays";
    EXPECT_TRUE(navigator.pop(QStringLiteral("yes")));
    // The dialog's answer is delivered on a later turn: every queued call has run by idle.
    EXPECT_TRUE(oz::test::runUntilIdle());
    EXPECT_FALSE(answered);
    // The push of the deleted page still has to end, without a result, so that whoever awaits it
    // is not left waiting.
    EXPECT_FALSE(resultOf(pushed).has_value());
    EXPECT_EQ(navigator.routeNames(), QStringList{QStringLiteral("/home")});
}

TEST_F(NavigatorTest, PageAwaitingADialogGetsItsAnswer)
{
    auto *page = new AskingPage;
    navigator.push(page, QStringLiteral("/asking"));
    bool answered = false;
    tk::launch(page, page->ask(&navigator, &answered));
    // The dialog is on top, so it takes this pop and the page below survives to read the answer.
    // The counterpart above deletes the page before this step.
    navigator.pop(QStringLiteral("yes"));
    EXPECT_TRUE(oz::test::waitUntil([&answered] { return answered; }, 1000));
    EXPECT_EQ(page->text(), QStringLiteral("yes"));
}

// The fade a route asked for, if one runs now: its duration.
std::optional<int> fadeDuration(const tk::Navigator &navigator)
{
    // Depends on the cover being a direct child of the navigator under this object name, with its
    // animation somewhere beneath it. If either is not found, the result is nullopt, which the
    // tests read as no fade.
    const auto *cover = navigator.findChild<QWidget *>(QStringLiteral("navigatorFade"), Qt::FindDirectChildrenOnly);
    const auto *animation = cover ? cover->findChild<QVariantAnimation *>() : nullptr;
    return animation ? std::optional(animation->duration()) : std::nullopt;
}

// Enter and exit get different lengths, so the duration found tells which half of the transition
// was used: 140 for a push, 110 for a pop.
tk::PageRoute fadingPage(const QString &text)
{
    return {.page = new QLabel(text), .name = text, .transition = {.enter = std::chrono::milliseconds(140), .exit = std::chrono::milliseconds(110)}};
}

TEST_F(NavigatorTest, APageFadesInAsItsTransitionSaysAndOutTheSameWay)
{
    navigator.push(fadingPage(QStringLiteral("editor")));
    EXPECT_EQ(shownText(navigator), QStringLiteral("editor")) << "the page is on top at once";
    EXPECT_EQ(fadeDuration(navigator), 140);
    EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
    // Objects given to deleteLater may outlast an ordinary pass of the event loop. Sending the
    // deferred deletes explicitly makes sure the finished cover is gone before it is searched for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fadeDuration(navigator), std::nullopt) << "the picture goes when the fade ends";
    navigator.pop();
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home"));
    EXPECT_EQ(fadeDuration(navigator), 110);
    // Pushed while the cover of the exit fade still exists, as the check just before showed, so
    // the wait that follows also lets that fade finish.
    navigator.pushNamed(QStringLiteral("/list"));
    EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fadeDuration(navigator), std::nullopt) << "a plain push shows at once";
}

// Uses pages with transitions on both sides. "editor" ends with "saved" at the replacement, while
// "document" has a future of its own that the later plain pop ends empty.
TEST_F(NavigatorTest, PushReplacementOfAPageEndsTheReplacedOneWithTheResult)
{
    tk::Future<std::any> replaced = navigator.push(fadingPage(QStringLiteral("editor")));
    tk::Future<std::any> page = navigator.pushReplacement(fadingPage(QStringLiteral("document")), QStringLiteral("saved"));
    EXPECT_EQ(textOf(resultOf(replaced)), QStringLiteral("saved"));
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/home", "document"}));
    EXPECT_EQ(shownText(navigator), QStringLiteral("document"));
    navigator.pop();
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home"));
    EXPECT_FALSE(resultOf(page).has_value());
}

// Goes from three routes to one in a single call, and the dropped pushes end without a result.
TEST_F(NavigatorTest, PopUntilFirstLeavesOnlyTheFirstPage)
{
    tk::Future<std::any> second = navigator.pushNamed(QStringLiteral("/list"));
    navigator.pushNamed(QStringLiteral("/task"), TaskArgs{3});
    navigator.popUntilFirst();
    EXPECT_EQ(navigator.routeNames(), QStringList{"/home"});
    EXPECT_EQ(shownText(navigator), QStringLiteral("/home"));
    EXPECT_FALSE(resultOf(second).has_value());
    // With one page left the call must do nothing, so repeating it is harmless.
    navigator.popUntilFirst();
    EXPECT_EQ(navigator.depth(), 1);
}

// popIfTop names the widget it means to close. That lets a caller close its own popup without
// taking away whatever else may be on top.
TEST_F(NavigatorTest, PopIfTopClosesOnlyTheRouteOnTop)
{
    auto *dialog = new QLabel(QStringLiteral("dialog"));
    tk::Future<std::any> shown = navigator.showDialog(dialog);
    EXPECT_FALSE(navigator.popIfTop(navigator.currentPage())) << "the page is under the dialog";
    EXPECT_TRUE(navigator.popIfTop(dialog, QStringLiteral("done")));
    EXPECT_EQ(textOf(resultOf(shown)), QStringLiteral("done"));
    EXPECT_FALSE(navigator.popIfTop(dialog)) << "closed twice, nothing more goes";
    EXPECT_EQ(navigator.depth(), 1);
}

} // namespace

namespace {

// The gesture is stored as a function because the rows differ in key and modifier alike; it is
// given the widget that should receive the key.
struct BackGesture {
    const char *name;
    std::function<void(QWidget *)> perform;
};

// The same button is tried on a pushed page, on the first page and on a dialog. Only in the first
// case does the stack shrink.
TEST_F(NavigatorTest, TheMouseBackButtonPopsAPushedPageButNeverTheFirstNorAPopup)
{
    const auto backButton = [](QWidget *widget) { QTest::mouseClick(widget, Qt::BackButton); };
    (void)navigator.pushNamed(QStringLiteral("/list"));
    backButton(navigator.currentPage());
    EXPECT_EQ(navigator.routeNames(), QStringList{"/home"});

    backButton(navigator.currentPage());
    EXPECT_EQ(navigator.routeNames(), QStringList{"/home"}) << "the first page stays";

    (void)navigator.pushNamed(QStringLiteral("/list"));
    auto *dialog = new QLabel(QStringLiteral("dialog"));
    (void)navigator.showDialog(dialog, {.name = QStringLiteral("dialog")});
    backButton(dialog);
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/home", "/list", "dialog"})) << "a popup closes by its own keys";
}

// A key pressed by mistake, or meant for the topmost popup, never throws a page away: a page
// that leaves by a key handles it itself.
class NavigatorKeys : public NavigatorTest, public testing::WithParamInterface<BackGesture> {};

TEST_P(NavigatorKeys, NoKeyPopsAPage)
{
    (void)navigator.pushNamed(QStringLiteral("/list"));
    // Sends the key where a real one would go. The fallback is needed because focusWidget() is
    // null when no widget of the application has the focus, for instance when its window is not
    // active.
    GetParam().perform(QApplication::focusWidget() ? QApplication::focusWidget() : navigator.currentPage());
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/home", "/list"}));
}

// Escape, Alt+Left and the back key are ones that isBackKey accepts, and still the navigator does
// not act on them by itself.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigatorKeys,
    testing::Values(BackGesture{"escape", [](QWidget *page) { QTest::keyClick(page, Qt::Key_Escape); }},
                    BackGesture{"alt_left", [](QWidget *page) { QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier); }},
                    BackGesture{"backspace", [](QWidget *page) { QTest::keyClick(page, Qt::Key_Backspace); }},
                    BackGesture{"back_key", [](QWidget *page) { QTest::keyClick(page, Qt::Key_Back); }}),
    [](const auto &info) { return std::string(info.param.name); });

// isBackKey merely classifies an event, so that a page can decide for itself. Left counts just
// with Alt held, while Backspace does not count even with Alt.
TEST(NavigatorBackKey, NamesThePlatformsRequestsToGoBackButNeverBackspace)
{
    struct Row {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool back;
    };
    const Row rows[] = {
        {"escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"alt_left", Qt::Key_Left, Qt::AltModifier, true},
        {"back_key", Qt::Key_Back, Qt::NoModifier, true},
        {"plain_left", Qt::Key_Left, Qt::NoModifier, false},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, false},
        {"alt_backspace", Qt::Key_Backspace, Qt::AltModifier, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
        EXPECT_EQ(tk::Navigator::isBackKey(event), row.back);
    }
}

// The cursor of a new line edit stands behind its text, so one Backspace turns "ab" into "a". The
// edit and the untouched stack together show who consumed the key.
TEST_F(NavigatorTest, AFieldThatTakesTheKeyKeepsItsPage)
{
    auto *form = new QWidget;
    auto *field = new QLineEdit(QStringLiteral("ab"), form);
    (void)navigator.push(form, QStringLiteral("/form"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(navigator.routeNames(), (QStringList{"/home", "/form"})) << "the field used the key";
}

TEST_F(NavigatorTest, APushedPageTakesTheKeysFromThePageBelow)
{
    auto *below = new QLineEdit;
    (void)navigator.push(below, QStringLiteral("/field"));
    below->setFocus();
    (void)navigator.pushNamed(QStringLiteral("/list"));
    // Asks the window for its focus widget rather than the application, since the window remembers
    // one even while it is not the active window.
    EXPECT_EQ(navigator.window()->focusWidget(), navigator.currentPage());
}

} // namespace
