/*
 * Paints a person's initials in a fixed square and passes pointer events to an AcPersonCardHover,
 * which also holds the members. Painting asks that helper for the member each time, so there is no
 * second copy here to keep in step.
 */
#include "accounting/src/ui/kit/ac_person_avatar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_initials.h"
#include "accounting/src/ui/kit/ac_person_card_hover.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>

namespace oz::accounting {

AcPersonAvatar::AcPersonAvatar(const QString &name, QWidget *parent)
    : QWidget(parent), m_name(name.trimmed()), m_hover(new AcPersonCardHover(this))
{
    setObjectName(QStringLiteral("acPersonAvatar"));
    setAccessibleName(m_name);
    setFixedSize(sizeHint());
}

QSize AcPersonAvatar::sizeHint() const
{
    return {kSize, kSize};
}

std::optional<Member> AcPersonAvatar::member() const
{
    return m_hover->memberOf(m_name);
}

void AcPersonAvatar::setMembers(const tk::AsyncValue<QHash<QString, Member>> &members)
{
    m_hover->setMembers(members);
    // The initials are painted with the member, so new members call for a repaint.
    update();
}

void AcPersonAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_name.isEmpty()) {
        painter.setFont(type::ac::muted());
        painter.setPen(AcColors::slate500());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("–"));
        return;
    }
    paintAcInitials(painter, QRectF(rect()), m_name, member());
}

void AcPersonAvatar::enterEvent(QEnterEvent *)
{
    // The whole widget counts as the disc. An empty name is passed on too, and the helper treats
    // it as leaving.
    m_hover->enter(m_name, rect());
}

void AcPersonAvatar::leaveEvent(QEvent *)
{
    m_hover->leave();
}

} // namespace oz::accounting
