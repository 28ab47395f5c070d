/*
 * Covers the overlap arithmetic, the options sheet and the tab shell. The sheet tests open a real
 * sheet over a Navigator, work it with clicks, drags and keys, and then wait on the returned
 * future for a value or for nullopt. The sheet and its list are looked up by object name, so each
 * one is answered before the next is opened. The tab shell only reports a chosen tab, and the test
 * plays the owner that sets the index.
 */
#include "components/haptics.h"
#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "components/phone_kit/overlap_padding.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"

#include "tests/app/components/phone_kit/phone_looks.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(PhoneKitOverlap, TheBodyStartsBelowTheHeaderAndShrinksByItsOverlap)
{
    struct Case {
        const char *name;
        int overlap, minHeight, maxHeight;
        OverlapFit expected;
    };
    // The expected values are the top offset, then the minimum and maximum height, each less the
    // overlap but not below 0. So 600 - 40 gives 560, a minimum of 100 gives 60, and 30 - 40 stops
    // at 0. QWIDGETSIZE_MAX is Qt's way of saying there is no limit, so it must pass through
    // unchanged; subtracting would turn it into a real limit.
    for (const Case &row : {Case{"overlap_40_of_600", 40, 0, 600, {40, 0, 560}}, Case{"overlap_40_of_30", 40, 0, 30, {40, 0, 0}},
                            Case{"min_shrinks_too", 40, 100, 600, {40, 60, 560}},
                            Case{"unbounded_stays_unbounded", 40, 0, QWIDGETSIZE_MAX, {40, 0, QWIDGETSIZE_MAX}},
                            Case{"no_handle_yet", 0, 0, 600, {0, 0, 600}}}) {
        SCOPED_TRACE(row.name);
        const OverlapFit fit = overlapFit(row.overlap, row.minHeight, row.maxHeight);
        EXPECT_EQ(fit.top, row.expected.top);
        EXPECT_EQ(fit.minHeight, row.expected.minHeight);
        EXPECT_EQ(fit.maxHeight, row.expected.maxHeight);
    }

    auto *body = new QLabel(QStringLiteral("body"));
    OverlapPadding padding(body);
    padding.resize(390, 600);
    // No events are processed between this call and the check, so the new geometry has to be
    // applied inside setOverlap() itself.
    padding.setOverlap(40);
    EXPECT_EQ(body->geometry(), QRect(0, 40, 390, 560)) << "a changed overlap moves the body at once";
}

class PhoneKitSheetFixture : public testing::Test
{
protected:
    PhoneKitSheetFixture() : navigator(key, [](const QString &, const std::any &) -> QWidget * { return new QLabel; })
    {
        navigator.resize(390, 844);
        navigator.pushNamed(QStringLiteral("/"));
        navigator.show();
    }

    // Opens the same two options each time, with the first marked as current. nullopt means that
    // the sheet was dismissed, so "All projects" needs a real value of its own to be told apart
    // from that.
    tk::Future<std::optional<QString>> open()
    {
        std::vector<SheetOption<QString>> options{{.value = QStringLiteral("__all__"), .label = QStringLiteral("All projects"), .selected = true},
                                                  {.value = QStringLiteral("p1"), .label = QStringLiteral("Shopfront"),
                                                   .colour = QColor(0xFF10B981), .icon = QStringLiteral("▣")}};
        return showAdaptiveOptions(navigator.currentPage(), std::move(options), QStringLiteral("Show tasks from"));
    }

    // Members are initialised in declaration order and the navigator's constructor takes the key,
    // so the key has to stay above it.
    tk::NavigatorKey key;
    tk::Navigator navigator;
};

TEST_F(PhoneKitSheetFixture, AChoiceAnswersItsValueAndCancelOrOutsideAnswersNothing)
{
    forEachPhoneLook([this](PhoneLook look, const QString &name) {
        Haptics::clearRecord();
        auto chosen = open();
        EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick}) << "the sheet opens with a selection click";
        EXPECT_EQ(optionLabels(navigator), (QStringList{"All projects", "Shopfront"}));
        EXPECT_EQ(optionCheck(navigator, QStringLiteral("All projects")), Qt::Checked);
        EXPECT_EQ(optionCheck(navigator, QStringLiteral("Shopfront")), Qt::Unchecked);
        EXPECT_EQ(navigator.findChild<QAbstractButton *>(QStringLiteral("optionsCancel")) != nullptr, look == PhoneLook::apple)
            << "only the action sheet has its Cancel apart";
        snapshot(&navigator, QStringLiteral("phone_kit/options_") + name);
        ASSERT_TRUE(chooseOption(navigator, QStringLiteral("Shopfront")));
        EXPECT_EQ(waitForFuture(std::move(chosen)), std::optional<QString>(QStringLiteral("p1")));

        auto again = open();
        ASSERT_TRUE(chooseOption(navigator, QStringLiteral("All projects")));
        EXPECT_EQ(waitForFuture(std::move(again)), std::optional<QString>(QStringLiteral("__all__"))) << "the current choice answers too";

        // The Material sheet has no Cancel button. cancelOptions() would find nothing to click
        // there and the future would stay unanswered.
        if (look == PhoneLook::apple) {
            auto cancelled = open();
            cancelOptions(navigator);
            EXPECT_EQ(waitForFuture(std::move(cancelled)), std::nullopt);
        }

        auto escaped = open();
        // The key goes to the sheet itself, so the result does not depend on which widget has the
        // focus.
        QTest::keyClick(navigator.findChild<QWidget *>(QStringLiteral("optionsSheet")), Qt::Key_Escape);
        EXPECT_EQ(waitForFuture(std::move(escaped)), std::nullopt);

        auto outside = open();
        auto *barrier = navigator.overlay()->findChild<tk::ModalBarrier *>();
        ASSERT_NE(barrier, nullptr);
        // A point near the top left corner of the barrier stands for a tap outside the sheet.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(waitForFuture(std::move(outside)), std::nullopt);
        // Pending work is run down before the depth is read. A depth of 1 means that only the home
        // route is left after all the sheets of this look.
        EXPECT_TRUE(runUntilIdle());
        EXPECT_EQ(navigator.depth(), 1);
    });
}

TEST_F(PhoneKitSheetFixture, TheMaterialSheetClosesWhenDraggedDownAndKeepsToSeventyPercent)
{
    const PhoneLookOverride material(PhoneLook::material);
    std::vector<SheetOption<int>> many;
    for (int i = 0; i < 40; ++i)
        many.push_back({.value = i, .label = QStringLiteral("Project %1").arg(i)});
    auto chosen = showAdaptiveOptions(navigator.currentPage(), std::move(many), QStringLiteral("Show tasks from"));
    auto *sheet = navigator.findChild<QWidget *>(QStringLiteral("optionsSheet"));
    ASSERT_TRUE(sheet);
    // The drag below is measured from the sheet's height, so the sheet must be laid out first.
    ASSERT_TRUE(oz::test::waitUntil([sheet] { return sheet->isVisible() && sheet->height() > 0; }, 1000));
    // For a window 844 high the limit is 590.8, rounded to 591, and the extra 1 allows for
    // rounding.
    EXPECT_LE(sheet->height(), qRound(navigator.height() * 0.7) + 1) << "a long list scrolls inside 70 % of the window";
    // The press lands 12 pixels below the sheet's top edge and the pointer then travels down by
    // half the sheet's height. On a sheet 590 high that is from 12 to 307.
    QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(sheet->width() / 2, 12));
    QTest::mouseMove(sheet, QPoint(sheet->width() / 2, 12 + sheet->height() / 2));
    QTest::mouseRelease(sheet, Qt::LeftButton, {}, QPoint(sheet->width() / 2, 12 + sheet->height() / 2));
    EXPECT_EQ(waitForFuture(std::move(chosen)), std::nullopt);
}

TEST_F(PhoneKitSheetFixture, ThousandsOfOptionsScrollInsideTheWindowAndTheKeysChoose)
{
    std::vector<SheetOption<int>> options;
    for (int i = 0; i < 5003; ++i)
        options.push_back({.value = i, .label = QStringLiteral("Crumb & Co. %1").arg(i)});
    auto chosen = showAdaptiveOptions(navigator.currentPage(), std::move(options), QStringLiteral("Show tasks from"));
    QListView *list = optionsList(navigator);
    ASSERT_TRUE(list);
    QApplication::processEvents();
    const QWidget *sheet = navigator.findChild<QWidget *>(QStringLiteral("optionsSheet"));
    EXPECT_LE(sheet->height(), navigator.height()) << "held inside the window";
    EXPECT_GT(list->height(), 200) << "the options take the room the window leaves";
    EXPECT_EQ(list->model()->rowCount(), 5003);
    EXPECT_EQ(list->model()->index(7, 0).data().toString(), "Crumb & Co. 7") << "shown as written";
    // The bound holds for 5003 options only if the rows are painted by the view, so it would catch
    // a change to one widget per row.
    EXPECT_LT(sheet->findChildren<QWidget *>().size(), 20) << "no widget per option";
    list->setFocus();
    // End moves to the last row and Return chooses it. Values count from 0, so the last of 5003
    // options is 5002.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(waitForFuture(std::move(chosen)), std::optional<int>(5002));
}

TEST(PhoneKitTabShell, PagesAreBuiltOnFirstShowAndKeptAndBackGoesToTheFirstTab)
{
    std::vector<int> built;
    std::vector<MobileTab> tabs;
    for (int i = 0; i < 4; ++i)
        tabs.push_back({.label = QStringLiteral("Tab %1").arg(i), .appleIcon = AppIcon::Menu, .appleActiveIcon = AppIcon::Menu, .materialIcon = AppIcon::Menu, .materialSelectedIcon = AppIcon::Menu, .buildPage = [&built, i] {
                            // The index is captured by value so that each tab keeps its own, while
                            // built is shared by reference and records the order in which pages
                            // are made.
                            built.push_back(i);
                            return new QLabel(QStringLiteral("page %1").arg(i));
                        }});
    std::vector<int> reported;
    MobileTabShell shell(std::move(tabs), 2, [&reported](int index) { reported.push_back(index); });
    // Only the starting tab is built, and page() gives null for a tab that has not been shown yet.
    EXPECT_EQ(built, std::vector<int>{2});
    EXPECT_EQ(shell.page(0), nullptr);
    QWidget *second = shell.page(2);

    Haptics::clearRecord();
    shell.choose(2);
    EXPECT_TRUE(reported.empty()) << "the shown tab again does nothing";
    EXPECT_TRUE(Haptics::recorded().empty()) << "and gives no haptic";
    shell.choose(3);
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
    // choose() reports the tab but does not switch to it. The shell moves only when the owner
    // calls setIndex().
    EXPECT_EQ(shell.index(), 2) << "the owner decides";
    shell.setIndex(3);
    shell.setIndex(2);
    // Going to 3 and back to 2 adds a single entry, because tab 2 was built at the start and is
    // reused.
    EXPECT_EQ(built, (std::vector<int>{2, 3}));
    EXPECT_EQ(shell.page(2), second) << "a revisited page keeps its state";

    shell.setIndex(3);
    reported.clear();
    // False means that the shell has used the request itself by reporting tab 0. It does not move
    // there, so the test sets the index before asking again.
    EXPECT_FALSE(shell.requestBack());
    EXPECT_EQ(reported, std::vector<int>{0});
    shell.setIndex(0);
    EXPECT_TRUE(shell.requestBack()) << "on the first tab a back request leaves";
}

} // namespace
} // namespace oz::test
