#pragma once
// The waiting screen of a member who has joined the organization and waits for an
// administrator to assign a role: a welcome, the onboarding track, what happens next, the
// organization, a button that checks again and sign-out, under a top bar whose avatar opens
// the account sheet. Placeholders stay while the organization is not known. A check asks the
// server for the user again and, once the role has a workspace of its own, goes home.
#include "components/screen_theme.h"
#include "screens/viewer/role_update_check.h"
#include "screens/viewer/waiting_motion.h"

#include <toolkit/async/timer.h>

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class StaggerPart;
class WaitingOrgCard;
class WaitingProgressTrack;
class WaitingRefreshButton;
class WaitingTopbar;
class WaitingTopbarLoading;
class WaitingWelcomeCard;

class ViewerHomeScreen final : public QWidget
{
public:
    explicit ViewerHomeScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_organizationName.has_value(); }
    [[nodiscard]] const RoleUpdateCheck &roleCheck() const { return m_check; }
    [[nodiscard]] WaitingRefreshButton *checkButton() const { return m_checkButton; }
    [[nodiscard]] const WaitingMotion &motion() const { return m_motion; }
    // The entering parts, top to bottom.
    [[nodiscard]] const std::vector<StaggerPart *> &entryParts() const { return m_parts; }
    // The check button's icon turn, 0 to 1.
    [[nodiscard]] double iconTurn() const;
    [[nodiscard]] WaitingTopbar *topbar() const { return m_topbar; }
    [[nodiscard]] WaitingTopbarLoading *topbarLoading() const { return m_topbarLoading; }
    [[nodiscard]] WaitingWelcomeCard *welcomeCard() const { return m_welcome; }
    [[nodiscard]] WaitingProgressTrack *track() const { return m_track; }
    [[nodiscard]] WaitingOrgCard *orgCard() const { return m_orgCard; }

    // What the avatar does: the account sheet, only with a signed-in user.
    void openUserSheet();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Asks for the organization (unless a request runs) and renders.
    void rebuild();
    void render();
    // One frame of the animations at the clock's time.
    void onFrame();
    void refresh();
    void checkChanged();
    QCoro::Task<> requestOrganization();
    QCoro::Task<> recheckRole();
    QCoro::Task<> signOut();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::optional<QString> m_organizationName;
    bool m_requesting = false;
    bool m_rechecking = false;
    WaitingMotion m_motion;
    RoleUpdateCheck m_check;
    tk::Timer m_ticker;
    std::vector<StaggerPart *> m_parts;
    std::vector<QWidget *> m_placeholderCards;
    QWidget *m_placeholders;
    QWidget *m_cards;
    WaitingTopbar *m_topbar;
    WaitingTopbarLoading *m_topbarLoading;
    WaitingWelcomeCard *m_welcome;
    WaitingProgressTrack *m_track;
    WaitingOrgCard *m_orgCard;
    WaitingRefreshButton *m_checkButton;
};

} // namespace oz
