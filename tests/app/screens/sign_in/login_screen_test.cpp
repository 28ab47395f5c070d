/*
 * Checks where the sign-in page puts its card and writes pictures of the page at rest, registering
 * and loading. The box cases need only a size and never show the page, while the picture test
 * shows it and waits for each animation to end before it takes a snapshot. Both build the page
 * directly on a provider container, without a navigator or a server.
 */
#include "screens/sign_in/login_screen.h"

#include "screens/sign_in/background/login_background.h"
#include "screens/sign_in/loading_caption.h"
#include "screens/sign_in/login_form_card.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz {
namespace {

struct BoxCase {
    const char *name;
    int width;
    int boxWidth;
};

// GoogleTest finds this by its argument type and prints the row's name in place of its raw bytes.
void PrintTo(const BoxCase &row, std::ostream *out)
{
    *out << row.name;
}

class LoginScreenBox : public testing::TestWithParam<BoxCase> {};

// The box spans the full height and starts at the left edge; only its width depends on the page.
TEST_P(LoginScreenBox, CentresTheCardInTheLeftHalfWhenWide)
{
    tk::ProviderContainer container;
    LoginScreen screen(container.ref());
    screen.resize(GetParam().width, 720);
    EXPECT_EQ(screen.formBox(), QRect(0, 0, GetParam().boxWidth, 720));
}

// The switch lies between 745 and 746: 745 keeps its whole width, 746 is halved to 373 and 1280 to
// 640. The names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LoginScreen, LoginScreenBox,
                         testing::Values(BoxCase{"narrow_745", 745, 745}, BoxCase{"wide_746", 746, 373},
                                         BoxCase{"window_1280", 1280, 640}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoginScreen, WritesPngs)
{
    tk::ProviderContainer container;
    LoginScreen screen(container.ref());
    screen.resize(1280, 720);
    screen.show();
    const auto *background = screen.findChild<LoginBackground *>();
    ASSERT_TRUE(background);
    // Once the cards have risen the backdrop slows to its steady frames.
    ASSERT_TRUE(oz::test::waitUntil([background] { return background->frameInterval() == LoginBackground::kSteadyFrame; }, 5000))
        << "the backdrop's entrance";
    EXPECT_DOUBLE_EQ(background->scene().entry, 1.0);
    // The card's corner is mapped into the page's coordinates, the ones formBox uses; its own
    // position is relative to its parent.
    const QRect card(screen.form()->mapTo(&screen, QPoint(0, 0)), screen.form()->size());
    EXPECT_TRUE(screen.formBox().contains(card)) << "the card sits in its box";
    EXPECT_FALSE(test::snapshot(&screen, QStringLiteral("app_screens/login_screen_light")).isEmpty());
    screen.form()->setSigningIn(false);
    // The card is laid out again for its four fields before it is pictured.
    ASSERT_TRUE(test::runUntilIdle());
    EXPECT_FALSE(test::snapshot(&screen, QStringLiteral("app_screens/login_screen_register_light")).isEmpty());
    // Loading starts while the form is still in registration mode, so the third picture shows the
    // caption under the four fields.
    screen.form()->setLoading(true);
    ASSERT_TRUE(test::waitForAnimationsToEnd(screen)) << "the caption's fade";
    const auto *caption = screen.findChild<LoadingCaption *>();
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Please wait"));
    EXPECT_FALSE(test::snapshot(&screen, QStringLiteral("app_screens/login_screen_loading_light")).isEmpty());
}

} // namespace
} // namespace oz
