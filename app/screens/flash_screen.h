#pragma once
// The first page of a process, "/": shows the brand while it checks whether the stored session
// is still valid, then sends the user home, to the organization choice, or to sign-in. The
// join flows put it back on an empty stack to check the session again.
#include "core/args/create_join_organization_args.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz {

class FlashScreenView;

class FlashScreen final : public QWidget
{
    Q_OBJECT
public:
    // The check starts on the next event-loop turn, once the page is in its navigator.
    explicit FlashScreen(QWidget *parent = nullptr);

    [[nodiscard]] FlashScreenView *view() const { return m_view; }

private:
    [[nodiscard]] QCoro::Task<> checkSession();
    // For a user who has just gained an organization, or has none.
    [[nodiscard]] QCoro::Task<> reloginAndGo(CreateJoinOrganizationArgs organizationChoice);
    // The dialog, then sign-in.
    [[nodiscard]] QCoro::Task<> signOutDesigner();
    // "/login", telling the user that the server could not be reached.
    void goToSignInUnreachable();

    FlashScreenView *m_view;
};

} // namespace oz
