/*
 * Lays the bar out from both ends: the logo is a child widget fixed at the left, while the avatar,
 * count badge and texts are painted. Painting goes from right to left, each part taking its room
 * before the greeting gets what remains. The setters store state and schedule a repaint, and
 * `avatarRect` serves both painting and the press test, so the two can't drift apart.
 */
#include "screens/delivery_dashboard/delivery_top_bar.h"

#include "components/logo.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"
#include "screens/delivery_dashboard/delivery_dashboard_lists.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QMouseEvent>
#include <QPainter>

namespace oz {

namespace {

constexpr int kTopBarInset = 18;
constexpr int kTopBarAvatar = 34;
constexpr QRgb kTopBarAmber = 0xFFF59E0B;

} // namespace

// Sizes the letters at 0.38 of the circle's height, so a circle of 50 asks for 19. The painter's
// pen, brush and font are left changed; callers set their own before drawing on.
void paintDeliveryAvatar(QPainter &painter, const QRectF &circle, const QString &name, const ScreenTheme &theme)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(kTopBarAmber));
    painter.drawEllipse(circle);
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::ui(circle.height() * 0.38, 700));
    painter.drawText(circle, Qt::AlignCenter, deliveryInitials(name));
}

DeliveryTopBar::DeliveryTopBar(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("deliveryTopBar"));
    setFixedHeight(kHeight);
    auto *logo = new Logo(kTopBarAvatar, this);
    // Placed by hand, as the bar has no layout: (58 - 34) / 2 puts it 12 from the top.
    logo->setGeometry(kTopBarInset, (kHeight - kTopBarAvatar) / 2, kTopBarAvatar, kTopBarAvatar);
}

void DeliveryTopBar::setUser(std::optional<User> user)
{
    m_user = std::move(user);
    update();
}

void DeliveryTopBar::setQueueCount(int count)
{
    m_queueCount = count;
    update();
}

QRect DeliveryTopBar::avatarRect() const
{
    // The empty rectangle contains no point, so the press test needs no check for a user.
    if (!m_user)
        return {};
    return {width() - kTopBarInset - kTopBarAvatar, (kHeight - kTopBarAvatar) / 2, kTopBarAvatar, kTopBarAvatar};
}

void DeliveryTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), m_theme(colours::kBorder));

    // The right edge still free. In a bar 360 wide it starts at 342 and drops to 298 once the
    // avatar stands at 308; a badge 34 wide then takes 264 to 298 and leaves 254.
    qreal right = width() - kTopBarInset;
    if (m_user) {
        paintDeliveryAvatar(painter, avatarRect(), m_user->name, m_theme);
        right = avatarRect().left() - 10;
    }
    if (m_queueCount > 0) {
        const QString count = QString::number(m_queueCount);
        const QFont font = type::badge();
        // The 26 beyond the digits holds the white dot, which spans 7 to 13 from the badge's left
        // edge, and the padding. The text rectangle below takes off 17 and 8, so the digits keep 1
        // point to spare.
        const qreal width = QFontMetricsF(font).horizontalAdvance(count) + 26;
        const QRectF badge(right - width, (kHeight - 24) / 2.0, width, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawRoundedRect(badge, 12, 12);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(badge.left() + 10, badge.center().y()), 3, 3);
        painter.setPen(Qt::white);
        painter.setFont(font);
        painter.drawText(badge.adjusted(17, 0, -8, 0), Qt::AlignCenter, count);
        right = badge.left() - 10;
    }

    const qreal left = kTopBarInset + kTopBarAvatar + 12;
    // With `right` at 254 and `left` at 64, greeting and name share 190 points.
    const QRectF first(left, 10, right - left, 20);
    const QFont greetingFont = AppFonts::ui(15, 700);
    // Read from the clock at each paint; no timer here refreshes it, so the word changes with the
    // next repaint.
    const QString word = deliveryGreeting(DateTime::now().toQDateTime().time());
    painter.setFont(greetingFont);
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(first, Qt::AlignLeft | Qt::AlignVCenter, word);
    // The greeting word is drawn without eliding, so the whole and the shown text are the same;
    // the name below may be shortened and reports both.
    tk::PaintedTextProbe::report(painter, first, word, word, tk::PaintedTextProbe::Cut::notAsked);
    if (m_user) {
        const qreal wordWidth = QFontMetricsF(greetingFont).horizontalAdvance(word);
        // Begins where the greeting word ends, measured in the same font, so the two read as one
        // line in two colours.
        const QRectF name = first.adjusted(wordWidth, 0, 0, 0);
        const QString whole = QStringLiteral(", ") + m_user->nameShort();
        const QString shown = QFontMetricsF(greetingFont).elidedText(whole, Qt::ElideRight, name.width());
        painter.setPen(m_theme(colours::kPrimary));
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, shown);
        tk::PaintedTextProbe::report(painter, name, whole, shown, tk::PaintedTextProbe::Cut::asked);
    }
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(left, 31, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Delivery Dashboard"));
}

void DeliveryTopBar::mousePressEvent(QMouseEvent *event)
{
    // Without a user, or off the avatar, nothing is emitted, yet the press is accepted below and
    // so doesn't go on to the parent.
    if (event->button() == Qt::LeftButton && avatarRect().contains(event->position().toPoint()))
        emit avatarPressed();
    event->accept();
}

} // namespace oz
