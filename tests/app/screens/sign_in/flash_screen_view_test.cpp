/*
 * Shows the start-up view and checks its wording, its typeface, and that its logo is loaded and
 * its animation runs.
 */
#include "screens/sign_in/flash_screen_view.h"

#include "components/logo.h"
#include "components/lottie_view.h"
#include "core/theme/app_fonts.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(FlashScreenView, ShowsBrandInTheShippedTypefaceAndPlaysTheAnimation)
{
    // Has to come before the view is built, because Qt silently uses another family for one that
    // is not registered.
    ASSERT_TRUE(AppFonts::load());
    FlashScreenView view;
    view.resize(1280, 720);
    view.show();
    auto *word = view.findChild<QLabel *>(QStringLiteral("brandWord"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), QStringLiteral("quenmar"));
    // QFontInfo gives the family really in use; QFont::family() would return the requested name
    // even after a substitution.
    EXPECT_EQ(QFontInfo(word->font()).family(), QStringLiteral("Plus Jakarta Sans"));
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("tagline"))->text(),
              QStringLiteral("Streamlining Large-Format Printing."));
    EXPECT_TRUE(view.findChild<Logo *>()->isLoaded());
    ASSERT_TRUE(view.animation()->isLoaded());
    EXPECT_TRUE(view.animation()->isPlaying());
    const int first = view.animation()->currentFrame();
    // A playing flag alone could go with a picture that stands still, so the frame number has to
    // change within 2000 ms.
    EXPECT_TRUE(oz::test::waitUntil([&] { return view.animation()->currentFrame() != first; }, 2000)) << "the animation moves on";
    EXPECT_FALSE(test::snapshot(&view, QStringLiteral("app_screens/flash_screen_light")).isEmpty());
}

} // namespace
} // namespace oz
