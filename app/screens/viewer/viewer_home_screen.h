#pragma once
// The waiting screen of a member who has joined the organization and waits for an
// administrator to assign a role: a welcome, what happens next, the organization, a button
// that checks again and sign-out. Placeholders stay while the organization is not known.
#include "components/screen_theme.h"
#include "screens/viewer/role_update_check.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace oz {

class ViewerHomeScreen final : public QWidget
{
public:
    explicit ViewerHomeScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_organizationName.has_value(); }
    [[nodiscard]] const RoleUpdateCheck &roleCheck() const { return m_check; }
    [[nodiscard]] QPushButton *checkButton() const { return m_checkButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Asks for the organization (unless a request runs) and renders.
    void rebuild();
    void render();
    QCoro::Task<> requestOrganization();
    QCoro::Task<> signOut();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::optional<QString> m_organizationName;
    bool m_requesting = false;
    RoleUpdateCheck m_check;
    QWidget *m_placeholders;
    QWidget *m_cards;
    QLabel *m_topbar;
    QLabel *m_orgCard;
    QPushButton *m_checkButton;
};

} // namespace oz
