/*
 * Follows a toast from being shown to leaving the overlay, on a clock the tests move by hand, so
 * timings are checked to the millisecond. AppToast hands toasts to one manager, which shows a
 * single toast at a time. When its time is up or it is dismissed, the card counts as gone at once,
 * while its entry stays in the overlay for another 220 ms. Pointer input is mostly sent straight
 * to the card, and one test moves the real pointer instead.
 */
#include "components/toast/app_toast.h"
#include "toast_fixture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

using namespace std::chrono_literals;

namespace oz::test {
namespace {

// Sends the event directly to the card, so the real pointer stays where it is and plays no part.
void hover(QWidget *card, bool entering)
{
    if (entering) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), card->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(card, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card, &leave);
    }
}

void mouse(QWidget *card, QEvent::Type type, QPoint at)
{
    // Follows Qt's convention: a move names no button but reports the left one as held, and a
    // release names the left one but no longer reports it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), card->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &event);
}

// An empty duration leaves the choice to the tone, and `expected` is the time the toast must then
// stay.
struct TimingCase {
    const char *name;
    ToastTone tone;
    std::optional<std::chrono::milliseconds> duration;
    std::chrono::milliseconds expected;
};

class ToastTiming : public ToastFixture, public testing::WithParamInterface<TimingCase>
{};

TEST_P(ToastTiming, StaysForItsDurationThenLeavesAndItsEntryGoes)
{
    const TimingCase &c = GetParam();
    AppToast::show(QStringLiteral("Saved"), c.tone, {.duration = c.duration});
    ASSERT_TRUE(card());
    EXPECT_TRUE(navigator.overlay()->contains(host()));

    // Checks both sides of each limit. A plain success toast still shows at 2999 ms and is gone at
    // 3000; its entry is still there at 3219 and has left at 3220.
    advance(c.expected - 1ms);
    EXPECT_TRUE(isShowing());
    advance(1ms);
    EXPECT_FALSE(isShowing());
    ASSERT_TRUE(host()) << "the entry stays while the card leaves";

    ToastHost *leaving = host();
    advance(219ms);
    EXPECT_TRUE(navigator.overlay()->contains(leaving));
    advance(1ms);
    EXPECT_FALSE(navigator.overlay()->contains(leaving));
    EXPECT_FALSE(manager().entry());
}

// By default an error stays six seconds and the other tones three. A given duration wins in both
// directions: 1500 ms shortens the error, and 10 s lengthens the success.
INSTANTIATE_TEST_SUITE_P(
    Tones, ToastTiming,
    testing::Values(TimingCase{"success", ToastTone::success, std::nullopt, 3s},
                    TimingCase{"error", ToastTone::error, std::nullopt, 6s},
                    TimingCase{"warning", ToastTone::warning, std::nullopt, 3s},
                    TimingCase{"info", ToastTone::info, std::nullopt, 3s},
                    TimingCase{"successExplicit", ToastTone::success, 10s, 10s},
                    TimingCase{"errorExplicit", ToastTone::error, 1500ms, 1500ms},
                    TimingCase{"warningExplicit", ToastTone::warning, 8s, 8s},
                    TimingCase{"infoExplicit", ToastTone::info, 500ms, 500ms}),
    [](const testing::TestParamInfo<TimingCase> &info) { return std::string(info.param.name); });

TEST_F(ToastFixture, EachFactoryUsesItsTonesColourAndIcon)
{
    const struct {
        // A call through a function pointer has no default arguments, so the loop always passes
        // the subtitle.
        void (*show)(const QString &, const ToastSubtitle &);
        ToastTone tone;
    } cases[] = {{&AppToast::success, ToastTone::success},
                 {&AppToast::error, ToastTone::error},
                 {&AppToast::warning, ToastTone::warning},
                 {&AppToast::info, ToastTone::info}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tone));
        c.show(QStringLiteral("Done"), {.subtitle = QStringLiteral("detail")});
        ASSERT_TRUE(manager().current());
        EXPECT_EQ(manager().current()->color, toastColor(c.tone));
        EXPECT_EQ(manager().current()->icon, defaultToastIcon(c.tone));
        EXPECT_EQ(manager().current()->subtitle, "detail");
    }
    AppToast::show(QStringLiteral("Custom"), ToastTone::error, {.icon = ToastIcon::infoCircle});
    EXPECT_EQ(manager().current()->icon, ToastIcon::infoCircle);
    EXPECT_EQ(manager().current()->color, toastColor(ToastTone::error)) << "the colour is always the tone's";
}

TEST_F(ToastFixture, ANewToastReplacesTheShownOneAtOnceAndRestartsTheTiming)
{
    AppToast::success(QStringLiteral("First"));
    ToastHost *first = host();
    // Two of the first toast's three seconds are used up, so a timer carried over would end the
    // second toast after one more.
    advance(2s);

    AppToast::error(QStringLiteral("Second"));
    EXPECT_FALSE(navigator.overlay()->contains(first)) << "the old toast vanishes at once";
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->findChild<QLabel *>(QStringLiteral("toastMessage"))->text(), "Second");
    // A replaced entry may linger hidden among the overlay's children, so only the visible ones
    // are counted.
    const QList<QWidget *> stacked = navigator.overlay()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(std::ranges::count_if(stacked, [](const QWidget *entry) { return entry->isVisible(); }), 1);

    advance(5999ms);
    EXPECT_TRUE(isShowing()) << "the second toast's own six seconds, not what was left of the first";
    advance(1ms);
    EXPECT_FALSE(isShowing());
}

TEST_F(ToastFixture, ANoticeOfElsewhereWaitsForTheShownToastAndOnlyTheLatestWaits)
{
    AppToast::success(QStringLiteral("Role updated to Admin."));
    AppToast::show(QStringLiteral("Earlier notice"), ToastTone::info, {.afterShown = true});
    // Takes the single waiting place from the notice before it.
    AppToast::show(QStringLiteral("Member role changed"), ToastTone::warning, {.afterShown = true});
    EXPECT_EQ(manager().current()->message, "Role updated to Admin.") << "the user's own confirmation stays";

    // Ends the first toast's three seconds. The waiting notice must be up by then, without waiting
    // for the 220 ms exit, and gets three full seconds of its own.
    advance(3s);
    ASSERT_TRUE(manager().current());
    EXPECT_EQ(manager().current()->message, "Member role changed");
    advance(3s);
    EXPECT_FALSE(isShowing()) << "the earlier notice was dropped, not queued behind";

    AppToast::show(QStringLiteral("Alone"), ToastTone::info, {.afterShown = true});
    ASSERT_TRUE(manager().current()) << "with nothing on show a notice shows at once";
    EXPECT_EQ(manager().current()->message, "Alone");
}

TEST_F(ToastFixture, EqualToastsAreStillDistinct)
{
    AppToast::info(QStringLiteral("Same"));
    // Each toast gets a new id, so a repeat with the same text and tone still counts as a new one.
    const quint64 first = manager().current()->id;
    AppToast::info(QStringLiteral("Same"));
    EXPECT_NE(manager().current()->id, first);
}

TEST_F(ToastFixture, AToastShownRightAfterADismissalKeepsItsEntry)
{
    AppToast::success(QStringLiteral("First"));
    manager().dismiss();
    advance(100ms);
    AppToast::success(QStringLiteral("Second"));
    ToastHost *second = host();
    // The first host's idle check falls due now; it must leave the newer toast alone.
    clock.advance(150ms);
    EXPECT_TRUE(isShowing());
    EXPECT_EQ(manager().entry(), second);
    EXPECT_TRUE(navigator.overlay()->contains(second));
}

// `hoverAt` is how long the toast has been up when the pointer arrives.
struct HoverCase {
    const char *name;
    ToastTone tone;
    std::chrono::milliseconds hoverAt;
};

class ToastHover : public ToastFixture, public testing::WithParamInterface<HoverCase>
{};

TEST_P(ToastHover, RestingThePointerHoldsTheToastAndLeavingGivesItTwoSeconds)
{
    AppToast::show(QStringLiteral("Saved"), GetParam().tone);
    advance(GetParam().hoverAt);
    hover(card(), true);
    // Far longer than either tone lasts, so only the hold can explain a toast that is still there.
    advance(1min);
    EXPECT_TRUE(isShowing()) << "held while the pointer rests on it";

    hover(card(), false);
    advance(1999ms);
    EXPECT_TRUE(isShowing());
    advance(1ms);
    EXPECT_FALSE(isShowing()) << "two seconds, whatever was left before";
}

// The early error has 5500 ms left and the late success only 100. Both must get exactly 2000 after
// the pointer leaves, so the rest is neither kept nor added.
INSTANTIATE_TEST_SUITE_P(Times, ToastHover,
                         testing::Values(HoverCase{"earlyError", ToastTone::error, 500ms},
                                         HoverCase{"lateSuccess", ToastTone::success, 2900ms}),
                         [](const testing::TestParamInfo<HoverCase> &info) { return std::string(info.param.name); });

// The pointer is really on screen here, so the card's enter comes from the window system as
// the card appears, not from the test.
TEST_F(ToastFixture, AToastAppearingUnderARestingPointerIsHeld)
{
    AppToast::success(QStringLiteral("First"));
    ASSERT_TRUE(card());
    const QPoint onCard = card()->mapToGlobal(card()->rect().center());
    QCursor::setPos(onCard);
    QCoreApplication::processEvents();
    // Makes sure the window system has placed the pointer on the card; the rest of the test proves
    // nothing without it.
    ASSERT_TRUE(card()->underMouse()) << "the pointer rests on the first toast";

    AppToast::success(QStringLiteral("Second"));
    // The second card may have another size, so the same point on screen is checked against it as
    // well.
    ASSERT_TRUE(card()->rect().contains(card()->mapFromGlobal(onCard)));
    // More than three times what a success toast gets without a pointer on it.
    advance(10s);
    EXPECT_TRUE(isShowing()) << "the toast under the resting pointer left";
    EXPECT_EQ(manager().current()->message, QStringLiteral("Second"));

    // Moves the pointer to the navigator's top left corner, away from the toast at the bottom. The
    // usual two seconds start from there.
    QCursor::setPos(navigator.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::processEvents();
    advance(1999ms);
    EXPECT_TRUE(isShowing());
    advance(1ms);
    EXPECT_FALSE(isShowing());
}

TEST_F(ToastFixture, HoverAfterADismissalChangesNothing)
{
    AppToast::success(QStringLiteral("Saved"));
    // Kept from before the dismissal, so the events below go to the very card that is leaving.
    ToastCard *shown = card();
    manager().dismiss();
    hover(shown, true);
    hover(shown, false);
    EXPECT_FALSE(isShowing());
    advance(220ms);
    EXPECT_FALSE(manager().entry());
    advance(5s);
    EXPECT_FALSE(isShowing());
    // Leaving a card normally starts a two-second countdown. On a dismissed card it must start
    // none, so no timer may be left on the clock.
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(ToastFixture, AClickOrADownwardSwipeDismissesAnUpwardOrSidewaysDragDoesNot)
{
    const struct {
        const char *name;
        // At least two points. A click has only press and release, so the loop below sends no move
        // for it.
        std::vector<QPoint> path; // press, moves..., release
        bool dismissed;
    } cases[] = {
        {"click", {QPoint(40, 20), QPoint(40, 20)}, true},
        {"swipeDown", {QPoint(40, 10), QPoint(40, 20), QPoint(40, 40), QPoint(40, 45)}, true},
        {"swipeUp", {QPoint(40, 40), QPoint(40, 30), QPoint(40, 10), QPoint(40, 5)}, false},
        {"downThenBackUp", {QPoint(40, 10), QPoint(40, 40), QPoint(40, 30)}, false},
        {"sidewaysWithoutVerticalMovement", {QPoint(10, 20), QPoint(120, 20), QPoint(230, 20)}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of a toast that the case before left standing, so every case starts with
        // a fresh card.
        AppToast::success(QStringLiteral("Saved"));
        ToastCard *shown = card();
        mouse(shown, QEvent::MouseButtonPress, c.path.front());
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            mouse(shown, QEvent::MouseMove, c.path[i]);
        mouse(shown, QEvent::MouseButtonRelease, c.path.back());
        EXPECT_EQ(!isShowing(), c.dismissed);
    }
}

TEST_F(ToastFixture, SubtitleIsPlainTextAndAnEmptyOneShowsNoSecondLine)
{
    AppToast::success(QStringLiteral("<b>Saved</b>"));
    // Without a subtitle the label is not created at all, rather than left empty.
    EXPECT_FALSE(card()->findChild<QLabel *>(QStringLiteral("toastSubtitle")));
    const auto *message = card()->findChild<QLabel *>(QStringLiteral("toastMessage"));
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    // The tags must come out as typed, since a message may contain text that looks like markup.
    EXPECT_EQ(message->text(), "<b>Saved</b>");

    // 420 characters, far more than two lines of the card can hold.
    const QString longText = QStringLiteral("Printer P-7 stopped: ").repeated(20);
    AppToast::error(QStringLiteral("Failed"), {.subtitle = longText});
    QCoreApplication::processEvents();
    const auto *subtitle = card()->findChild<QLabel *>(QStringLiteral("toastSubtitle"));
    ASSERT_TRUE(subtitle);
    EXPECT_EQ(subtitle->textFormat(), Qt::PlainText);
    EXPECT_TRUE(subtitle->text().endsWith(QChar(0x2026))) << "cut with an ellipsis";
    // Leaves two pixels of room beyond the height of two lines.
    EXPECT_LE(subtitle->height(), subtitle->fontMetrics().lineSpacing() * 2 + 2) << "at most two lines";
}

TEST_F(ToastFixture, SitsAtTheBottomCentredAndClearOfTheNarrowTabBar)
{
    // The pair 701 and 700 marks the border: from 700 down the gap grows from 24 to 64. At 400 the
    // toast no longer fits at 480 and shrinks to 368, which leaves 16 on either side.
    const struct {
        int width;
        int expectedWidth;
        int bottomGap;
    } cases[] = {{1000, 480, 24}, {701, 480, 24}, {700, 480, 64}, {400, 368, 64}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        navigator.resize(c.width, 600);
        QCoreApplication::processEvents();
        AppToast::info(QStringLiteral("Synced"));
        const QRect at = host()->geometry();
        EXPECT_EQ(at.width(), c.expectedWidth);
        EXPECT_EQ(at.left(), (c.width - c.expectedWidth) / 2);
        // QRect::bottom() is the last row inside the rectangle, hence the 1. With a height of 600
        // and a gap of 24 it is 575.
        EXPECT_EQ(600 - at.bottom() - 1, c.bottomGap);
        EXPECT_GT(at.height(), 20);
    }
}

// Does without the fixture, which has a navigator, and sets up an empty key instead. The toast
// must not be kept for later either: nothing is current, no entry exists and no timer is waiting.
TEST(AppToastUnbound, AToastWithoutANavigatorIsDropped)
{
    // Made before the toast, so that a timer started for it would be counted here.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    AppToast::init(tk::NavigatorKey());
    AppToast::error(QStringLiteral("Lost"));
    EXPECT_FALSE(ToastManager::instance().current());
    EXPECT_FALSE(ToastManager::instance().entry());
    EXPECT_EQ(clock.pendingCount(), 0U);
}

} // namespace
} // namespace oz::test
