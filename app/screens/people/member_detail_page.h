#pragma once
// The page a narrow window pushes to show one member: the avatar, name, role badge (and "YOU"
// on the user's own entry), then the contact and access groups, and "Edit role" in the bar
// when the signed-in user may change this member's role. It follows the live member list, so
// a change pushed for the member shows at once; once the member has left the list it keeps
// showing the record it last had.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/user.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace oz {
class MobilePushedPage;
}

namespace oz::people {

class MemberDetailPage final : public QWidget
{
    Q_OBJECT
public:
    // Opens the role sheet for `member` over `context`, the page.
    using EditRole = std::function<void(QWidget *context, const Member &member)>;

    MemberDetailPage(tk::Ref ref, Member opened, EditRole editRole, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    [[nodiscard]] const Member &shown() const { return m_shown; }
    [[nodiscard]] MobilePushedPage *pushedPage() const { return m_page; }

private:
    void render();

    tk::Ref m_ref;
    Member m_shown;
    std::optional<User> m_signedIn;
    EditRole m_editRole;
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    MobilePushedPage *m_page;
};

} // namespace oz::people
