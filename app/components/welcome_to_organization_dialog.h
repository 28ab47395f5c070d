#pragma once
// Greets a user without an organization with the organization the server offered them and
// joins it in one step, as a member, through the join its page gives. Shown by the organization
// choice screen as a popup that slides up from the bottom edge; Continue ends onboarding on the
// splash screen, Cancel or a click beside the card closes it.
#include "components/screen_theme.h"
#include "core/models/organization.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <any>
#include <functional>

namespace oz {

class RoleButton;

class WelcomeToOrganizationDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCardWidth = 340;
    // Between the card and the window's bottom edge.
    static constexpr int kBottomMargin = 28;

    // Joins the organization of that id: the failure's text, empty once it is joined.
    using Join = std::function<QCoro::Task<QString>(QString organizationId)>;

    WelcomeToOrganizationDialog(Organization organization, Join joinOffer, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Over the navigator `context` is shown in; completes when the popup has closed.
    static tk::Future<std::any> show(const QWidget *context, Organization organization, Join joinOffer);

    [[nodiscard]] QRect cardRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int cardHeight() const;
    [[nodiscard]] QCoro::Task<> join();
    void close();

    Organization m_organization;
    Join m_join;
    ScreenTheme m_theme;
    QWidget *m_card;
    RoleButton *m_continue;
    RoleButton *m_cancel;
};

} // namespace oz
