#pragma once
// The Security section: the password (never shown; changed in its dialog) and signing out of
// this device through the page's sign-out.
#include "components/screen_theme.h"
#include "screens/settings/section_actions.h"

#include <QWidget>

namespace oz::settings {

class Button;

class SecuritySection final : public QWidget
{
public:
    SecuritySection(SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Button *changePasswordButton() const { return m_change; }
    [[nodiscard]] Button *signOutButton() const { return m_signOut; }
    void openChangePassword();

private:
    SectionActions m_actions;
    ScreenTheme m_theme;
    bool m_compact;
    Button *m_change;
    Button *m_signOut;
};

} // namespace oz::settings
