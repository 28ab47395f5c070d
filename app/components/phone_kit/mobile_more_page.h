#pragma once
// The page behind the phone layout's last tab, "More": a card of who is signed in, the host's
// sections of further destinations in its order, and a last section with "Sign Out", which
// asks first and then signs out through the host's action and goes to the sign-in screen. A
// MobileTabPage of the kit, on the grouped grey in the Apple look and the slate page in the
// Material look. The host hands it the signed-in user again whenever that changes.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class MobileTabPage;

// The avatar's initials: at most the first two of the name's, "?" when it has none.
[[nodiscard]] QString moreInitials(const QString &name);
// The role as the chip shows it: its first letter upper-cased, the rest lower-cased.
[[nodiscard]] QString roleLabel(const QString &role);

class MobileMorePage final : public QWidget
{
    Q_OBJECT
public:
    using SignOut = std::function<QCoro::Task<>()>;

    static inline const QString kSignOutTitle = QStringLiteral("Sign out?");
    static inline const QString kSignOutMessage = QStringLiteral("You will need to sign in again to use Ozmira.");
    static inline const QString kSignOutLabel = QStringLiteral("Sign Out");

    MobileMorePage(std::vector<MobileListSection> sections, std::optional<User> user, SignOut signOut,
                   ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setUser(const std::optional<User> &user);
    [[nodiscard]] MobileTabPage *page() const { return m_page; }
    // The card of the signed-in user; hidden, and taking no room, while nobody is.
    [[nodiscard]] QWidget *profileCard() const { return m_card; }
    // What "Sign Out" does: asks, and on yes signs out and shows the sign-in screen.
    void signOut();

private:
    QCoro::Task<> signOutFlow();

    SignOut m_signOut;
    ScreenTheme m_theme;
    QWidget *m_card;
    MobileTabPage *m_page;
};

} // namespace oz
