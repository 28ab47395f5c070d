/*
 * Shows one member as a disc drawn by paintMemberAvatar(), with the constructor and later changes
 * both going through setMember().
 */
#include "screens/people/member_avatar.h"

#include "screens/people/member_marks.h"
#include "screens/people/people_format.h"

#include <QPainter>

namespace oz::people {

MemberAvatar::MemberAvatar(Member member, int diameter, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("memberAvatar"));
    setFixedSize(diameter, diameter);
    setMember(std::move(member));
}

void MemberAvatar::setMember(Member member)
{
    m_member = std::move(member);
    // Set again with each member, because initials that are only painted give assistive tools no
    // text to read.
    setAccessibleName(initials(m_member.name));
    update();
}

void MemberAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintMemberAvatar(painter, rect(), m_member, m_theme);
}

} // namespace oz::people
