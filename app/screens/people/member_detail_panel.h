#pragma once
// The member shown beside the members list on a wide window, 320 wide with a line at its left:
// a head with the avatar, the name (and "YOU" on the user's own entry), the role and a close
// button; the contact and access groups; and at the foot "Edit role", faint and inert when the
// signed-in user may not change this member's role, with the reason above it. The directory
// renders it again with each new selection or copy of the member.
#include "core/models/member.h"
#include "core/models/user.h"
#include "screens/people/detail_panel_frame.h"

#include <functional>
#include <optional>

namespace oz::people {

class MemberDetailPanel final : public DetailPanelFrame
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> close;
        std::function<void(const Member &)> editRole;
    };

    MemberDetailPanel(Member member, std::optional<User> signedIn, Actions actions,
                      ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(Member member, std::optional<User> signedIn);

    [[nodiscard]] const Member &member() const { return m_member; }
    // Whether the head shows "YOU" after the name: the user's own entry.
    [[nodiscard]] bool showsYouTag() const;
    [[nodiscard]] RoleButton *editRoleButton() const { return m_editRole; }

private:
    void paintHead(QPainter &painter, const QRect &room) const;
    void renderBody();

    Member m_member;
    std::optional<User> m_signedIn;
    Actions m_actions;
    RoleButton *m_editRole;
};

} // namespace oz::people
