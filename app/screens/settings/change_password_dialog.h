#pragma once
// The password dialog: the current password, the new one and its confirmation, "Show
// passwords", the first problem or the server's refusal inside it, and "Update password". It
// closes on success with the toast "Password changed"; the user stays signed in.
#include "components/screen_theme.h"
#include "screens/settings/section_actions.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <any>
#include <optional>

class QCheckBox;
class QVBoxLayout;

namespace oz::settings {

class Button;
class Field;
class Panel;

class ChangePasswordDialog final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 400;

    ChangePasswordDialog(SectionActions actions, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Field *currentField() const { return m_current; }
    [[nodiscard]] Field *newField() const { return m_new; }
    [[nodiscard]] Field *confirmField() const { return m_confirm; }
    [[nodiscard]] QCheckBox *showPasswords() const { return m_show; }
    [[nodiscard]] Button *submitButton() const { return m_submit; }
    [[nodiscard]] Button *cancelButton() const { return m_cancel; }
    [[nodiscard]] Panel *panel() const { return m_panel; }
    [[nodiscard]] const std::optional<QString> &error() const { return m_error; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QSize sizeHint() const override;

    void submit();

private:
    QCoro::Task<> submitFlow(QString current, QString next);
    void dismiss();
    void render();

    SectionActions m_actions;
    ScreenTheme m_theme;
    Field *m_current;
    Field *m_new;
    Field *m_confirm;
    QCheckBox *m_show;
    QWidget *m_errorHolder;
    Button *m_cancel;
    Button *m_submit;
    Panel *m_panel;
    std::optional<QString> m_error;
    bool m_busy = false;
};

// Opens the dialog over a 20 % black scrim in the navigator `context` stands in; a compact
// window keeps it 16 from the sides and 24 from the top and bottom.
tk::Future<std::any> showChangePasswordDialog(QWidget *context, SectionActions actions, bool compact, ScreenTheme theme);

} // namespace oz::settings
