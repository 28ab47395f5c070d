/*
 * Drives the user menu in the shell's top bar by mouse and keyboard and checks what each step
 * leaves behind. The chip opens a card; the card's sign-out entry first shows a question, and
 * confirming it ends the session, after a second question when an editor holds unsaved work. The
 * end of a session is read from the navigator's routes, the stored token and CurrentUser.
 * CurrentUser and AppSession are shared by the whole process, so tests that sign out wait until
 * the user is forgotten before they finish.
 */
#include "components/confirm_dialog.h"
#include "components/unsaved_work_question.h"
#include "components/user_menu_chip.h"
#include "core/services/app_session.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "self_update/update_check_notifier.h"
#include "tests/app/screens/shell/admin_shell_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>

namespace oz::test {
namespace {

class UserMenuChipTest : public AdminShellTest
{
protected:
    // Null when the shell did not open or has no chip, so one assertion on the chip covers both.
    UserMenuChip *chipOf(AdminDesktopDashboardScreen *shell) { return shell ? shell->topBar()->findChild<UserMenuChip *>() : nullptr; }
    // A missing parent or label gives an empty text, which then fails the comparison with the
    // expected one instead of crashing.
    static QString textOf(const QWidget *parent, const char *name)
    {
        const auto *shown = parent ? parent->findChild<QLabel *>(QString::fromLatin1(name)) : nullptr;
        return shown ? shown->text() : QString();
    }
};

TEST_F(UserMenuChipTest, NamesAndInitialsOfTheChipAndTheCard)
{
    // One name with the short form expected on the chip, the single letter of the chip's avatar
    // and the letters of the card's avatar.
    struct Case {
        const char *name;
        const char *shortName;
        const char *chip;
        const char *card;
    };
    // "Jane Doe" shortens to "Jane D." with J on the chip and JD on the card; a single word stays
    // whole and gives one letter in both; an empty name keeps an empty short form but falls back
    // to A.
    for (const Case &row : {Case{"Jane Doe", "Jane D.", "J", "JD"}, Case{"Jane", "Jane", "J", "J"}, Case{"", "", "A", "A"}}) {
        SCOPED_TRACE(row.name);
        const User jane(std::nullopt, QStringLiteral("jane@print.example"), QString::fromLatin1(row.name), QStringLiteral("production-head"),
                        QStringLiteral("u1"), QStringLiteral("org1"));
        const UserMenuChip chip(jane, []() -> QCoro::Task<> { co_return; }, ScreenTheme{});
        EXPECT_EQ(chip.shortName(), row.shortName);
        // The chip's letter is checked through the helper with a length of 1, while the card's is
        // read from its label below.
        EXPECT_EQ(avatarLetters(QString::fromLatin1(row.name), 1), row.chip);
        const UserMenuCard card(jane, [] {}, []() -> QCoro::Task<> { co_return; }, ScreenTheme{});
        EXPECT_EQ(textOf(&card, "cardAvatar"), row.card);
        EXPECT_EQ(textOf(&card, "roleBadge"), "PRODUCTION-HEAD") << "the role in capitals, hyphen kept";
    }
}

TEST_F(UserMenuChipTest, SignOutAsksFirstThenLandsOnTheSignInScreenAlone)
{
    // Signing in comes before the shell opens, so there is a user and a token whose loss can be
    // seen later.
    signIn("admin");
    AdminDesktopDashboardScreen *shell = open();
    UserMenuChip *chip = chipOf(shell);
    ASSERT_TRUE(chip);
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(chip->isOpen());
    UserMenuCard *card = chip->card();
    QWidget *signOut = nullptr;
    // All entries share one object name, so the wanted one is told apart by its accessible name.
    for (QWidget *item : card->findChildren<QWidget *>(QStringLiteral("userMenuItem")))
        if (item->accessibleName() == "Sign out")
            signOut = item;
    ASSERT_TRUE(signOut);
    QTest::mouseClick(signOut, Qt::LeftButton);
    EXPECT_TRUE(card->isConfirming());
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("cancelSignOut")), Qt::LeftButton);
    EXPECT_FALSE(card->isConfirming());
    EXPECT_TRUE(chip->isOpen()) << "Cancel keeps the menu";
    EXPECT_TRUE(CurrentUser::value());

    // The entry found earlier is clicked again, so it has to survive the question being shown and
    // cancelled.
    QTest::mouseClick(signOut, Qt::LeftButton);
    QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("confirmSignOut")), Qt::LeftButton);
    // The list names the login route alone: a shell left beneath it would fail.
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_FALSE(fixture.transport.storedToken()) << "the token is gone";
    // Waited for, too, so that no test after this one has its user forgotten under it.
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); })) << "the user is forgotten";
}

TEST_F(UserMenuChipTest, SignOutAsksAboutAnEditorsUnsavedWorkAndACancelStaysSignedIn)
{
    signIn("admin");
    AdminDesktopDashboardScreen *shell = open();
    UserMenuChip *chip = chipOf(shell);
    ASSERT_TRUE(chip);
    // An editor in the workspace holding a draft, as the forms declare theirs.
    auto *editor = new QWidget(shell->workspace());
    // The workspace owns the plain widget standing in for a form. It reports itself dirty every
    // time, so the question returns at the second sign-out too.
    declareUnsavedWork(editor, {.isDirty = [] { return true; }});
    // Goes through the menu as far as the confirmed sign-out. The chip is clicked only if the menu
    // is closed, since a cancelled round may have left it open.
    const auto signOutConfirmed = [&] {
        if (!chip->isOpen())
            QTest::mouseClick(chip, Qt::LeftButton);
        UserMenuCard *card = chip->card();
        for (QWidget *item : card->findChildren<QWidget *>(QStringLiteral("userMenuItem")))
            if (item->accessibleName() == "Sign out")
                QTest::mouseClick(item, Qt::LeftButton);
        QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("confirmSignOut")), Qt::LeftButton);
    };
    // Waits for the question about unsaved work, recognised by its "Discard" button, then presses
    // the button of the given name. A failed ASSERT leaves just this lambda, not the test.
    const auto answer = [this](const char *button) {
        ConfirmDialog *question = nullptr;
        ASSERT_TRUE(oz::test::waitUntil([&] { return (question = fixture.navigator->findChild<ConfirmDialog *>()) != nullptr; }));
        EXPECT_EQ(question->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->text(), "Discard");
        question->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
    };

    signOutConfirmed();
    answer("cancelButton");
    // The checks that follow are about something not happening, so events and requests are first
    // run dry; a sign-out that went ahead despite the cancel would show by then.
    ASSERT_TRUE(oz::test::runUntilIdle() && fixture.transport.roundTrip());
    EXPECT_TRUE(CurrentUser::value()) << "Cancel stays signed in";
    EXPECT_TRUE(fixture.transport.storedToken());
    EXPECT_EQ(fixture.navigator->currentPage(), shell);

    // Asked a second time, the draft must raise the question again: the earlier cancel does not
    // count as an answer.
    signOutConfirmed();
    answer("confirmButton");
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin})) << fixture.navigator->routeNames().join(' ').toStdString();
    EXPECT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); })) << "the user is forgotten";
}

TEST_F(UserMenuChipTest, SigningOutReadsTheUpdateFeedNoMore)
{
    const QString feedPath = QStringLiteral("/updates/appcast.xml");
    // As the session scope does: the next session opens on its start route on the next turn.
    QObject::connect(
        &AppSession::instance(), &AppSession::epochChanged, &fixture.window,
        [this] { fixture.navigator->pushNamed(AppSession::initialRoute()); }, Qt::QueuedConnection);
    AdminDesktopDashboardScreen *shell = open();
    UserMenuChip *chip = chipOf(shell);
    ASSERT_TRUE(chip);
    // The shell's own read is waited for first, so that the total of 1 at the end means the
    // sign-out added none.
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo(feedPath) == 1; })) << "the shell's own check";
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(updateCheckProvider).checking; }));

    QTest::mouseClick(chip, Qt::LeftButton);
    for (QWidget *item : chip->card()->findChildren<QWidget *>(QStringLiteral("userMenuItem")))
        if (item->accessibleName() == "Sign out")
            QTest::mouseClick(item, Qt::LeftButton);
    QTest::mouseClick(chip->card()->findChild<QAbstractButton *>(QStringLiteral("confirmSignOut")), Qt::LeftButton);
    // Two login routes are expected: one from the sign-out itself and one pushed by the
    // epochChanged connection above.
    ASSERT_TRUE(fixture.waitForRoutes({routes::kLogin, routes::kLogin}));
    ASSERT_TRUE(oz::test::waitUntil([] { return !CurrentUser::value(); }));
    // Gives a request already on its way time to be counted before the total is read.
    ASSERT_TRUE(fixture.transport.roundTrip());

    EXPECT_EQ(requestsTo(feedPath), 1) << "neither sign-in screen of the sign-out reads the feed";
}

TEST_F(UserMenuChipTest, AClickBesideTheCardClosesItAndReachesNothingElse)
{
    AdminDesktopDashboardScreen *shell = open();
    UserMenuChip *chip = chipOf(shell);
    ASSERT_TRUE(chip);
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(chip->isOpen());
    QWidget *printers = shell->sidebar()->item("Printers");
    QWidget *barrier = fixture.navigator->overlay()->findChild<QWidget *>(QStringLiteral("userMenuBarrier"));
    ASSERT_TRUE(barrier);
    // The centre of the Printers row is turned into the barrier's coordinates, so the click falls
    // on the barrier exactly where that row lies beneath it.
    QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->mapFromGlobal(printers->mapToGlobal(printers->rect().center())));
    EXPECT_TRUE(oz::test::waitUntil([chip] { return !chip->isOpen(); }, 2000));
    // A click passed on through the event queue would be handled here, before the view is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(shell->state().currentView, AdminView::overview) << "the row beneath was not clicked";

    QTest::mouseClick(chip, Qt::LeftButton);
    QWidget *profile = nullptr;
    for (QWidget *item : chip->card()->findChildren<QWidget *>(QStringLiteral("userMenuItem")))
        if (item->accessibleName() == "Profile")
            profile = item;
    ASSERT_TRUE(profile);
    QTest::mouseClick(profile, Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([chip] { return !chip->isOpen(); }, 2000)) << "an entry only closes the menu";
}

TEST_F(UserMenuChipTest, TheMenuOpensMovesAndClosesFromTheKeyboard)
{
    AdminDesktopDashboardScreen *shell = open();
    UserMenuChip *chip = chipOf(shell);
    ASSERT_TRUE(chip);
    chip->setFocus();
    QTest::keyClick(chip, Qt::Key_Return);
    ASSERT_TRUE(chip->isOpen());
    // The focus moves from the chip to the card after opening, so it is waited for; a key sent too
    // early would go to the wrong widget.
    ASSERT_TRUE(oz::test::waitUntil([chip] { return chip->card()->hasFocus(); }));
    // Each key goes to whatever has the focus at that moment, because the key before may have
    // moved it: Down goes from the card to Profile, and Escape is then pressed on that entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Profile");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(oz::test::waitUntil([chip] { return !chip->isOpen(); }, 2000));
}

TEST_F(UserMenuChipTest, SnapshotsOfTheOpenCardInBothThemes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The theme is set before the shell opens, so everything in this pass is built with it.
        setPlatformDark(dark);
        AdminDesktopDashboardScreen *shell = open();
        UserMenuChip *chip = chipOf(shell);
        ASSERT_TRUE(chip);
        // Both the shell's entrance and the card's opening must be over before the picture, or it
        // would show a frame in between.
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the shell's entrance";
        chip->show();
        ASSERT_TRUE(chip->isOpen());
        ASSERT_TRUE(waitForAnimationsToEnd(fixture.window)) << "the card's opening";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/user_menu_open_%1").arg(dark ? "dark" : "light")).isEmpty());
        for (QWidget *item : chip->card()->findChildren<QWidget *>(QStringLiteral("userMenuItem")))
            if (item->accessibleName() == "Sign out")
                QTest::mouseClick(item, Qt::LeftButton);
        ASSERT_TRUE(chip->card()->isConfirming());
        // The card reports that it is confirming before the row need be visible, so the row itself
        // is waited for, and then the layout.
        ASSERT_TRUE(oz::test::waitUntil([chip] {
            const auto *row = chip->card()->findChild<QWidget *>(QStringLiteral("logoutConfirmRow"));
            return row && row->isVisible();
        })) << "the sign-out asks first";
        ASSERT_TRUE(runUntilIdle()) << "the card's layout takes the row in";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("app_screens/user_menu_confirm_%1").arg(dark ? "dark" : "light")).isEmpty());
        // Closed and waited for, so that the next pass opens its own shell with no card left from
        // this one.
        chip->close();
        EXPECT_TRUE(oz::test::waitUntil([chip] { return !chip->isOpen(); }, 2000)) << "the card's closing";
    }
}

} // namespace
} // namespace oz::test
