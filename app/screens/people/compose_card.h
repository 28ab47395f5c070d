#pragma once
// The invitations page's compose card: "Invite by Email" over the e-mail field, the role strip
// and "Send Invitation", full width and 50 high. The button takes every click whatever is typed
// or picked (the page's send judges); while sending it reads "Sending…" beside a small white
// ring on grey and takes none. The page owns what is typed and picked: the card only shows it.
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace oz {
class RoleButton;
}

namespace oz::people {

class RolePicker;
class SheetTextField;

class ComposeCard final : public QWidget
{
    Q_OBJECT
public:
    ComposeCard(std::function<void(std::optional<QString>)> onRoleChange, std::function<void()> onSend, QWidget *parent = nullptr);

    void setSelectedRole(std::optional<QString> role);
    void setSending(bool sending);
    [[nodiscard]] QLineEdit *emailInput() const;
    [[nodiscard]] SheetTextField *emailField() const { return m_email; }
    [[nodiscard]] RolePicker *rolePicker() const { return m_picker; }
    [[nodiscard]] RoleButton *sendButton() const { return m_send; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SheetTextField *m_email;
    RolePicker *m_picker;
    RoleButton *m_send;
};

} // namespace oz::people
