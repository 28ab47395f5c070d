/*
 * Builds the password and sign-out groups and connects their buttons to the actions the section
 * was given. Changing the password opens a dialog that receives those actions, while signing out
 * calls its action directly. The rows sit in a shell that supplies the frame and scrolling; it
 * gets no save bar, as nothing is edited in place.
 */
#include "screens/settings/security_section.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/change_password_dialog.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

// A fixed text, the same for every user, so it tells nothing of the real password or its length.
const QString kPasswordMask = QStringLiteral("••••••••••");

} // namespace

// The theme parameter has been moved from by the time the buttons are made, so they and the rows
// below read m_theme.
SecuritySection::SecuritySection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_compact(compact)
    , m_change(new Button(QStringLiteral("changePasswordButton"), QStringLiteral("Change password"), std::nullopt,
                          [this] { openChangePassword(); }, ButtonStyle::outline, m_theme))
    , m_signOut(new Button(QStringLiteral("signOutButton"), QStringLiteral("Sign out"), AppIcon::SignOut,
                           [this] {
                               // Calling an empty std::function would throw, so without a sign-out
                               // action the click does nothing.
                               if (m_actions.signOut)
                                   m_actions.signOut();
                           },
                           ButtonStyle::danger, m_theme))
{
    setObjectName(QStringLiteral("securitySection"));
    auto *password = new QWidget;
    auto *passwordRow = new QHBoxLayout(password);
    passwordRow->setContentsMargins(0, 0, 0, 0);
    passwordRow->setSpacing(space::k12);
    passwordRow->addWidget(leftLabel(QStringLiteral("passwordMask"), kPasswordMask, type::body(), m_theme, colours::kInkSoft), 1);
    passwordRow->addWidget(m_change);
    auto *session = new QWidget;
    auto *sessionRow = new QHBoxLayout(session);
    sessionRow->setContentsMargins(0, 0, 0, 0);
    // Pushes the button to the right edge, in line with the one in the password row.
    sessionRow->addStretch();
    sessionRow->addWidget(m_signOut);
    // Each group holds a single row, so both are marked last and draw no hairline. The control
    // widgets have no parent until their rows take them in.
    auto *shell = new SectionShell(
        QStringLiteral("Security"), QStringLiteral("Password and sign-in."),
        {group(QStringLiteral("Password"),
               {new Row({.label = QStringLiteral("Password"), .hint = QStringLiteral("At least 8 characters"), .control = password, .last = true},
                        compact, m_theme)},
               m_theme),
         group(QStringLiteral("Session"),
               {new Row({.label = QStringLiteral("This device"), .hint = QStringLiteral("Signs you out and returns to the login screen"),
                         .control = session, .last = true},
                        compact, m_theme)},
               m_theme)},
        compact, m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(shell);
}

// Nothing here waits for the dialog: its result is dropped, and the section has no state to
// refresh afterwards.
void SecuritySection::openChangePassword()
{
    (void)showChangePasswordDialog(this, m_actions, m_compact, m_theme);
}

} // namespace oz::settings
