#pragma once
// Lists the invitations addressed to the signed-in user and accepts one, which ends onboarding
// on the splash screen. Renders the session's invitation holder (invitationNotifierProvider):
// a loading placeholder above the rows while it loads, "No Invitations" when the user has
// none, and per row "Accept" for a pending invitation or its status otherwise. Every answer is
// rendered in place: a row stays the same widget for as long as its invitation is listed.
#include "components/screen_theme.h"
#include "notifiers/invitation_notifier.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QHash>

class QLabel;
class QVBoxLayout;

namespace oz {

class LoginField;
class RoleButton;

class JoinOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    static inline const char *kRefreshLater = "Please refresh after some time";
    static inline const char *kNoneFound = "No invitations found, please try again in a minute";
    static inline const char *kAcceptFailed = "Error accepting invitation";

    explicit JoinOrganizationScreen(tk::Ref ref, ScreenTheme theme = {}, QWidget *parent = nullptr);

private:
    // One invitation's row and the parts a new answer changes.
    struct InvitationRow {
        QWidget *row = nullptr;
        QLabel *name = nullptr;
        RoleButton *button = nullptr;
        Invitation invitation;
    };

    [[nodiscard]] InvitationNotifier &invitationNotifier() const;
    [[nodiscard]] QString userEmail() const;
    void render(const InvitationState &state);
    [[nodiscard]] InvitationRow makeRow(const QString &id);
    void fill(InvitationRow &row, const Invitation &invitation) const;
    [[nodiscard]] QCoro::Task<> refresh();
    [[nodiscard]] QCoro::Task<> accept(Invitation invitation);

    tk::Ref m_ref;
    LoginField *m_invitationId;
    RoleButton *m_join;
    RoleButton *m_refresh;
    QWidget *m_list;
    QVBoxLayout *m_rows;
    QWidget *m_loading;
    QWidget *m_empty;
    QHash<QString, InvitationRow> m_rowsById;
};

} // namespace oz
