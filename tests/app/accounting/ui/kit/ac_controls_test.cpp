/*
 * Drives the kit's buttons, tab strips, sideways row and menu button with synthetic clicks and
 * reads back their look, size, selection and callbacks. The fixture tests put their control on a
 * page pushed onto a real navigator, whose overlay the menu needs; the style test skips widgets
 * and asks acButtonLook for the computed look. Callbacks write into locals captured by reference,
 * so a test compares what the clicks reported with what it expected.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "components/progress_ring.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"

#include <toolkit/navigation/navigator.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using kit_test::click;

// The controls on a navigator's page, as on an accounting page: menus float in its overlay.
class AcControlsTest : public testing::Test
{
protected:
    // The page gets its layout before a test can call place(), which goes through page->layout().
    // Showing the navigator matters too: a Qt child counts as visible only while its ancestors
    // are.
    AcControlsTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        new QVBoxLayout(page);
        navigator.show();
    }

    // Hands back the same pointer with its concrete type, so a test can create, place and keep a
    // control in one expression. The layout reparents the widget to the page, which then owns it.
    // The explicit show() makes it visible at once instead of when the event loop next runs.
    template<class W>
    W *place(W *widget)
    {
        page->layout()->addWidget(widget);
        widget->show();
        return widget;
    }

    // Stands before the navigator because members are built in declaration order and the
    // navigator's initialiser uses it; it is also destroyed after it.
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcControlsTest, AButtonWithoutACallbackIsFadedTakesNoClickAndShowsTheArrow)
{
    // No callback is given, and that alone puts the button in its disabled look.
    auto *button = place(acButton(QStringLiteral("Post"), ButtonRole::secondary));
    EXPECT_DOUBLE_EQ(button->look().opacity, 0.45);
    EXPECT_TRUE(button->look().shadow) << "a disabled secondary keeps its faint shadow";
    button->setRole(ButtonRole::primary);
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(button->look().shadow, std::nullopt) << "a disabled primary casts no shadow";
    // There is no callback yet that could count this click; it merely has to pass without effect.
    click(button);

    int pressed = 0;
    // Giving a callback later enables the same button, so opacity goes from 0.45 to 1 and the hand
    // cursor appears.
    button->setOnPressed([&] { ++pressed; });
    EXPECT_DOUBLE_EQ(button->look().opacity, 1.0);
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    click(button);
    EXPECT_EQ(pressed, 1);
}

TEST_F(AcControlsTest, ABusyButtonIsOpaqueSpinsAndTakesNoClick)
{
    int pressed = 0;
    auto *button = place(acButton(QStringLiteral("Save"), ButtonRole::primary, [&] { ++pressed; }));
    // Measured before setBusy(), since the busy width is judged against it: 13 + 7 makes the
    // button 20 wider.
    const int idleWidth = button->sizeHint().width();
    button->setBusy(true);
    // Busy and disabled both refuse clicks but look different: a busy button is not faded.
    EXPECT_DOUBLE_EQ(button->look().opacity, 1.0);
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
    const auto *spinner = button->findChild<ProgressRing *>();
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_EQ(button->sizeHint().width(), idleWidth + 13 + 7) << "the spinner and its gap before the label";
    click(button);
    EXPECT_EQ(pressed, 0);
    button->setBusy(false);
    // The pointer found earlier is used again here, so the ring has to be hidden, not deleted,
    // when the work ends.
    EXPECT_FALSE(spinner->isVisible());
}

TEST(AcButtonStyle, ADisabledSecondaryKeepsItsShadowAndAGhostNeverShowsABorder)
{
    const ButtonLook secondary = acButtonLook(ButtonRole::secondary, {.enabled = false, .busy = false, .hovered = false});
    ASSERT_TRUE(secondary.shadow);
    // Qt packs this as alpha, red, green, blue: alpha 0x0A is 10 of 255, about 4 percent, over the
    // colour 0F172A.
    EXPECT_EQ(secondary.shadow->colour.rgba(), 0x0A0F172Au);
    for (const bool hovered : {false, true}) {
        const ButtonLook ghost = acButtonLook(ButtonRole::ghost, {.enabled = true, .busy = false, .hovered = hovered});
        EXPECT_EQ(ghost.frame.alpha(), 0);
        EXPECT_EQ(ghost.shadow, std::nullopt);
        EXPECT_EQ(ghost.fill, hovered ? AcColors::blue50() : QColor(Qt::transparent));
    }
    // Disabled wins over hovered: the fill stays transparent where an enabled ghost would turn
    // blue50.
    EXPECT_EQ(acButtonLook(ButtonRole::ghost, {.enabled = false, .busy = false, .hovered = true}).fill.alpha(), 0)
        << "no hover while disabled";
    const ButtonLook primaryHovered = acButtonLook(ButtonRole::primary, {.enabled = true, .busy = false, .hovered = true});
    EXPECT_EQ(primaryHovered.fill, AcColors::blueHover());
    ASSERT_TRUE(primaryHovered.shadow);
    EXPECT_DOUBLE_EQ(primaryHovered.shadow->blur, 8);
    EXPECT_EQ(acButtonLook(ButtonRole::destructive, {.enabled = true, .busy = false, .hovered = false}).frame, AcColors::dangerLine());
    EXPECT_EQ(acButtonLook(ButtonRole::secondary, {.enabled = true, .busy = false, .hovered = false}).iconInk, AcColors::slate500());
}

TEST_F(AcControlsTest, TappingTheSelectedSegmentReportsItAgain)
{
    std::vector<int> changes;
    auto *tabs = place(new AcTabs<int>({{1, QStringLiteral("All")}, {2, QStringLiteral("Draft")}, {3, QStringLiteral("Paid")}},
                                       [&](const int &value) { changes.push_back(value); }));
    // Selection goes by value, not position: value 2 belongs to the second tab, hence index 1.
    tabs->setSelected(2);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // Index 1 is already selected, yet its click reports 2; the next click reports 3. The list
    // holding just these two also shows that setSelected() itself reports nothing.
    click(kit_test::tabAt(tabs, 1));
    click(kit_test::tabAt(tabs, 2));
    EXPECT_EQ(changes, (std::vector<int>{2, 3}));
    tabs->setSelected(7);
    EXPECT_EQ(tabs->selectedIndex(), std::nullopt) << "a value of no tab selects none";
}

TEST_F(AcControlsTest, PivotTabsReportTheirValueAndAnUnknownSelectionSelectsNone)
{
    std::vector<std::optional<int>> changes;
    auto *tabs = place(new AcPivotTabs<std::optional<int>>({{std::nullopt, QStringLiteral("All")}, {4, QStringLiteral("Invoices")}},
                                                          [&](const std::optional<int> &value) { changes.push_back(value); }));
    // Here nullopt is the first tab's own value, so it selects index 0 and does not clear the
    // selection. It takes a value no tab holds, such as 9, to leave none selected.
    tabs->setSelected(std::optional<int>(std::nullopt));
    EXPECT_EQ(tabs->selectedIndex(), 0);
    click(kit_test::tabAt(tabs, 1));
    EXPECT_EQ(changes, (std::vector<std::optional<int>>{4}));
    tabs->setSelected(std::optional<int>(9));
    EXPECT_EQ(tabs->selectedIndex(), std::nullopt);
}

TEST_F(AcControlsTest, AStripWiderThanItsRoomKeepsItsScrollBarUnderTheButtons)
{
    struct Case {
        const char *name;
        int width;
        bool scrolls;
    };
    for (const Case &row : {Case{"phone", 390, true}, Case{"desktop", 1280, false}}) {
        SCOPED_TRACE(row.name);
        navigator.resize(row.width, 720);
        std::vector<QWidget *> buttons;
        for (const char *label : {"Edit report", "Refresh", "Export", "Print", "Duplicate report", "Delete"})
            buttons.push_back(acButton(QString::fromLatin1(label), ButtonRole::secondary, [] {}));
        QScrollArea *strip = place(acSidewaysRow(buttons, 6, "stripUnderTest"));
        oz::test::runUntilIdle();
        // A scroll bar's maximum is 0 when the content fits, so above 0 means the six buttons
        // overflow: expected at 390, not at 1280. The range is settled by layout events, hence the
        // wait before it.
        EXPECT_EQ(strip->horizontalScrollBar()->maximum() > 0, row.scrolls);
        // Each button's bottom edge, in viewport coordinates, must not pass the viewport's height,
        // or the scroll bar would cut into the buttons.
        for (const QWidget *button : buttons)
            EXPECT_LE(button->mapTo(strip->viewport(), QPoint(0, button->height())).y(), strip->viewport()->height());
        // Removed before the next width, so that the page's layout holds one strip at a time.
        delete strip;
    }
}

TEST_F(AcControlsTest, TheMenuTriggerPressedTwiceClosesItCallingNothing)
{
    QStringList chosen;
    auto *menu = place(new AcMenuButton(QStringLiteral("New"), ButtonRole::secondary,
                                        {{QStringLiteral("Credit note"), [&] { chosen.append("credit"); }},
                                         {QStringLiteral("Receipt"), [&] { chosen.append("receipt"); }}}));
    click(menu->trigger());
    ASSERT_TRUE(menu->isOpen());
    // This press must close the menu and leave it closed; a menu that closed on the press and was
    // reopened by the same click would fail the next check.
    click(menu->trigger());
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(chosen.isEmpty());

    click(menu->trigger());
    ASSERT_TRUE(menu->isOpen());
    const QList<QWidget *> entries = menu->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"));
    // Stops the test here on a wrong count, because entries[0] and entries[1] are read below.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_GE(entries[0]->width(), 180);
    click(entries[1]);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(chosen, QStringList{"receipt"});
}

TEST_F(AcControlsTest, APressOutsideTheMenuClosesIt)
{
    auto *menu = place(new AcMenuButton(QStringLiteral("New"), ButtonRole::secondary, {{QStringLiteral("Receipt"), [] {}}}));
    click(menu->trigger());
    ASSERT_TRUE(menu->isOpen());
    // The click goes to the page itself, ten pixels in from its lower right corner, and not to the
    // menu or its trigger.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(page->width() - 10, page->height() - 10));
    EXPECT_FALSE(menu->isOpen());
}

} // namespace
} // namespace oz::accounting
