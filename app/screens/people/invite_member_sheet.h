#pragma once
// The sheet the members directory invites people and changes roles with. Without a member it
// invites: an e-mail field, the role picker and "Send Invitation", which checks the address and
// role (invitation_rules) and sends the invitation; it closes on success and stays open, with
// what was typed and picked, on a refusal or a failure. With a member it changes that member's
// role: who it is, the picker on the member's role and "Save Role"; saving the role the member
// already has just closes it. While a request runs the button reads "Sending…" or "Saving…"
// and takes no tap; the close button works at any time.
#include "components/screen_theme.h"
#include "core/models/member.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

namespace oz {
class RoleButton;
}

namespace oz::people {

class RolePickerGrid;
class SheetTextField;

class InviteMemberSheet final : public QWidget
{
    Q_OBJECT
public:
    InviteMemberSheet(tk::Ref ref, std::optional<Member> existing, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    // Shows the sheet over `context`'s navigator and answers it; none without a navigator.
    static InviteMemberSheet *show(QWidget *context, tk::Ref ref, std::optional<Member> existing, ScreenTheme theme);

    [[nodiscard]] bool isEdit() const { return m_existing.has_value(); }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] const std::optional<QString> &selectedRole() const { return m_role; }
    [[nodiscard]] SheetTextField *emailField() const { return m_email; }
    [[nodiscard]] RolePickerGrid *rolePicker() const { return m_picker; }
    [[nodiscard]] RoleButton *actionButton() const { return m_action; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> sendInvite();
    QCoro::Task<> saveRole();
    void setBusy(bool busy);
    void renderAction();
    void close();

    tk::Ref m_ref;
    std::optional<Member> m_existing;
    ScreenTheme m_theme;
    std::optional<QString> m_role;
    bool m_busy = false;
    SheetTextField *m_email = nullptr;
    RolePickerGrid *m_picker;
    RoleButton *m_action;
    QWidget *m_content;
    QWidget *m_head;
    QWidget *m_body;
};

} // namespace oz::people
