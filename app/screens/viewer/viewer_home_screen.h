#pragma once
// The waiting screen of a member who has joined the organization and waits for an
// administrator to assign a role: a welcome, what happens next, the organization, a button
// that checks again and sign-out. Placeholders stay while the organization is not known.
#include "components/screen_theme.h"
#include "screens/viewer/role_update_check.h"
#include "screens/viewer/waiting_motion.h"

#include <toolkit/async/timer.h>

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace oz {

class RoleButton;
class StaggerPart;

class ViewerHomeScreen final : public QWidget
{
public:
    explicit ViewerHomeScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_organizationName.has_value(); }
    [[nodiscard]] const RoleUpdateCheck &roleCheck() const { return m_check; }
    [[nodiscard]] RoleButton *checkButton() const { return m_checkButton; }
    [[nodiscard]] const WaitingMotion &motion() const { return m_motion; }
    // The entering parts, top to bottom.
    [[nodiscard]] const std::vector<StaggerPart *> &entryParts() const { return m_parts; }
    // The check button's icon turn, 0 to 1.
    [[nodiscard]] double iconTurn() const { return m_iconTurn; }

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
    void checkChanged();
    QCoro::Task<> requestOrganization();
    QCoro::Task<> signOut();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::optional<QString> m_organizationName;
    bool m_requesting = false;
    WaitingMotion m_motion;
    RoleUpdateCheck m_check;
    tk::Timer m_ticker;
    std::vector<StaggerPart *> m_parts;
    double m_iconTurn = 0;
    QWidget *m_placeholders;
    QWidget *m_cards;
    QLabel *m_topbar;
    QLabel *m_welcome;
    QLabel *m_orgCard;
    RoleButton *m_checkButton;
};

} // namespace oz
