/*
 * Paints one member as a fixed-height card: avatar at the left, role pill at the right, name and
 * e-mail between them. The painting order follows the layout: the pill is measured first and moves
 * the right limit inwards, and the two text lines are cut to what remains. The member is set at
 * construction, and the role's colours are looked up on each paint.
 */
#include "screens/people/member_identity_card.h"

#include "screens/people/member_roles.h"
#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {
namespace {

QColor identityAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

MemberIdentityCard::MemberIdentityCard(Member member, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_member(std::move(member))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("memberIdentityCard"));
    setFixedHeight(70);
}

void MemberIdentityCard::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    // roleByValue compares case exactly, so the stored role is lower-cased first.
    const Role *role = roleByValue(m_member.role.toLower());
    const QColor colour = role ? t.toned(role->colour) : t.blue();
    const QColor pale = role ? t.toned(role->pale) : t.blue50();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.slate50());
    // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    // At a height of 70 the top is (70 - 42) / 2 = 14, the same as the left margin.
    const QRectF avatar(14, (height() - kAvatar) / 2.0, kAvatar, kAvatar);
    painter.setPen(QPen(identityAlpha(colour, 0.25), 1));
    painter.setBrush(pale);
    painter.drawEllipse(avatar);
    QFont initials = font();
    initials.setPixelSize(15);
    initials.setWeight(QFont::Bold);
    painter.setFont(initials);
    painter.setPen(colour);
    painter.drawText(avatar, Qt::AlignCenter, m_member.initials());

    const qreal left = avatar.right() + 12;
    qreal right = width() - 14;
    if (role) {
        QFont pillFont = font();
        pillFont.setPixelSize(11);
        pillFont.setWeight(QFont::DemiBold);
        // The width must be measured in the font that draws the label. The 32 extra units hold the
        // icon and margins: a label 40 wide gives a pill of 72, of which the text box below keeps
        // 72 - 24 - 6 = 42.
        const qreal pillWidth = QFontMetricsF(pillFont).horizontalAdvance(role->label) + 14 + 18;
        const QRectF pill(right - pillWidth, (height() - 24) / 2.0, pillWidth, 24);
        painter.setPen(QPen(identityAlpha(colour, 0.30), 1));
        painter.setBrush(pale);
        painter.drawRoundedRect(pill, 12, 12);
        paintAppIcon(painter, role->icon, QRectF(pill.left() + 8, pill.center().y() - 6, 12, 12), colour);
        painter.setFont(pillFont);
        painter.setPen(colour);
        painter.drawText(pill.adjusted(24, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, role->label);
        // In a card 360 wide, a pill of 72 starts at 346 - 72 = 274, so the text ends at 264 and
        // gets 264 - 68 = 196; without a pill it gets 278.
        right = pill.left() - 10;
    }
    QFont name = font();
    name.setPixelSize(14);
    name.setWeight(QFont::DemiBold);
    painter.setFont(name);
    painter.setPen(t.ink());
    const int textWidth = int(right - left);
    // The name is aligned to the bottom of its box, 16 to 34, and the e-mail to the top of its
    // own, from 36, so the pair stays close around the middle.
    painter.drawText(QRectF(left, height() / 2.0 - 19, textWidth, 18), Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetrics(name).elidedText(m_member.name, Qt::ElideRight, textWidth));
    QFont email = font();
    email.setPixelSize(12);
    painter.setFont(email);
    painter.setPen(t.slate500());
    painter.drawText(QRectF(left, height() / 2.0 + 1, textWidth, 17), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(email).elidedText(m_member.email, Qt::ElideRight, textWidth));
}

} // namespace oz::people
