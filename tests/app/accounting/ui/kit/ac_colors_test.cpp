/*
 * Checks that accounting colours follow the platform look and that layouts follow the window's
 * width. The palette tests flip the look through a PlatformLookScope and read the colours again,
 * since a getter answers for the look in force at the time of the call. The phone tests resize a
 * window around the 700 limit and watch the page inside it.
 */
#include "accounting/src/ui/kit/ac_colors.h"

#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace oz::accounting {
namespace {

struct PaletteRow {
    const char *name;
    // Holds the getter, not a colour, so that one row can be asked again after the flip.
    std::function<QColor()> color;
    QRgb light;
    QRgb dark;
};

TEST(AcPalette, EveryGetterAnswersTheValueOfTheApplicationsLook)
{
    const PaletteRow rows[] = {
        {"sidebarLine", &AcColors::sidebarLine, 0x10FFFFFF, 0x14FFFFFF},
        {"blue", &AcColors::blue, 0xFF2563EB, 0xFF3B82F6},
        {"ink", &AcColors::ink, 0xFF16202C, 0xFFF1F5F9},
        {"slate50", &AcColors::slate50, 0xFFF6F7F9, 0xFF111A2A},
        {"surface", &AcColors::surface, 0xFFFFFFFF, 0xFF151E2E},
        {"red700", &AcColors::red700, 0xFFA12A1F, 0xFFFCA5A5},
        {"navyLine", &AcColors::navyLine, 0xFF243D5A, 0xFF263247},
    };
    for (const PaletteRow &row : rows) {
        SCOPED_TRACE(row.name);
        oz::test::PlatformLookScope look(false);
        // Compared with alpha, which rgb() would drop: sidebarLine is white in both looks and
        // differs only in its alpha, 0x10 against 0x14.
        EXPECT_EQ(row.color().rgba(), row.light);
        look.set(true);
        EXPECT_EQ(row.color().rgba(), row.dark);
    }
}

TEST(AcPalette, AStyleReadAcrossAFlipDiffersInItsColourAlone)
{
    oz::test::PlatformLookScope look(false);
    const AcTextStyle light = AcText::pageTitle();
    look.set(true);
    const AcTextStyle dark = AcText::pageTitle();
    EXPECT_EQ(light.font, dark.font);
    EXPECT_NE(light.color, dark.color);
    EXPECT_EQ(dark.color, AcColors::ink());
}

TEST(AcPalette, AFlipOfTheLookRetonesAnAccountingViewOnceAndARepaintNone)
{
    oz::test::PlatformLookScope look(false);
    QWidget view;
    int applied = 0;
    std::vector<QColor> seen;
    // Applies the tones once straight away, hence the count of 1 before any flip.
    keepToned(&view, [&] {
        ++applied;
        seen.push_back(AcColors::surface());
    });
    ASSERT_EQ(applied, 1);

    look.set(true);
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(seen.back(), QColor::fromRgba(0xFF151E2E)) << "the palette is the look's by the time the view is re-toned";

    // Sets the look it already has, which must not count as a flip.
    look.set(true);
    view.repaint();
    EXPECT_EQ(applied, 2) << "no flip, nothing re-toned";
}

TEST(AcPalette, AFactInAStyleOfItsOwnTakesTheColoursOfANewLook)
{
    oz::test::PlatformLookScope look(false);
    // Passes the style's function and not its result, so the colour can be worked out anew for
    // each look.
    const std::unique_ptr<AcKeyValue> total(AcKeyValue::text("Total", "AED 13,072,500.00", &AcText::pageTitle));
    const auto *value = total->findChild<QLabel *>("acValue");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->styleSheet(), plainTextStyle(AcColors::ink()));
    look.set(true);
    EXPECT_EQ(value->styleSheet(), plainTextStyle(AcColors::ink())) << "the dark look's ink, not the light one's on a dark panel";
}

TEST(AcPhone, AWindowOfAtMost700IsAPhone)
{
    EXPECT_TRUE(isAcPhoneWidth(390));
    EXPECT_TRUE(isAcPhoneWidth(700));
    // A fractional width just above the limit is no phone; cutting it to 700 would give the wrong
    // answer.
    EXPECT_FALSE(isAcPhoneWidth(700.5));
    EXPECT_FALSE(isAcPhoneWidth(701));
}

TEST(AcPhone, PagesAreInsetByTheWindowsWidth)
{
    QWidget window;
    QWidget page(&window);
    window.resize(700, 600);
    EXPECT_TRUE(isAcPhone(&page));
    // The page itself is never resized; the width of its window decides.
    EXPECT_EQ(acPagePaddingOf(&page), QMargins(16, 12, 16, 24));
    window.resize(701, 600);
    EXPECT_FALSE(isAcPhone(&page));
    EXPECT_EQ(acPagePaddingOf(&page), QMargins(24, 16, 24, 20));
}

TEST(AcPhone, TheWatchTellsEachCrossingOfTheWidthOnce)
{
    QWidget window;
    window.resize(1280, 720);
    window.show();
    auto *page = new QWidget(&window);
    std::vector<bool> arranged;
    new AcPhoneWatch(page, [&](bool phone) { arranged.push_back(phone); });
    // The watch reports false at the start, for 1280. Then 1000 crosses nothing, 700 reports true,
    // 600 stays a phone, and 701 reports false.
    for (const int width : {1000, 700, 600, 701}) {
        window.resize(width, 720);
        // Lets each width arrive before the next one, so that no crossing is skipped.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(arranged, (std::vector<bool>{false, true, false}));
}

} // namespace
} // namespace oz::accounting
