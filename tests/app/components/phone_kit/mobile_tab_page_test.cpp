/*
 * Exercises the tab page and the pushed page through their bars, scrolling, pull to refresh and
 * back button. Wheel turns go through Qt's normal delivery, so what an inner list leaves unhandled
 * can reach the page around it, and the refresh and collapse tests depend on that. Refreshes are
 * counted in a local captured by reference, so the counter is declared before the page that holds
 * the callback.
 */
#include "components/phone_kit/mobile_tab_page.h"

#include "components/phone_kit/mobile_back_button.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "tests/app/components/phone_kit/phone_looks.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A wheel turned over `target` as the platform delivers one: unhandled, it travels up to the
// parents, as a turn at a nested list's end does.
void turnWheel(QWidget *target, QPoint at, int notches)
{
    // Qt counts one wheel notch as 120 units, so 3 notches give a delta of 360. Positive turns
    // scroll towards the top and negative ones towards the end. The pixel delta stays empty, as
    // with an ordinary mouse wheel.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() is used instead of handing the event to the target's own handler, because it is
    // notify() that offers an ignored wheel event to one parent after another.
    qApp->notify(target, &wheel);
}

// The order matters to the tests: the second action, with the flag set to true, is the prominent
// one that gets the accent fill in the Material look.
std::vector<MobileBarIcon> twoActions()
{
    return {{QStringLiteral("⛛"), QStringLiteral("≡"), [] {}, QStringLiteral("Filter by project"), false},
            {QStringLiteral("⊕"), QStringLiteral("+"), [] {}, QStringLiteral("New task"), true}};
}

// A body of rows, one of them a short list that scrolls by itself.
QWidget *bodyWithNestedList()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    for (int i = 0; i < 3; ++i)
        column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
    auto *nested = new QListWidget;
    nested->setObjectName(QStringLiteral("nestedList"));
    for (int i = 0; i < 40; ++i)
        nested->addItem(QStringLiteral("Item %1").arg(i));
    // Forty items need far more than 160 pixels, so the list has a scroll range of its own. It
    // starts at its top, where an upward turn has nothing left to scroll.
    nested->setFixedHeight(160);
    column->addWidget(nested);
    column->addStretch();
    return body;
}

TEST(MobileTabPageTest, ABarWithoutActionsHasNoTrailingPartOrOnlyTheMaterialGap)
{
    forEachPhoneLook(
        [](PhoneLook look, const QString &) {
            MobileTabPage bare(QStringLiteral("More"), {}, new QLabel);
            MobilePushedPage pushed({.title = QStringLiteral("Printers"), .body = new QLabel, .previousPageTitle = QStringLiteral("More")});
            // Both kinds of page are checked because each is built by its own constructor. With no
            // actions the Apple bar has no trailing widget, while the Material bar keeps one
            // without buttons, exactly as wide as the gap.
            for (MobilePageBar *bar : {bare.bar(), pushed.bar()}) {
                if (look == PhoneLook::apple) {
                    EXPECT_EQ(bar->trailing(), nullptr);
                } else {
                    ASSERT_NE(bar->trailing(), nullptr);
                    bar->trailing()->adjustSize();
                    EXPECT_TRUE(bar->trailing()->findChildren<RoleButton *>(QStringLiteral("mobileBarAction")).isEmpty());
                    EXPECT_EQ(bar->trailing()->sizeHint().width(), MobilePageBar::kMaterialTrailingGap);
                }
            }
            MobileTabPage withActions(QStringLiteral("Tasks"), twoActions(), new QLabel);
            ASSERT_NE(withActions.bar()->trailing(), nullptr);
            const QList<RoleButton *> buttons = withActions.bar()->findChildren<RoleButton *>(QStringLiteral("mobileBarAction"));
            ASSERT_EQ(buttons.size(), 2);
            // Comparing two booleans covers both looks in one line: the tooltip must be empty in
            // the Apple look and filled in the Material look.
            EXPECT_EQ(buttons[0]->toolTip().isEmpty(), look == PhoneLook::apple) << "the label is the Material tooltip only";
            EXPECT_EQ(buttons[1]->look().fill == ScreenTheme::current()(colours::kPrimary), look == PhoneLook::material)
                << "the prominent Material action is a filled accent circle";
        },
        false);
}

TEST(MobileTabPageTest, OnlyARefreshActionAndTheOuterAreaPull)
{
    forEachPhoneLook(
        [](PhoneLook, const QString &) {
            MobileTabPage still(QStringLiteral("Overview"), {}, bodyWithNestedList());
            EXPECT_EQ(still.pullToRefresh(), nullptr) << "no refresh action, no pull";

            int refreshes = 0;
            MobileTabPage page({.title = QStringLiteral("Overview"), .body = bodyWithNestedList(), .onRefresh = [&refreshes] { ++refreshes; }});
            page.resize(390, 844);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            ASSERT_NE(page.pullToRefresh(), nullptr);

            auto *nested = page.findChild<QListWidget *>(QStringLiteral("nestedList"));
            // The same three notches are used here and on the row below, so the different refresh
            // counts come from where the wheel is turned and not from how far.
            turnWheel(nested->viewport(), QPoint(20, 20), 3);
            EXPECT_EQ(refreshes, 0) << "a nested list at its top passes the wheel on, which pulls nothing";

            QWidget *row = page.findChild<QLabel *>();
            turnWheel(row, QPoint(5, 5), 3);
            EXPECT_EQ(refreshes, 1) << "the outer area pulled past the trigger refreshes once";
        },
        false);
}

TEST(MobileTabPageTest, ScrollingCarriesTheLargeTitleUnderTheBar)
{
    forEachPhoneLook(
        [](PhoneLook, const QString &name) {
            auto *body = new QWidget;
            auto *column = new QVBoxLayout(body);
            // Sixty lines are meant to overflow the 844-pixel window. Without enough scroll range,
            // setValue() below would be clamped and the large title could not collapse fully.
            for (int i = 0; i < 60; ++i)
                column->addWidget(new QLabel(QStringLiteral("Line %1").arg(i)));
            MobileTabPage page(QStringLiteral("Projects"), twoActions(), body);
            page.resize(390, 844);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            snapshot(&page, QStringLiteral("phone_kit/tab_page_") + name);
            EXPECT_EQ(page.headerExtent(), page.bar()->height() + page.largeTitleHeight());
            EXPECT_EQ(page.bar()->titleOpacity(), 0.0) << "the large title stands for the bar's own";
            EXPECT_EQ(body->mapTo(&page, QPoint(0, 0)).y(), page.headerExtent()) << "the body starts under the header";

            // Scrolling by exactly the large title's height leaves only the bar. If the bar were
            // 44 high and the title 52, the header would shrink from 96 to 44. The bar's own title
            // fades in over the same distance, from opacity 0 to 1.
            page.outerArea()->verticalScrollBar()->setValue(page.largeTitleHeight());
            EXPECT_EQ(page.headerExtent(), page.bar()->height());
            EXPECT_EQ(page.bar()->titleOpacity(), 1.0);
            snapshot(&page, QStringLiteral("phone_kit/tab_page_scrolled_") + name);
        });
}

TEST(MobileTabPageTest, AListBodyCollapsesTheHeaderFirstAndPullsAtItsTop)
{
    // The look is chosen before the page is built, and the override stays in scope until the end
    // of the test.
    const PhoneLookOverride apple(PhoneLook::apple);
    auto *list = new QListWidget;
    for (int i = 0; i < 100; ++i)
        list->addItem(QStringLiteral("Task %1").arg(i));
    int refreshes = 0;
    MobileTabPage page({.title = QStringLiteral("Tasks"), .body = list, .onRefresh = [&refreshes] { ++refreshes; }});
    page.resize(390, 844);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The list is as tall as the viewport while the large title still takes room above it. That
    // gives the outer area something to scroll before the list moves.
    EXPECT_EQ(list->height(), page.outerArea()->viewport()->height()) << "the list fills the area once the header has gone";

    // One notch down moves only the outer area and one notch up restores it, with the list staying
    // at 0. The three notches that follow therefore start with both at their top, where an upward
    // turn can only be a pull.
    turnWheel(list->viewport(), QPoint(20, 20), -1);
    EXPECT_GT(page.outerArea()->verticalScrollBar()->value(), 0) << "the header collapses first";
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    turnWheel(list->viewport(), QPoint(20, 20), 1);
    EXPECT_EQ(page.outerArea()->verticalScrollBar()->value(), 0) << "and opens again at the list's top";
    turnWheel(list->viewport(), QPoint(20, 20), 3);
    EXPECT_EQ(refreshes, 1) << "the list's pull at its top is the page's";
}

TEST(MobilePushedPageTest, TheBackButtonClosesThePageInBothLooks)
{
    forEachPhoneLook([](PhoneLook look, const QString &name) {
        tk::NavigatorKey key;
        // The route builder answers any name with a blank label. Pushing "/" makes the depth 1,
        // the page under test makes it 2, and a return to 1 proves that the page was closed.
        tk::Navigator navigator(key, [](const QString &, const std::any &) -> QWidget * { return new QLabel; });
        navigator.resize(390, 844);
        navigator.pushNamed(QStringLiteral("/"));
        auto *body = new QLabel(QStringLiteral("Printer list"));
        body->setAlignment(Qt::AlignCenter);
        (void)navigator.push(new MobilePushedPage({.title = QStringLiteral("Printers"), .body = body, .actions = twoActions(),
                                                   .previousPageTitle = QStringLiteral("More")}),
                             QStringLiteral("printers"));
        navigator.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&navigator));
        snapshot(&navigator, QStringLiteral("phone_kit/pushed_page_") + name);
        auto *page = navigator.findChild<MobilePushedPage *>();
        ASSERT_TRUE(page && page->bar()->backButton());
        // The previous page's title is the button's accessible name in both looks, while a tooltip
        // is present only in the Material look.
        EXPECT_EQ(page->bar()->backButton()->accessibleName(), "More");
        EXPECT_EQ(page->bar()->backButton()->toolTip().isEmpty(), look == PhoneLook::apple);
        page->bar()->backButton()->click();
        // The depth is polled for up to two seconds instead of being read at once, so the page
        // need not be gone by the time click() returns.
        EXPECT_TRUE(oz::test::waitUntil([&navigator] { return navigator.depth() == 1; }, 2000));
    });
}

} // namespace
} // namespace oz::test
