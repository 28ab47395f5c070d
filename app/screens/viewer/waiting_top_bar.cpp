/*
 * Builds the page's top bar once and lets render() refresh the parts that depend on data: the
 * organization's name and the avatar. The brand, logo and "Pending" pill stay as the constructor
 * made them. A click on the avatar runs the callback given at construction. The ground is painted
 * by a free function that needs only a painter, a rectangle and a theme, so another widget can
 * draw the same bar.
 */
#include "screens/viewer/waiting_top_bar.h"

#include "components/elided_label.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/logo_painter.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_pill.h"
#include "screens/viewer/waiting_texts.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kMarkSide = 17;

// The 30-point square with the diagonal blue gradient that carries the brand mark.
class LogoSquare final : public QWidget
{
public:
    explicit LogoSquare(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("waitingLogo"));
        setFixedSize(WaitingTopbar::kLogoSide, WaitingTopbar::kLogoSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF square(rect());
        // Running from corner to corner makes the gradient diagonal.
        QLinearGradient blue(square.topLeft(), square.bottomRight());
        blue.setColorAt(0, m_theme(colours::kPrimary));
        blue.setColorAt(1, m_theme(colours::kPrimaryHover));
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        painter.drawRoundedRect(square, radius::k8, radius::k8);
        // Centred, the 17-point mark leaves (30 - 17) / 2 = 6.5 points on each side.
        LogoPainter::paint(painter, QRectF(square.center() - QPointF(kMarkSide / 2, kMarkSide / 2), QSizeF(kMarkSide, kMarkSide)));
    }

private:
    ScreenTheme m_theme;
};

} // namespace

void paintWaitingBar(QPainter &painter, const QRect &bar, const ScreenTheme &theme)
{
    painter.fillRect(bar, theme(colours::kSurface));
    // Drawn after the surface, as it covers the surface's last row. QRect::bottom() is top +
    // height - 1, so a bar 58 high from 0 has its hairline at y = 57.
    painter.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1), theme(colours::kBorder));
}

// The organization line and the avatar read m_theme, not the moved-from parameter, so m_theme has
// to stay declared before them. The line starts empty until render().
WaitingTopbar::WaitingTopbar(std::function<void()> onAvatar, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_organization(waitingLine(QStringLiteral("waitingTopbarOrganization"), QString(), AppFonts::ui(10.5, 500), m_theme,
                                 colours::kInkMuted))
    , m_avatar(new WaitingBadge(QStringLiteral("waitingAvatar"),
                                {.side = kAvatarSide, .fill = colours::kPrimaryTint, .ink = colours::kPrimary, .letterSize = 13.5}, m_theme))
{
    setObjectName(QStringLiteral("waitingTopbar"));
    setFixedHeight(kHeight);
    QFont brandFont = AppFonts::ui(14, 800);
    QLabel *brand = plainLabel(QStringLiteral("waitingBrand"), QStringLiteral("Quenmar"), brandFont, m_theme, colours::kInk);
    brand->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *pending = new WaitingPill(QStringLiteral("waitingPendingPill"), QStringLiteral("Pending"),
                                    {.ink = colours::kWarning, .fill = colours::kWarningSoft, .fontSize = 11.5,
                                     .mark = WaitingPill::Mark::dot, .height = 26},
                                    m_theme);
    m_avatar->setClickable(true);
    m_avatar->setToolTip(QStringLiteral("Account"));
    // The connection owns the callback and ends with the bar, its context object. An empty
    // callback is allowed: the click then does nothing.
    connect(m_avatar, &QAbstractButton::clicked, this, [action = std::move(onAvatar)] {
        if (action)
            action();
    });

    using namespace tk::layout;
    // The stretches above and below the two lines of text keep them together at the middle of the
    // bar's height.
    Row{Spacing{0}, new LogoSquare(m_theme), Space{space::k10},
        Column{noMargin, Spacing{1}, stretch, brand, m_organization, stretch}, Space{space::k12}, pending, Space{space::k12},
        m_avatar}
        .attachTo(this);
    // The bottom margin of 1 keeps the content off the hairline, so it is centred in the upper 57
    // points. Set after attachTo(), because the widget has no layout before.
    layout()->setContentsMargins(kSideMargin, 0, kSideMargin, 1);
}

void WaitingTopbar::render(const std::optional<User> &user, const QString &organizationName)
{
    m_organization->setText(organizationName);
    // Without a user the avatar is hidden, though it still gets the letter "?". A later call with
    // a user shows it again.
    m_avatar->setVisible(user.has_value());
    m_avatar->setLetter(personLetter(user));
}

void WaitingTopbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWaitingBar(painter, rect(), m_theme);
}

} // namespace oz
