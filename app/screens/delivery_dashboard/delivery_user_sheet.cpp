/*
 * Builds the sheet's body from a painted summary of the user, a hairline and a sign-out button.
 * Both rows are private widgets that paint themselves with the sheet's theme. A click on the
 * button runs through one connection that closes the sheet and then calls the function given at
 * construction, so the sheet itself knows nothing of how signing out works.
 */
#include "screens/delivery_dashboard/delivery_user_sheet.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "components/hairline.h"
#include "core/theme/theme_tokens.h"
#include "screens/delivery_dashboard/delivery_top_bar.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

namespace {

// The avatar, the name over the e-mail, and the role in an amber pill.
class DeliveryUserSummary final : public QWidget
{
public:
    // Keeps its own copy of the user, so the caller's object may go away while the sheet is open.
    // The fixed height equals the avatar's diameter.
    DeliveryUserSummary(const User &user, ScreenTheme theme) : m_user(user), m_theme(std::move(theme)) { setFixedHeight(50); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintDeliveryAvatar(painter, QRectF(0, 0, 50, 50), m_user.name, m_theme);
        const QString role = m_user.role.toUpper();
        const QFont roleFont = type::badge();
        const qreal roleWidth = QFontMetricsF(roleFont).horizontalAdvance(role) + 20;
        // Worked out before the texts because its left edge limits them. In a row 320 wide, a role
        // measuring 40 gives a pill of 60 at x 260.
        const QRectF pill(width() - roleWidth, 13, roleWidth, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(0xFFFEF3C7));
        painter.drawRoundedRect(pill, 12, 12);
        painter.setPen(m_theme(0xFFB45309));
        painter.setFont(roleFont);
        painter.drawText(pill, Qt::AlignCenter, role);
        const qreal left = 64;
        // Leaves 12 before the pill: with the pill at 260 the texts get 260 - 12 - 64 = 184, and
        // longer ones are elided.
        const qreal textWidth = pill.left() - 12 - left;
        painter.setPen(m_theme(colours::kInk));
        // Set before eliding, because the measure below reads `painter.font()`; in another font
        // the cut would fall in the wrong place.
        painter.setFont(AppFonts::ui(16, 700));
        painter.drawText(QRectF(left, 4, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(painter.font()).elidedText(m_user.name, Qt::ElideRight, textWidth));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(type::caption());
        painter.drawText(QRectF(left, 27, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(painter.font()).elidedText(m_user.email, Qt::ElideRight, textWidth));
    }

private:
    User m_user;
    ScreenTheme m_theme;
};

// The full-width red row: the sign-out icon, "Sign out" and a small chevron at the far end.
class DeliverySignOutRow final : public QAbstractButton
{
public:
    explicit DeliverySignOutRow(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("deliverySignOut"));
        // Held as the button's own text, which `paintEvent` draws, so the wording lives in one
        // place.
        setText(QStringLiteral("Sign out"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor red = m_theme(colours::kDanger);
        // Keyboard focus gets the same tint as the pointer, as this custom painting draws no other
        // focus mark.
        if (underMouse() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(red, 0.08));
            painter.drawRoundedRect(QRectF(rect()), 10, 10);
        }
        paintAppIcon(painter, AppIcon::SignOut, QRectF(8, height() / 2.0 - 10, 20, 20), red);
        painter.setPen(red);
        painter.setFont(AppFonts::ui(15, 600));
        painter.drawText(QRectF(40, 0, width() - 80, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
        paintFormIcon(painter, FormIcon::ChevronRight, QRectF(width() - 24, height() / 2.0 - 7, 14, 14), faded(red, 0.6));
    }
    // The tint depends on `underMouse()`, so entering and leaving each need a repaint. `update()`
    // just schedules it, and the paint reads the state afterwards.
    void enterEvent(QEnterEvent *event) override
    {
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The base class is built first and takes the theme by move, so the parameter is spent from then
// on. The row and the body's widgets therefore use the inherited `m_theme`.
DeliveryUserSheet::DeliveryUserSheet(const User &user, std::function<void()> signOut, ScreenTheme theme, QWidget *parent)
    : DeliverySheetFrame(QMargins(20, 18, 20, 20), std::move(theme), parent)
    , m_signOut(std::move(signOut))
    , m_signOutRow(new DeliverySignOutRow(m_theme))
{
    setObjectName(QStringLiteral("deliveryUserSheet"));
    body()->addWidget(new DeliveryUserSummary(user, m_theme));
    body()->addSpacing(16);
    body()->addWidget(hairline(colours::kBorder, m_theme));
    body()->addSpacing(8);
    // The row was created without a parent; adding it to the layout gives it one, and with it an
    // owner.
    body()->addWidget(m_signOutRow);
    connect(m_signOutRow, &QAbstractButton::clicked, this, [this] {
        // The sheet goes first; the sign-out runs on the page, which outlives it.
        const std::function<void()> action = m_signOut;
        // The callable was copied to a local first, so it survives even if closing destroys the
        // sheet and `m_signOut` with it. Nothing after this line may touch `this`.
        close();
        // Calling an empty `std::function` throws, so a sheet given no action simply closes.
        if (action)
            action();
    });
}

} // namespace oz
