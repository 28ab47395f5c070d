// The security section and its password dialog against a loopback server: the checks before
// anything is sent, what a change sends, success and refusal, and the sign-out it hands on.
#include "screens/settings/change_password_dialog.h"
#include "screens/settings/security_section.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_panel.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/settings/settings_section_fixture.h"
#include "tests/support/wait_for.h"

#include <QCheckBox>
#include <QLineEdit>

#include <tuple>

namespace oz::test {
namespace {

using settings::ChangePasswordDialog;
using settings::SecuritySection;

// Works on two levels: the SecuritySection itself, and the ChangePasswordDialog that its button
// puts on the fixture's navigator. Dialog tests go through openDialog(), type with fill(), then
// submit by button or by Enter. A failed check shows up at once in error(), while a server's
// answer has to be waited for. A success is reported through oks and takes the route
// "changePasswordDialog" off the navigator; a refusal stays in the dialog. Signing out is only
// handed on, and the fixture counts it in signOuts.
class SecuritySectionTest : public SettingsSectionTest
{
protected:
    SecuritySection *open(bool compact = false) { return show(new SecuritySection(actions(), compact, ScreenTheme::current())); }

    ChangePasswordDialog *openDialog(bool compact = false)
    {
        // Goes through the real button, so the dialog opens on the navigator just as it does for a
        // user.
        SecuritySection *section = open(compact);
        section->changePasswordButton()->button()->click();
        // The cast gives null when the current page is not the dialog itself, and the dialog is
        // then searched for below the navigator. Null can still come back, so callers assert on
        // the result.
        auto *dialog = qobject_cast<ChangePasswordDialog *>(fixture.navigator->currentPage());
        if (!dialog)
            dialog = fixture.navigator->findChild<ChangePasswordDialog *>();
        return dialog;
    }

    // Fills all three fields each time, so a row of a table does not depend on what the row before
    // it typed.
    static void fill(ChangePasswordDialog *dialog, const QString &current, const QString &next, const QString &confirmation)
    {
        retype(dialog->currentField()->lineEdit(), current);
        retype(dialog->newField()->lineEdit(), next);
        retype(dialog->confirmField()->lineEdit(), confirmation);
    }
};

TEST_F(SecuritySectionTest, SignOutRunsThePagesSignOut)
{
    SecuritySection *section = open();
    section->signOutButton()->button()->click();
    // One click is enough: the section asks no question of its own and runs the callback it got
    // from actions().
    EXPECT_EQ(signOuts, 1);
}

TEST_F(SecuritySectionTest, TheDialogChecksBeforeSendingAndSendsNothingOnAFailedCheck)
{
    ChangePasswordDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // Each row fails one check and passes those before it. "short77" has seven characters, one too
    // few. "samepass1" is long enough and confirmed, so only the comparison with the current
    // password is left to fail. An empty confirmation is reported as a mismatch, not as a field
    // left empty.
    const struct {
        const char *name;
        QString current, next, confirmation, expected;
    } cases[] = {
        {"empty_current", "", "newpass12", "newpass12", "Fill in all fields."},
        {"seven", "oldpass12", "short77", "short77", "New password must be at least 8 characters."},
        {"mismatch", "oldpass12", "newpass12", "newpass13", "New passwords don’t match."},
        {"empty_confirmation", "oldpass12", "newpass12", "", "New passwords don’t match."},
        {"same", "samepass1", "samepass1", "samepass1", "New password must be different from the current one."},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        fill(dialog, row.current, row.next, row.confirmation);
        dialog->submitButton()->button()->click();
        // Read straight after the click: these checks end without waiting for the server. The
        // dialog is shared by all rows, so each message has to replace the last one.
        EXPECT_EQ(dialog->error(), row.expected);
        EXPECT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("inlineError")));
    }
    // Lets any request that slipped out reach the server first, so that the empty list below
    // proves something.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo(QStringLiteral("/users/me/password")).isEmpty());
}

TEST_F(SecuritySectionTest, EnterInTheConfirmationSubmitsAndSuccessClosesWithAToast)
{
    server().route("PUT", QStringLiteral("/users/me/password"), ScriptedReply::json(200, R"({"message":"ok"})"));
    ChangePasswordDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    // "exactly8" has eight characters, the shortest new password that is accepted.
    fill(dialog, QStringLiteral("oldpass12"), QStringLiteral("exactly8"), QStringLiteral("exactly8"));
    // Return in the last field has to do the same as the submit button, which this test never
    // clicks.
    QTest::keyClick(dialog->confirmField()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(oz::test::waitUntil([&] { return oks.contains(QStringLiteral("Password changed")); }, 5000));
    // Waited for apart from the toast, since the toast alone does not show that the dialog's route
    // has gone.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !fixture.navigator->routeNames().contains(QStringLiteral("changePasswordDialog")); }, 2000));
    const QList<RecordedRequest> sent = requestsTo(QStringLiteral("/users/me/password"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "PUT");
    // The confirmation is compared in the dialog and is not part of the body.
    EXPECT_EQ(tk::Json::parse(sent[0].body.toStdString()), tk::Json::parse(R"({"currentPassword":"oldpass12","newPassword":"exactly8"})"));
    EXPECT_TRUE(CurrentUser::value()) << "the user stays signed in";
    EXPECT_EQ(signOuts, 0);
}

TEST_F(SecuritySectionTest, ARefusalStandsInTheDialogWithTheFieldsKept)
{
    server().route("PUT", QStringLiteral("/users/me/password"), ScriptedReply::json(400, R"({"message":"Current password is incorrect"})"));
    ChangePasswordDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    fill(dialog, QStringLiteral("wrongpass"), QStringLiteral("newpass12"), QStringLiteral("newpass12"));
    dialog->submitButton()->button()->click();
    // These three are read right after the click, before the test starts waiting for the reply, so
    // they see the dialog while its request is under way.
    EXPECT_TRUE(dialog->busy());
    EXPECT_FALSE(dialog->panel()->closeButton()->isVisible()) << "no close button while busy";
    // Without an action the button cannot send the same change twice.
    EXPECT_FALSE(dialog->submitButton()->hasAction());
    ASSERT_TRUE(oz::test::waitUntil([&] { return !dialog->busy(); }, 5000));
    // The reply's own message stands in the dialog, so the user can correct the current password
    // without typing everything again.
    EXPECT_EQ(dialog->error(), "Current password is incorrect");
    EXPECT_EQ(dialog->currentField()->text(), "wrongpass");
    EXPECT_EQ(dialog->newField()->text(), "newpass12");
    EXPECT_TRUE(dialog->panel()->closeButton()->isVisible());
    EXPECT_TRUE(oks.isEmpty());
    EXPECT_TRUE(fixture.navigator->routeNames().contains(QStringLiteral("changePasswordDialog")));
}

TEST_F(SecuritySectionTest, ShowPasswordsUncoversAllThreeFields)
{
    ChangePasswordDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->showPasswords()->isChecked());
    for (settings::Field *field : {dialog->currentField(), dialog->newField(), dialog->confirmField()})
        EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    // One checkbox governs all three fields, so none of them may keep its own state.
    dialog->showPasswords()->click();
    for (settings::Field *field : {dialog->currentField(), dialog->newField(), dialog->confirmField()})
        EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Normal);
}

TEST_F(SecuritySectionTest, CancelClosesTheDialog)
{
    ChangePasswordDialog *dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->cancelButton()->button()->click();
    // The route may leave a little after the click, so its absence is waited for, not read at
    // once.
    EXPECT_TRUE(oz::test::waitUntil([&] { return !fixture.navigator->routeNames().contains(QStringLiteral("changePasswordDialog")); }, 2000));
}

class SecuritySnapshots : public SecuritySectionTest, public testing::WithParamInterface<bool>
{
protected:
    // In place before the test body opens a section, because open() reads the current theme while
    // building it.
    PlatformLookScope look{GetParam()};
};

TEST_P(SecuritySnapshots, TheSectionAndTheDialogWithAnError)
{
    const QString tone = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
    for (const auto &[width, height, form] : {std::tuple{1280, 720, "desktop"}, std::tuple{390, 844, "compact"}}) {
        resize(width, height);
        SecuritySection *section = open(width <= 700);
        // Lets the pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/security_%1_%2").arg(form, tone)).isEmpty());
        section->changePasswordButton()->button()->click();
        auto *dialog = fixture.navigator->findChild<ChangePasswordDialog *>();
        ASSERT_TRUE(dialog);
        // "newpass1" has one character less than "newpass12", so the submit stops at the mismatch
        // and the error is drawn without a request.
        fill(dialog, QStringLiteral("oldpass12"), QStringLiteral("newpass12"), QStringLiteral("newpass1"));
        dialog->submitButton()->button()->click();
        // Lets the dialog's opening and the error's appearance settle before the picture.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/password_dialog_%1_%2").arg(form, tone)).isEmpty());
        fixture.navigator->popUntilFirst();
        // Delivers the deletions that Qt has put off. A dialog still waiting for its own could
        // otherwise be the one findChild returns in the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The parameter becomes the end of the test's name, "dark" for true and "light" for false.
INSTANTIATE_TEST_SUITE_P(Looks, SecuritySnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
