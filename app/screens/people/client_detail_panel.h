#pragma once
// The client shown beside the clients list on a wide window: a head with the avatar, the name,
// "Active client" or "Inactive client" and a close button; the description when there is one;
// the contact and business groups; and at the foot "Edit client". The directory renders it again
// with each new selection or copy of the company.
#include "core/models/company.h"
#include "screens/people/detail_panel_frame.h"

#include <functional>

class QLabel;

namespace oz::people {

class ClientDetailPanel final : public DetailPanelFrame
{
    Q_OBJECT
public:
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

private:
    void paintHead(QPainter &painter, const QRect &room) const;
    void renderBody();

    Company m_company;
    Actions m_actions;
    RoleButton *m_edit;
    QLabel *m_description = nullptr;
};

} // namespace oz::people
