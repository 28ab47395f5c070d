#pragma once
// The Profile section: who the user is (avatar, name, e-mail and role), and the name and phone
// they may change. The fields start from the user handed in; a save replaces the signed-in user
// with the server's answer, refills the fields from it and runs the page's after-save action.
#include "components/screen_theme.h"
#include "core/models/user.h"
#include "screens/settings/section_actions.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz::settings {

class Field;
class SectionShell;
class IdentityCard;

class ProfileSection final : public QWidget
{
public:
    ProfileSection(User user, SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent = nullptr);
    ~ProfileSection() override;

    [[nodiscard]] Field *nameField() const { return m_name; }
    [[nodiscard]] Field *phoneField() const { return m_phone; }
    [[nodiscard]] SectionShell *shell() const { return m_shell; }
    [[nodiscard]] bool dirty() const;
    [[nodiscard]] bool saving() const { return m_saving; }

    void discard();
    // Shows both errors at once; true when there is none.
    bool validate();
    void save();

private:
    QCoro::Task<> saveFlow(QString name, QString phone);
    void onEdited();
    void render();

    User m_user;
    SectionActions m_actions;
    ScreenTheme m_theme;
    IdentityCard *m_identity;
    Field *m_name;
    Field *m_phone;
    SectionShell *m_shell;
    bool m_saving = false;
};

} // namespace oz::settings
