/*
 * Draws both widgets by hand with QPainter at fixed offsets, without child widgets or layouts. The
 * section header's count is the one thing that changes after construction: setCount stores it and
 * asks for a repaint, and paintEvent works out the badge from it each time.
 */
#include "screens/people/invite_list_parts.h"

#include "components/app_icon.h"
#include "screens/people/people_tokens.h"

#include <QPainter>

namespace oz::people {

InviteSectionHeader::InviteSectionHeader(QString title, QWidget *parent) : QWidget(parent), m_title(std::move(title))
{
    setObjectName(QStringLiteral("inviteSectionHeader"));
    setFixedHeight(sizeHint().height());
}

void InviteSectionHeader::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    update();
}

void InviteSectionHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont title = font();
    title.setPixelSize(15);
    title.setWeight(QFont::Bold);
    painter.setFont(title);
    painter.setPen(QColor::fromRgba(T::kInk));
    // Measured in the font the title is drawn with, because the badge is placed from this width: a
    // title 140 wide puts the pill's left edge at 2 + 140 + 8 = 150.
    const int titleWidth = QFontMetrics(title).horizontalAdvance(m_title);
    painter.drawText(QRectF(2, 0, titleWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (m_count <= 0)
        return;
    QFont badge = font();
    badge.setPixelSize(11);
    badge.setWeight(QFont::Bold);
    const QString number = QString::number(m_count);
    // One digit 7 wide would need 21 and gets the minimum of 22; a number 14 wide gets 28. The
    // radius of 10 is half the pill's height, so its ends are round.
    const qreal badgeWidth = std::max<qreal>(22, QFontMetricsF(badge).horizontalAdvance(number) + 14);
    const QRectF pill(2 + titleWidth + 8, (height() - 20) / 2.0, badgeWidth, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(T::kBlue50));
    painter.drawRoundedRect(pill, 10, 10);
    painter.setFont(badge);
    painter.setPen(QColor::fromRgba(T::kBlue));
    painter.drawText(pill, Qt::AlignCenter, number);
}

EmptyInvites::EmptyInvites(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyInvites"));
    // Only a minimum: in a taller widget the drawing keeps its distance from the top, and the
    // extra room falls below it.
    setMinimumHeight(sizeHint().height());
}

void EmptyInvites::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(width() / 2.0 - 30, 24, 60, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(T::kSlate100));
    painter.drawEllipse(circle);
    paintAppIcon(painter, AppIcon::Envelope, circle.adjusted(17, 17, -17, -17), QColor::fromRgba(T::kSlate400));
    QFont title = font();
    title.setPixelSize(15);
    title.setWeight(QFont::DemiBold);
    painter.setFont(title);
    painter.setPen(QColor::fromRgba(T::kInk3));
    // The circle ends at 24 + 60 = 84, so this title spans 98 to 120 and the line under it 122 to
    // 142, inside the hinted height of 170.
    painter.drawText(QRectF(0, circle.bottom() + 14, width(), 22), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("No invitations yet"));
    QFont line = font();
    line.setPixelSize(13);
    painter.setFont(line);
    painter.setPen(QColor::fromRgba(T::kSlate500));
    painter.drawText(QRectF(0, circle.bottom() + 38, width(), 20), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Send your first invitation above"));
}

} // namespace oz::people
