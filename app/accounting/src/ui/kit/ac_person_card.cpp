/*
 * Draws a small card with a person's initials, name, role pill and a detail line, all painted by
 * hand rather than built from child widgets. sizeHint() and paintEvent() share the constants and
 * fonts below, so a change to one measure must suit both. The widget is larger than the visible
 * card by kShadowRoom on each side, and cardRect() gives the visible part. setMember() replaces
 * the data and asks for both a new size and a repaint.
 */
#include "accounting/src/ui/kit/ac_person_card.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_initials.h"
#include "accounting/src/ui/kit/ac_person_rules.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/entrance_effect.h"
#include "components/soft_shadow.h"
#include "core/theme/accounting_tokens.h"

#include <QEasingCurve>
#include <QPainter>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kPersonCardPadding = 12;
constexpr int kPersonCardDisc = 42;
constexpr int kPersonCardGap = 12;
constexpr qreal kPersonCardRadius = 10;
constexpr int kPersonCardNameHeight = 18;
constexpr int kPersonCardLineGap = 3;
constexpr int kPersonCardDetailHeight = 16;
constexpr int kPersonCardPillGap = 8;
constexpr qreal kPersonCardPillPaddingX = 6;
constexpr qreal kPersonCardPillPaddingY = 1.5;
constexpr auto kPersonCardEntrance = std::chrono::milliseconds(140);
constexpr qreal kPersonCardRise = 4;

QFont personCardNameFont()
{
    return acFont(13.5, QFont::DemiBold);
}

QFont personCardPillFont()
{
    return acFont(10.5, QFont::DemiBold);
}

QFont personCardDetailFont()
{
    return type::ac::muted();
}

// Zero stands for "no pill" when painting. Otherwise it is the text plus 6 on either side: a role
// 30 wide gives 42.
int personCardPillWidth(const QString &role)
{
    return role.isEmpty() ? 0 : acTextWidth(personCardPillFont(), role) + int(2 * kPersonCardPillPaddingX);
}

} // namespace

AcPersonCard::AcPersonCard(QString name, AcPersonCardHooks hooks, QWidget *parent)
    : QWidget(parent), m_name(std::move(name)), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("acPersonCard"));
    setAttribute(Qt::WA_Hover);
}

void AcPersonCard::setMember(std::optional<Member> member, bool missing)
{
    // Unchanged data causes no new layout or repaint.
    if (member == m_member && missing == m_missing)
        return;
    m_member = std::move(member);
    m_missing = missing;
    // The detail line may go from "Loading…" to a long address, which changes the width.
    updateGeometry();
    update();
}

QString AcPersonCard::roleText() const
{
    return m_member ? personRoleLabel(m_member->role) : QString();
}

QString AcPersonCard::detailText() const
{
    // The member is checked first, because the hover helper passes `missing` as true whenever the
    // members have loaded, even when this one was found.
    if (m_member)
        return m_member->email;
    return m_missing ? QStringLiteral("No longer in this organization") : QStringLiteral("Loading…");
}

QSize AcPersonCard::sizeHint() const
{
    const QString role = roleText();
    const int nameRow = acTextWidth(personCardNameFont(), m_name) + (role.isEmpty() ? 0 : kPersonCardPillGap + personCardPillWidth(role));
    const int column = std::max(nameRow, acTextWidth(personCardDetailFont(), detailText()));
    // Padding, disc and gap take 78 beside the text. A text column of 100 gives 178, raised to
    // 220; one of 250 gives 328, cut to 300, and the painting then elides the text. The shadow
    // room adds 36 to the result.
    const int width = std::clamp(2 * kPersonCardPadding + kPersonCardDisc + kPersonCardGap + column, kMinWidth, kMaxWidth);
    return {width + 2 * kShadowRoom, 2 * kPersonCardPadding + kPersonCardDisc + 2 * kShadowRoom};
}

QRect AcPersonCard::cardRect() const
{
    return rect().marginsRemoved(QMargins(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoom));
}

void AcPersonCard::playEntrance()
{
    EntranceEffect::play(this, kPersonCardEntrance, [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        // The picture starts transparent and 4 lower, and ends opaque in its place. Halfway
        // through, the easing gives 0.875, so it is only 0.5 below its final position.
        const qreal eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress);
        painter.setOpacity(painter.opacity() * eased);
        painter.drawPixmap(at + QPointF(0, kPersonCardRise * (1 - eased)), picture);
    });
}

void AcPersonCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1 wide outline on whole pixels, which keeps it sharp.
    const QRectF card = QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, kPersonCardRadius, SoftShadow{QColor::fromRgba(0x1F0F172A), {0, 6}, 16, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(card, kPersonCardRadius, kPersonCardRadius);

    const QRect inner = cardRect().marginsRemoved(QMargins(kPersonCardPadding, kPersonCardPadding, kPersonCardPadding, kPersonCardPadding));
    paintAcInitials(painter, QRectF(inner.left(), inner.top(), kPersonCardDisc, kPersonCardDisc), m_name, m_member);

    const int left = inner.left() + kPersonCardDisc + kPersonCardGap;
    // QRect::right() is the last column inside the rectangle, hence the added 1. A card 300 wide
    // leaves 222 here.
    const int room = inner.right() + 1 - left;
    // Centres the two text lines on the disc: (42 - 18 - 3 - 16) / 2 is 2 in whole pixels.
    const int top = inner.top() + (kPersonCardDisc - kPersonCardNameHeight - kPersonCardLineGap - kPersonCardDetailHeight) / 2;
    const QString role = roleText();
    const int pill = personCardPillWidth(role);
    // The pill is served first and the name gets what is left: of 222, a pill of 42 and its gap of
    // 8 leave 172.
    const int nameRoom = std::max(0, room - (pill > 0 ? pill + kPersonCardPillGap : 0));
    painter.setFont(personCardNameFont());
    painter.setPen(AcColors::ink());
    const QString shownName = acElided(painter.font(), m_name, nameRoom);
    const QRect nameRect(left, top, nameRoom, kPersonCardNameHeight);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shownName);
    if (pill > 0) {
        // Measures the name as drawn, so the pill sits right after a short name instead of at the
        // card's edge. The limit keeps the pill inside the card.
        const int nameWidth = std::min(nameRoom, acTextWidth(painter.font(), shownName));
        const qreal pillHeight = QFontMetricsF(personCardPillFont()).height() + 2 * kPersonCardPillPaddingY;
        const QRectF pillRect(left + nameWidth + kPersonCardPillGap, top + (kPersonCardNameHeight - pillHeight) / 2, pill, pillHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::blue50());
        painter.drawRoundedRect(pillRect, 4, 4);
        painter.setFont(personCardPillFont());
        painter.setPen(AcColors::blue());
        painter.drawText(pillRect, Qt::AlignCenter, role);
    }
    painter.setFont(personCardDetailFont());
    painter.setPen(AcColors::slate500());
    painter.drawText(QRect(left, top + kPersonCardNameHeight + kPersonCardLineGap, room, kPersonCardDetailHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), detailText(), room));
}

void AcPersonCard::enterEvent(QEnterEvent *)
{
    // Either hook may be left empty.
    if (m_hooks.onEnter)
        m_hooks.onEnter();
}

void AcPersonCard::leaveEvent(QEvent *)
{
    if (m_hooks.onLeave)
        m_hooks.onLeave();
}

} // namespace oz::accounting
