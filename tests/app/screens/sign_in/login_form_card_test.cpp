/*
 * Checks the sign-in card and its loading caption as a user would see them. The card is driven
 * through its child widgets, found by object name, and is read back through their text, visibility
 * and enabled state and through its own getters. It only signals that the form should be sent, so
 * the tests need no server. The caption is checked twice: its list of texts by itself, and its
 * timing on a fake clock.
 */
#include "screens/sign_in/login_form_card.h"

#include "screens/sign_in/loading_caption.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace oz {
namespace {

// Searches the whole tree below the parent. ASSERT cannot be used in a function that returns a
// value, so a missing child is reported by name and the null pointer is still returned.
template <typename T>
T *child(const QWidget &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(const LoginFormCard &card, const char *label)
{
    return child<QLabel>(card, label)->text();
}

TEST(LoginFormCard, SwitchesModesAndKeepsWhatWasTyped)
{
    LoginFormCard card;
    // isVisible() is true only when the parents are shown as well, so without this the visibility
    // checks would fail for every field.
    card.show();
    EXPECT_TRUE(card.isSigningIn());
    EXPECT_EQ(text(card, "title"), QStringLiteral("Welcome back"));
    EXPECT_EQ(text(card, "subtitle"), QStringLiteral("Log in to your quenmar workspace"));
    EXPECT_EQ(child<QAbstractButton>(card, "submitButton")->text(), QStringLiteral("Log in"));
    EXPECT_FALSE(child<QLineEdit>(card, "nameField")->isVisible());
    EXPECT_TRUE(child<QAbstractButton>(card, "forgotPasswordButton")->isVisible());

    QTest::keyClicks(child<QLineEdit>(card, "emailField"), QStringLiteral("a@b.co"));
    child<QAbstractButton>(card, "modeSwitchButton")->click();
    EXPECT_FALSE(card.isSigningIn());
    EXPECT_EQ(text(card, "title"), QStringLiteral("Create your account"));
    EXPECT_EQ(text(card, "subtitle"), QStringLiteral("Set up your account to get started"));
    EXPECT_EQ(text(card, "modeQuestion"), QStringLiteral("Already registered?"));
    EXPECT_EQ(child<QAbstractButton>(card, "modeSwitchButton")->text(), QStringLiteral("Log in"));
    EXPECT_EQ(child<QAbstractButton>(card, "submitButton")->text(), QStringLiteral("Create account"));
    EXPECT_TRUE(child<QLineEdit>(card, "nameField")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(card, "confirmationField")->isVisible());
    EXPECT_FALSE(child<QAbstractButton>(card, "forgotPasswordButton")->isVisible());
    // The address was typed in sign-in mode and is read after the switch, so changing modes may
    // not clear or rebuild the field.
    EXPECT_EQ(card.email(), QStringLiteral("a@b.co"));
}

TEST(LoginFormCard, ThePasswordFieldsEyeAloneRevealsBothPasswordFields)
{
    LoginFormCard card;
    auto *password = child<QLineEdit>(card, "passwordField");
    auto *confirmation = child<QLineEdit>(card, "confirmationField");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Each field has its lock; only the password field has the eye.
    EXPECT_EQ(password->actions().size(), 2);
    EXPECT_EQ(confirmation->actions().size(), 1);
    // Triggers the action directly, which needs neither a click on the icon nor a shown card.
    child<QAction>(card, "passwordVisibilityToggle")->trigger();
    EXPECT_FALSE(card.isPasswordHidden());
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(confirmation->echoMode(), QLineEdit::Normal);
}

TEST(LoginFormCard, LoadingDisablesEveryInputAndShowsTheAnimation)
{
    LoginFormCard card;
    // Registering is the mode that shows the name and confirmation fields, so all four inputs are
    // in use when loading begins.
    card.setSigningIn(false);
    card.show();
    card.setLoading(true);
    for (const char *name : {"nameField", "emailField", "passwordField", "confirmationField"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(child<QLineEdit>(card, name)->isEnabled());
    }
    EXPECT_FALSE(child<QAbstractButton>(card, "modeSwitchButton")->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(card, "forgotPasswordButton")->isEnabled());
    EXPECT_FALSE(child<QAction>(card, "passwordVisibilityToggle")->isEnabled());
    // The button is hidden and not just disabled, and the caption is seen in its stead until
    // loading ends.
    EXPECT_FALSE(child<QAbstractButton>(card, "submitButton")->isVisible());
    auto *caption = child<LoadingCaption>(card, "loadingCaption");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), QStringLiteral("Please wait"));

    card.setLoading(false);
    EXPECT_TRUE(child<QAbstractButton>(card, "submitButton")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(card, "emailField")->isEnabled());
    EXPECT_TRUE(child<QAbstractButton>(card, "modeSwitchButton")->isEnabled());
}

TEST(LoginFormCard, SubmitAndReturnKeyAskTheScreenToAct)
{
    LoginFormCard card;
    QSignalSpy submits(&card, &LoginFormCard::submitRequested);
    child<QAbstractButton>(card, "submitButton")->click();
    QTest::keyClick(child<QLineEdit>(card, "passwordField"), Qt::Key_Return);
    // One signal from the click and one from the Return key. A key press that both sent the form
    // and clicked the button would make it 3.
    EXPECT_EQ(submits.count(), 2);
}

// One round is 5 + 9 + 16 = 30 entries, and two rounds make the 60. In the second round the three
// texts therefore begin at 30, 35 and 44.
TEST(LoadingCaption, FadesThroughThirtyTextsTwice)
{
    const QStringList texts = LoadingCaption::sequence();
    ASSERT_EQ(texts.size(), 60);
    for (int round = 0; round < 2; ++round) {
        const int base = round * 30;
        EXPECT_EQ(texts.mid(base, 5), QStringList(5, QStringLiteral("Please wait")));
        EXPECT_EQ(texts.mid(base + 5, 9), QStringList(9, QStringLiteral("One Moment...")));
        EXPECT_EQ(texts.mid(base + 14, 16), QStringList(16, QStringLiteral("Logging you in...")));
    }
}

TEST(LoadingCaption, MovesOnAfterTheFadeAndTwoSecondPause)
{
    using namespace std::chrono_literals;
    // Built before the caption, whose timer runs on it, and so destroyed after it.
    tk::FakeClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    LoadingCaption caption;
    caption.restart();
    EXPECT_EQ(caption.step(), 0);
    const std::chrono::milliseconds shown(LoadingCaption::kFadeMs + LoadingCaption::kPauseMs);
    // Stopping 1 ms short and then adding that last millisecond pins the moment of the change from
    // both sides.
    clock.advance(shown - 1ms);
    EXPECT_EQ(caption.step(), 0);
    clock.advance(1ms);
    EXPECT_EQ(caption.step(), 1);
    // The step has moved on but the words have not, since the first five entries are the same
    // text. The step is therefore what shows progress here.
    EXPECT_EQ(caption.text(), QStringLiteral("Please wait"));
    clock.advance(shown);
    EXPECT_EQ(caption.step(), 2);
    caption.stop();
    // Three full periods go by after stop(); a timer left running would have moved the step past
    // 2.
    clock.advance(shown * 3);
    EXPECT_EQ(caption.step(), 2);
}

} // namespace
} // namespace oz
