#pragma once
// Lists the invitations addressed to the signed-in user and accepts one, which ends onboarding
// on the splash screen. Renders the session's invitation holder (invitationNotifierProvider):
// a loading placeholder above the rows while it loads, "No Invitations" when the user has
// none, and per row "Accept" for a pending invitation or its status otherwise.
#include "components/screen_theme.h"
#include "notifiers/invitation_notifier.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

class QPushButton;
class QVBoxLayout;

namespace oz {

class LoginField;

class JoinOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    static inline const char *kRefreshLater = "Please refresh after some time";
    static inline const char *kNoneFound = "No invitations found, please try again in a minute";
    static inline const char *kAcceptFailed = "Error accepting invitation";

    explicit JoinOrganizationScreen(tk::Ref ref, ScreenTheme theme = {}, QWidget *parent = nullptr);

private:
    [[nodiscard]] InvitationNotifier &invitationNotifier() const;
    [[nodiscard]] QString userEmail() const;
    void render(const InvitationState &state);
    [[nodiscard]] QWidget *invitationRow(const Invitation &invitation);
    [[nodiscard]] QCoro::Task<> refresh();
    [[nodiscard]] QCoro::Task<> accept(Invitation invitation);

    tk::Ref m_ref;
    LoginField *m_invitationId;
    QPushButton *m_join;
    QPushButton *m_refresh;
    QWidget *m_list;
    QVBoxLayout *m_rows;
};

} // namespace oz
