#pragma once
// A member's initials in a disc of the role's colour, at the diameter it is given.
#include "components/screen_theme.h"
#include "core/models/member.h"

#include <QWidget>

namespace oz::people {

class MemberAvatar final : public QWidget
{
    Q_OBJECT
public:
    MemberAvatar(Member member, int diameter, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setMember(Member member);
    [[nodiscard]] const Member &member() const { return m_member; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Member m_member;
    ScreenTheme m_theme;
};

} // namespace oz::people
