/*
 * Assembles the "More" page from a painted profile card, the host's sections and a sign-out
 * section added at the end, all within one scroll body handed to a tab page. The user reaches the
 * card through setUser(), both at construction and later, and the card hides itself when there is
 * none. Tapping the sign-out row launches a coroutine that asks first, awaits the host's action
 * and then replaces the navigation stack with the login route.
 */
#include "components/phone_kit/mobile_more_page.h"

#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_list_sections.h"
#include "components/phone_kit/mobile_tab_page.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_look.h"
#include "core/app_routes/app_routes.h"
#include "core/models/username_essentials.h"
#include "core/theme/app_fonts.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kProfileAvatarSide = 52; // radius 26
constexpr int kProfileCardHeight = 80;
constexpr int kProfileCardRadius = radius::k10;
constexpr int kRoleChipHeight = 22;
constexpr int kBottomRoom = 32;

QFont chipFont()
{
    return AppFonts::ui(11.5, 600);
}

// The signed-in user's row: the avatar of initials, the name over the e-mail address, the role
// chip at the end; on a white card in the Apple look, on the page in the Material look.
class ProfileCard final : public QWidget
{
public:
    explicit ProfileCard(ScreenTheme theme) : m_theme(std::move(theme)), m_apple(isAppleLook())
    {
        setObjectName(QStringLiteral("moreProfileCard"));
        setFixedHeight(kProfileCardHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Keeps a copy of the user for painting and refreshes the accessible name, the visibility and
    // the picture together, so that the three do not drift apart.
    void setUser(const std::optional<User> &user)
    {
        m_user = user;
        setAccessibleName(user ? user->displayName() : QString());
        // Nobody signed in: no card, and no room kept for one.
        setVisible(user.has_value());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_user)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The side margin is painted, not laid out: the widget spans the full width and the row is
        // inset within it. The Apple look insets the content once more, inside the card.
        QRectF row = QRectF(rect()).adjusted(space::k16, 0, -space::k16, 0);
        if (m_apple) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurface));
            painter.drawRoundedRect(row, kProfileCardRadius, kProfileCardRadius);
            row.adjust(space::k16, 0, -space::k16, 0);
        }
        const qreal mid = row.center().y();
        const QRectF avatar(row.left(), mid - kProfileAvatarSide / 2.0, kProfileAvatarSide, kProfileAvatarSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(MobileTokens::blue100));
        painter.drawEllipse(avatar);
        painter.setPen(m_theme(MobileTokens::accent));
        painter.setFont(AppFonts::ui(18, 700));
        painter.drawText(avatar, Qt::AlignCenter, moreInitials(m_user->name));

        const QString role = roleLabel(m_user->role);
        const QFontMetrics chipMetrics(chipFont());
        // The right limit for the name and the address; it moves left only when a role chip is
        // drawn.
        qreal right = row.right();
        if (!role.isEmpty()) {
            // The chip is as wide as its text plus space::k10 on either side, so its width follows
            // the role's length.
            const qreal chipWidth = chipMetrics.horizontalAdvance(role) + 2 * space::k10;
            const QRectF chip(right - chipWidth, mid - kRoleChipHeight / 2.0, chipWidth, kRoleChipHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(chip, kRoleChipHeight / 2.0, kRoleChipHeight / 2.0);
            painter.setPen(m_theme(MobileTokens::slate));
            painter.setFont(chipFont());
            painter.drawText(chip, Qt::AlignCenter, role);
            right = chip.left() - space::k12;
        }
        const qreal left = avatar.right() + space::k14;
        // The width left between avatar and chip. Both lines are elided to it, so a long name or
        // address does not run into the chip.
        const int room = int(right - left);
        const QFont nameFont = AppFonts::ui(18, 600);
        const QFont mailFont = AppFonts::ui(13.5, 400);
        const qreal nameHeight = QFontMetrics(nameFont).height();
        const qreal mailHeight = QFontMetrics(mailFont).height();
        // Centres the two lines and the gap of 2 together: with heights of 22 and 16 the block is
        // 40 and starts 20 above the middle.
        const qreal top = mid - (nameHeight + mailHeight + 2) / 2.0;
        painter.setPen(m_theme(MobileTokens::ink));
        painter.setFont(nameFont);
        painter.drawText(QRectF(left, top, room, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(nameFont).elidedText(m_user->displayName(), Qt::ElideRight, room));
        painter.setPen(m_theme(MobileTokens::slate));
        painter.setFont(mailFont);
        painter.drawText(QRectF(left, top + nameHeight + 2, room, mailHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(mailFont).elidedText(m_user->email, Qt::ElideRight, room));
    }

private:
    ScreenTheme m_theme;
    bool m_apple;
    std::optional<User> m_user;
};

} // namespace

QString moreInitials(const QString &name)
{
    // Cuts whatever the helper returns to two characters, so "ABC" becomes "AB"; an empty result
    // falls through to the question mark.
    const QString initials = UsernameEssentials::initials(name).left(2);
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QString roleLabel(const QString &role)
{
    // An empty role stays empty, which the card takes as the sign to draw no chip.
    if (role.isEmpty())
        return {};
    // For example, "ADMIN" and "admin" both become "Admin". Only the first letter is raised, so
    // later words stay in lower case.
    return role.left(1).toUpper() + role.mid(1).toLower();
}

// The card is built from m_theme, as the parameter has been moved from by then. This relies on
// m_theme being declared before m_card in the class, since members are initialised in order of
// declaration.
MobileMorePage::MobileMorePage(std::vector<MobileListSection> sections, std::optional<User> user, SignOut signOut, ScreenTheme theme,
                               QWidget *parent)
    : QWidget(parent), m_signOut(std::move(signOut)), m_theme(std::move(theme)), m_card(new ProfileCard(m_theme))
{
    setObjectName(QStringLiteral("mobileMorePage"));
    // Appended to the page's own copy of the sections, so it comes after the host's. The action
    // captures this, which is sound because the row holding it lives inside the page.
    sections.push_back({std::nullopt,
                        {{.icon = AppIcon::SignOut,
                          .label = kSignOutLabel,
                          .onTap = [this] { this->signOut(); },
                          .destructive = true,
                          .chevron = false}}});
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("moreBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, space::k8, 0, kBottomRoom);
    column->setSpacing(isAppleLook() ? space::k24 : space::k8);
    column->addWidget(m_card);
    // The stretch factor gives the sections the spare height, while the card keeps its fixed one.
    column->addWidget(mobileListSections(sections, m_theme), 1);
    // Must follow addWidget(): the card has a parent by then, whereas setVisible(true) on a widget
    // without one would open it as a window of its own.
    setUser(user);
    m_page = new MobileTabPage({.title = QStringLiteral("More"),
                                .body = body,
                                .background = isAppleLook() ? MobileTokens::groupedBg : MobileTokens::slate50},
                               m_theme);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_page);
}

void MobileMorePage::setUser(const std::optional<User> &user)
{
    // The member is a plain QWidget pointer because ProfileCard is local to this source; the cast
    // holds as long as the constructor puts a ProfileCard there.
    static_cast<ProfileCard *>(m_card)->setUser(user);
}

void MobileMorePage::signOut()
{
    // Starts the coroutine and returns, so the caller must not take the sign-out as finished when
    // this call ends.
    tk::launch(this, signOutFlow());
}

QCoro::Task<> MobileMorePage::signOutFlow()
{
    const bool sure = co_await tk::guarded(this, showAdaptiveConfirm(this, kSignOutTitle, kSignOutMessage, kSignOutLabel));
    // A refusal ends the flow with nothing changed. So does a missing sign-out action, even after
    // a yes, and then the login route is not opened either.
    if (!sure || !m_signOut)
        co_return;
    // Awaited before the navigation, so the sign-in screen comes only after the host's action has
    // completed.
    co_await tk::guarded(this, m_signOut());
    // Still shown: the whole stack gives way to the sign-in screen.
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

} // namespace oz
