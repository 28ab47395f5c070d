/*
 * Draws one invitation as a card with an optional cancel button. The row holds its own copy of the
 * invitation and derives labels, colours and the grey look from it on each call, so no cached look
 * has to be kept in step. The card is painted by hand, while the button is a child widget that
 * resizeEvent() puts at the right edge; the address is then cut short of wherever it stands. The
 * button keeps its hover look as one number, which event() steers and its paintEvent() mixes
 * colours by.
 */
#include "screens/people/invite_row.h"

#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace oz::people {
namespace {

constexpr int kInviteRowPadding = 14;
constexpr int kInvitePillHeight = 20;
constexpr int kInviteCancelHeight = 30;

QFont inviteRowFont(QFont font, int pixelSize, QFont::Weight weight)
{
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A fully rounded pill at `left` on the line `top`: a 5-point dot and the label in the colour
// on the pale colour under a border of the colour at 30 %. Answers its width.
qreal paintInvitePill(QPainter &painter, QPointF topLeft, const QString &label, const QColor &colour, const QColor &pale)
{
    const QFont font = inviteRowFont(painter.font(), 11, QFont::DemiBold);
    // From the left: 8 of padding, the 5-point dot, a gap of 5, the label and 9 of padding, so a
    // label 40 wide makes a pill 67 wide. The text box below starts at the same 8 + 5 + 5, so the
    // two sums must change together.
    const qreal width = 8 + 5 + 5 + QFontMetricsF(font).horizontalAdvance(label) + 9;
    const QRectF pill(topLeft, QSizeF(width, kInvitePillHeight));
    painter.setPen(QPen(withAlpha(colour, 0.3), 1));
    painter.setBrush(pale);
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), kInvitePillHeight / 2.0, kInvitePillHeight / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(pill.left() + 8 + 2.5, pill.center().y()), 2.5, 2.5);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pill.adjusted(8 + 5 + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    return width;
}

} // namespace

CancelButton::CancelButton(std::function<void()> onCancel, QWidget *parent)
    : QAbstractButton(parent), m_hover(this), m_look(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("inviteCancel"));
    setText(QStringLiteral("Cancel"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    m_look->setDuration(static_cast<int>(kHoverChange.count()));
    // Both ends at 0 make currentValue() answer 0, the look at rest, until the first hover.
    m_look->setStartValue(0.0);
    m_look->setEndValue(0.0);
    connect(m_look, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
}

QSize CancelButton::sizeHint() const
{
    return {QFontMetrics(inviteRowFont(font(), 12, QFont::DemiBold)).horizontalAdvance(text()) + 24, kInviteCancelHeight};
}

bool CancelButton::event(QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // The value is read before a new start value is set, as that can change it, and start()
        // does nothing on a running animation, hence stop(). Leaving at 0.4 thus fades from 0.4 to
        // 0 without a jump, over the full 120 ms.
        const qreal now = m_look->currentValue().toReal();
        m_look->stop();
        m_look->setStartValue(now);
        m_look->setEndValue(event->type() == QEvent::Enter ? 1.0 : 0.0);
        m_look->start();
    }
    return QAbstractButton::event(event);
}

void CancelButton::paintEvent(QPaintEvent *)
{
    const qreal on = m_look->currentValue().toReal();
    const QColor red = QColor::fromRgba(T::kRed);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(blended(QColor::fromRgba(T::kSlate200), withAlpha(red, 0.5), on), 1));
    painter.setBrush(withAlpha(QColor::fromRgba(T::kRed50), on));
    painter.drawRoundedRect(box, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgba(T::kBlue), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 6, 6);
    }
    painter.setFont(inviteRowFont(font(), 12, QFont::DemiBold));
    painter.setPen(blended(QColor::fromRgba(T::kSlate500), red, on));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// There is no default, so the compiler can warn when a status is added. Pending, like a value
// outside the enum, leaves the switch for the last return.
InviteStatusLook inviteStatusLook(InvitationStatus status)
{
    switch (status) {
    case InvitationStatus::accepted:
        return {QStringLiteral("Accepted"), T::kGreen, T::kGreen50};
    case InvitationStatus::expired:
        return {QStringLiteral("Expired"), T::kSlate400, T::kSlate100};
    case InvitationStatus::cancelled:
        return {QStringLiteral("Cancelled"), T::kSlate400, T::kSlate100};
    case InvitationStatus::pending:
        break;
    }
    return {QStringLiteral("Pending"), T::kAmber, T::kAmber50};
}

InviteRow::InviteRow(Invitation invitation, std::function<void()> onCancel, QWidget *parent)
    : QWidget(parent), m_invitation(std::move(invitation))
{
    setObjectName(QStringLiteral("inviteRow"));
    setFixedHeight(kHeight);
    setAccessibleName(m_invitation.email);
    // The status is not looked at here: the caller decides on the button by passing a callback or
    // none. Without one m_cancel stays null, which layout and painting both test for.
    if (onCancel)
        m_cancel = new CancelButton(std::move(onCancel), this);
}

QString InviteRow::rolePillLabel() const
{
    const Role *role = inviteRoleByValue(m_invitation.role);
    return role ? role->label : QString();
}

// Cancelled wins over the role, and a role that inviteRoleByValue() does not find falls back to
// blue. avatarInk() picks in the same order, so fill and initials match.
QColor InviteRow::avatarFill() const
{
    const Role *role = inviteRoleByValue(m_invitation.role);
    return QColor::fromRgba(cancelled() ? T::kSlate100 : role ? role->pale : T::kBlue50);
}

QColor InviteRow::avatarInk() const
{
    const Role *role = inviteRoleByValue(m_invitation.role);
    return QColor::fromRgba(cancelled() ? T::kSlate400 : role ? role->colour : T::kBlue);
}

// In a row 360 wide, a button 62 wide lands at x = 360 - 14 - 62 = 284 and y = (68 - 30) / 2 = 19.
void InviteRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_cancel)
        m_cancel->move(width() - kInviteRowPadding - m_cancel->width(), (height() - m_cancel->height()) / 2);
}

void InviteRow::paintEvent(QPaintEvent *)
{
    const bool grey = cancelled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, 14, T::shadowSm());
    painter.setPen(QPen(QColor::fromRgba(grey ? T::kSlate100 : T::kSlate200), 1));
    painter.setBrush(QColor::fromRgba(grey ? T::kSlate50 : T::kWhite));
    painter.drawRoundedRect(card, 14, 14);

    const QColor ink = avatarInk();
    const QRectF avatar(kInviteRowPadding, (height() - kAvatar) / 2.0, kAvatar, kAvatar);
    painter.setPen(QPen(withAlpha(ink, 0.25), 1));
    painter.setBrush(avatarFill());
    painter.drawEllipse(avatar.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(inviteRowFont(font(), 13, QFont::Bold));
    painter.setPen(ink);
    painter.drawText(avatar, Qt::AlignCenter, emailInitials(m_invitation.email));

    const qreal textLeft = avatar.right() + 12;
    // The text ends 12 before the button or, without one, at the row's padding. With the button at
    // 284 the address runs from 14 + 38 + 12 = 64 to 272; in a very narrow row its width is held
    // at 0 instead of going negative.
    const qreal textRight = (m_cancel ? m_cancel->x() - 12 : width() - kInviteRowPadding);
    const QFont address = inviteRowFont(font(), 14, QFont::DemiBold);
    painter.setFont(address);
    painter.setPen(QColor::fromRgba(grey ? T::kSlate400 : T::kInk));
    const QRectF addressBox(textLeft, 12, std::max<qreal>(0, textRight - textLeft), 20);
    painter.drawText(addressBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(address).elidedText(m_invitation.email, Qt::ElideRight, int(addressBox.width())));

    // The address box ends at 12 + 20 = 32, so the pills span 36 to 56 and leave 12 below, as much
    // as there is above the address. With no role pill the status pill starts at the text's left
    // edge.
    QPointF pill(textLeft, addressBox.bottom() + 4);
    if (const Role *role = inviteRoleByValue(m_invitation.role)) {
        const QColor colour = QColor::fromRgba(grey ? T::kSlate400 : role->colour);
        const QColor pale = QColor::fromRgba(grey ? T::kSlate100 : role->pale);
        pill.rx() += paintInvitePill(painter, pill, role->label, colour, pale) + 6;
    }
    const InviteStatusLook status = inviteStatusLook(m_invitation.status);
    paintInvitePill(painter, pill, status.label, QColor::fromRgba(status.colour), QColor::fromRgba(status.pale));
}

} // namespace oz::people
