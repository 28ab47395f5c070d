#pragma once
// Lets a signed-in user without an organization create one and become its first member.
// Renders the session's create-organization holder (createOrganizationNotifierProvider): a
// busy layer over everything while it works, its warnings and failures as toasts, and, once
// done, the move it names (claim the domain, home, or sign in again), every earlier route
// removed. The description is collected but not sent: creating takes the name alone.
#include "components/busy_overlay.h"
#include "components/screen_theme.h"
#include "notifiers/create_organization_notifier.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

#include <QPointer>

class QPlainTextEdit;

namespace oz {

class LoginField;
class RoleButton;

class CreateOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    explicit CreateOrganizationScreen(tk::Ref ref, ScreenTheme theme = {}, QWidget *parent = nullptr);
    ~CreateOrganizationScreen() override;

    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    void render(const CreateOrganizationState &state);
    void goOn(const CreateOrganizationState &state);
    void setBusy(bool busy);

    tk::Ref m_ref;
    LoginField *m_name;
    QPlainTextEdit *m_description;
    RoleButton *m_create;
    QPointer<BusyOverlay> m_busy;
};

} // namespace oz
