#pragma once
// The client shown beside the clients list on a wide window, 320 wide with a line at its left:
// a head with the avatar, the name, "Active client" or "Inactive client" and a close button;
// the description when there is one; the contact and business groups; and at the foot "Edit
// client". The directory renders it again with each new selection or copy of the company.
#include "components/role_button.h"
#include "components/screen_theme.h"
#include "core/models/company.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace oz::people {

class IconBtn;

class ClientDetailPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    struct Actions {
        std::function<void()> close;
        std::function<void(const Company &)> edit;
    };

    ClientDetailPanel(Company company, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(Company company);

    [[nodiscard]] const Company &company() const { return m_company; }
    // The description shown above the groups, null when the company has none.
    [[nodiscard]] QLabel *description() const { return m_description; }
    [[nodiscard]] RoleButton *editButton() const { return m_edit; }
    [[nodiscard]] IconBtn *closeButton() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Head;

    void renderBody();

    Company m_company;
    Actions m_actions;
    ScreenTheme m_theme;
    Head *m_head;
    QWidget *m_body = nullptr;
    QLabel *m_description = nullptr;
    QVBoxLayout *m_bodyColumn;
    QWidget *m_foot;
    RoleButton *m_edit;
};

} // namespace oz::people
