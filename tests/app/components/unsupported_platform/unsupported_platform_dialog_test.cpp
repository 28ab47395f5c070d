/*
 * Checks the dialog that tells users their role needs another platform: its texts, the order of
 * its callbacks, its delayed entrance, its shadow and the barrier behind it. Tests that need exact
 * timing create a FakeClock before the dialog and step it by hand; the animations that follow the
 * delay are then waited for. The navigator tests have no fake clock, so they wait for the entrance
 * itself before they look at pixels. Colours are compared with the theme's values at that moment,
 * which lets one helper serve both looks and a switch between them.
 */
#include "components/unsupported_platform/unsupported_platform_dialog.h"

#include "components/blocking_barrier.h"
#include "components/stagger_part.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"
#include "tests/app/core/testing/app_look.h"
#include "tests/app/core/testing/painted_edges.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz {
namespace {

using namespace std::chrono_literals;

// The tests depend on the steps made from this moment, not on the date itself.
QDateTime dialogClockStart()
{
    return QDateTime(QDate(2026, 12, 16), QTime(9, 0));
}

TEST(UnsupportedPlatformDialog, NamesTheRequiredPlatformAndTheRole)
{
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    // The dialog is given the platform the user is on and names the other one: desktop goes in,
    // mobile is required.
    EXPECT_EQ(dialog.requiredPlatform(), OzmiraPlatform::mobile);
    EXPECT_EQ(dialog.title(), QStringLiteral("Mobile access required"));
    EXPECT_EQ(dialog.bodyText(), QStringLiteral("Your design account is only available on mobile. You're currently "
                                                "signed in on desktop, which doesn't support the tools and views your "
                                                "role needs."));
    EXPECT_EQ(dialog.instructionText(),
              QStringLiteral("Download the ozmira mobile app to access your Mobile workspace."));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Mobile access required"));
    EXPECT_EQ(dialog.findChild<QAbstractButton *>(QStringLiteral("openOnButton"))->text(), QStringLiteral("Open on Mobile"));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Unsupported platform"));
}

TEST(UnsupportedPlatformDialog, PlatformTextForms)
{
    EXPECT_EQ(toString(OzmiraPlatform::desktop), QStringLiteral("OzmiraPlatform.desktop"));
    EXPECT_EQ(toString(OzmiraPlatform::mobile), QStringLiteral("OzmiraPlatform.mobile"));
}

// The parameter is the object name of a button. Both buttons must behave alike, so one test body
// covers signing out and opening on the other platform.
class UnsupportedPlatformButtons : public testing::TestWithParam<const char *> {};

TEST_P(UnsupportedPlatformButtons, ClosesFirstThenSignsOutOnce)
{
    // Both callbacks write to the same list, so the comparison at the end covers their order as
    // well as their number.
    QStringList events;
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop,
                                     [&events] { events << QStringLiteral("signOut"); });
    QObject::connect(&dialog, &UnsupportedPlatformDialog::closeRequested, [&events] { events << QStringLiteral("close"); });
    auto *button = dialog.findChild<QAbstractButton *>(QString::fromLatin1(GetParam()));
    ASSERT_NE(button, nullptr);
    button->click();
    // The second click must add nothing: the list stays at close, signOut instead of growing to
    // four entries.
    button->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("close"), QStringLiteral("signOut")}));
}

INSTANTIATE_TEST_SUITE_P(UnsupportedPlatformDialog, UnsupportedPlatformButtons,
                         testing::Values("signOutButton", "openOnButton"));

TEST(UnsupportedPlatformDialog, EntranceStartsAfter160msAndRevealsEveryPart)
{
    // Has to exist before the dialog, so that the entrance delay is counted on this clock and not
    // in real time.
    tk::FakeClock clock(dialogClockStart());
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    const QList<StaggerPart *> parts = dialog.findChildren<StaggerPart *>();
    // Stops the test on a wrong count, because the loops over the parts would pass without
    // checking anything if the list were empty.
    ASSERT_EQ(parts.size(), 7);
    for (StaggerPart *part : parts)
        EXPECT_DOUBLE_EQ(part->opacity(), 0);
    clock.advance(100ms);
    EXPECT_FALSE(dialog.entranceStarted());
    // 100 + 59 gives 159 ms, the last moment at which the entrance must still be waiting; the next
    // step of 1 ms reaches 160 ms and must start it.
    clock.advance(59ms);
    EXPECT_FALSE(dialog.entranceStarted());
    clock.advance(1ms);
    EXPECT_TRUE(dialog.entranceStarted());
    // Started does not mean finished: opacity and slide have their final values of 1 and 0 once
    // the animations have run out.
    EXPECT_TRUE(test::waitForAnimationsToEnd(dialog));
    for (StaggerPart *part : parts) {
        EXPECT_DOUBLE_EQ(part->opacity(), 1);
        EXPECT_DOUBLE_EQ(part->slide(), 0);
    }
}

TEST(UnsupportedPlatformDialog, ClosedWithinTheDelayNeverStartsTheEntrance)
{
    tk::FakeClock clock(dialogClockStart());
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {});
    // The click comes at 0 ms, inside the 160 ms delay. Moving on to 300 ms then passes the point
    // at which the entrance would have started.
    dialog.findChild<QAbstractButton *>(QStringLiteral("signOutButton"))->click();
    clock.advance(300ms);
    EXPECT_FALSE(dialog.entranceStarted());
}

TEST(UnsupportedPlatformDialog, WritesPng)
{
    tk::FakeClock clock(dialogClockStart());
    QWidget page;
    page.resize(1280, 720);
    QPalette dimmed = page.palette();
    dimmed.setColor(QPalette::Window, QColor(0x59, 0x5C, 0x63)); // a light page under a 35 % black barrier
    page.setPalette(dimmed);
    page.setAutoFillBackground(true);
    // The page owns the dialog, since the layout keeps it a child of that widget. It is deleted
    // with the page at the end of the test and must not be deleted by hand.
    auto *dialog = new UnsupportedPlatformDialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {}, {}, &page);
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(dialog, 0, Qt::AlignCenter);
    page.show();
    // show() only asks for the window; this waits until the window system has really exposed it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // A single step to the exact end of the delay is enough to start the entrance.
    clock.advance(160ms);
    ASSERT_TRUE(dialog->entranceStarted());
    ASSERT_TRUE(test::waitForAnimationsToEnd(page));
    for (StaggerPart *part : dialog->findChildren<StaggerPart *>())
        EXPECT_DOUBLE_EQ(part->opacity(), 1) << "the picture shows every part entered";
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Mobile access required"));
    EXPECT_TRUE(dialog->findChild<QAbstractButton *>(QStringLiteral("signOutButton"))->isVisible());
    // An empty result counts as a failed snapshot. The picture is not compared with a stored one
    // here, so the checks above are what guards its content.
    EXPECT_FALSE(test::snapshot(&page, QStringLiteral("app_screens/unsupported_platform_dialog_light")).isEmpty());
}

// The card's soft shadow, painted alone on a clear picture, in the light and the dark look.
class UnsupportedPlatformShadow : public testing::TestWithParam<bool> {};

TEST_P(UnsupportedPlatformShadow, FadesOutInsideTheDialogsEdges)
{
    const bool dark = GetParam();
    // The look is handed in through isDark, so this test needs no PlatformLookScope and does not
    // touch the look of the application.
    UnsupportedPlatformDialog dialog(QStringLiteral("design"), OzmiraPlatform::desktop, [] {}, {.isDark = [dark] { return dark; }});
    // No layout or window gives the dialog a size here, so it takes its preferred one, which has
    // to leave room for the whole shadow.
    dialog.resize(dialog.sizeHint());
    const test::EdgeAlpha edges = test::paintedEdgeAlpha(dialog);
    // Alpha 0 means that nothing was painted along that edge. A higher value would mean the shadow
    // reaches the widget's border, where it is cut off in a straight line.
    EXPECT_EQ(edges.top, 0) << "top edge";
    EXPECT_EQ(edges.bottom, 0) << "bottom edge";
    EXPECT_EQ(edges.left, 0) << "left edge";
    EXPECT_EQ(edges.right, 0) << "right edge";
}

// Bool() yields false and true, here the light and the dark look.
INSTANTIATE_TEST_SUITE_P(Looks, UnsupportedPlatformShadow, testing::Bool());

// The dialog as the application shows it: over a page of the current look, behind its barrier.
class UnsupportedPlatformInNavigator : public testing::TestWithParam<bool>
{
protected:
    // Set from the parameter before the test body runs, and still alive when the navigator, a
    // local of that body, is destroyed. Tests change the look through set().
    test::PlatformLookScope look{GetParam()};
    // A page painted in the current look, so that it follows a live switch as screens do.
    class LookPage final : public QWidget
    {
    protected:
        // The colour is read at each paint instead of being stored, so a repaint is enough to show
        // a new look.
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ScreenTheme::current()(colours::kPage)); }
    };
    static QWidget *themedPage(const QString &, const std::any &) { return new LookPage; }

    // Opens the dialog over a page of the current look and waits until it has entered.
    static void openOver(tk::Navigator &navigator)
    {
        test::wearAppLook(navigator);
        navigator.resize(1280, 720);
        navigator.show();
        navigator.pushNamed(QStringLiteral("/"));
        // Gives the pushed route a turn of the event loop before currentPage() is used as the
        // place to open the dialog from.
        QCoreApplication::processEvents();
        (void)UnsupportedPlatformDialog::show(navigator.currentPage(), [] {});
        auto *dialog = navigator.findChild<UnsupportedPlatformDialog *>();
        // A failed ASSERT ends this helper, not the test that called it.
        ASSERT_TRUE(dialog);
        // The delay runs without a fake clock here, so the limit of 3000 ms leaves ample room
        // above the 160 ms it takes.
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->entranceStarted(); }, 3000));
        ASSERT_TRUE(test::waitForAnimationsToEnd(navigator));
    }

    // A corner far from the card shows the page of the current look under the barrier colour the
    // theme gives now, not the one of the look the dialog opened in: the two blended.
    static void expectDimmedPageInTheCorner(tk::Navigator &navigator)
    {
        const QColor page = ScreenTheme::current()(colours::kPage);
        const QColor veil = blockingBarrier(QStringLiteral("Unsupported platform")).color;
        // Blends one channel as the painter does. Black at alpha 89 of 255, about 0.349, over a
        // page channel of 200 gives round(0.651 * 200) = 130.
        const auto blended = [&](int pageChannel, int veilChannel) {
            return qRound(veil.alphaF() * veilChannel + (1 - veil.alphaF()) * pageChannel);
        };
        const QColor corner = navigator.grab().toImage().pixelColor(4, 4);
        // The painter may round differently from qRound, hence the tolerance of 2 steps per
        // channel.
        EXPECT_NEAR(corner.red(), blended(page.red(), veil.red()), 2);
        EXPECT_NEAR(corner.green(), blended(page.green(), veil.green()), 2);
        EXPECT_NEAR(corner.blue(), blended(page.blue(), veil.blue()), 2);
    }
};

TEST_P(UnsupportedPlatformInNavigator, DimsThePageOfEitherLookBehindItsBarrier)
{
    tk::NavigatorKey key;
    tk::Navigator navigator(key, &UnsupportedPlatformInNavigator::themedPage);
    openOver(navigator);

    const auto *barrier = navigator.findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(barrier);
    // 35 % of 255 is 89.25, so 89 is the nearest alpha that fits in eight bits.
    EXPECT_EQ(barrier->options().color, QColor(0, 0, 0, 89)) << "black at 35 % in both looks";
    EXPECT_FALSE(barrier->options().dismissible);
    EXPECT_EQ(barrier->options().accessibleName, QStringLiteral("Unsupported platform"));
    expectDimmedPageInTheCorner(navigator);
    EXPECT_FALSE(test::snapshot(&navigator, QStringLiteral("app_screens/unsupported_platform_dialog_shown_%1")
                                                .arg(GetParam() ? "dark" : "light"))
                     .isEmpty());
}

TEST_P(UnsupportedPlatformInNavigator, ALiveSwitchOfLookDimsTheNewLookBothWays)
{
    tk::NavigatorKey key;
    tk::Navigator navigator(key, &UnsupportedPlatformInNavigator::themedPage);
    openOver(navigator);
    // Goes to the opposite look first and then back. Started in light, the order is dark, light;
    // started in dark, it is light, dark. The same dialog stays open throughout, so nothing is
    // built anew in the new look.
    for (const bool dark : {!GetParam(), GetParam()}) {
        SCOPED_TRACE(dark ? "switched to dark" : "switched to light");
        look.set(dark);
        // There is no wait after the switch: the very next grab must already show both the page
        // and the barrier in the new colours.
        expectDimmedPageInTheCorner(navigator);
        EXPECT_FALSE(test::snapshot(&navigator, QStringLiteral("app_screens/unsupported_platform_dialog_switched_to_%1")
                                                    .arg(dark ? "dark" : "light"))
                         .isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, UnsupportedPlatformInNavigator, testing::Bool());

} // namespace
} // namespace oz
