#pragma once
// Where a signed-in user without an organization lands: create one, join one by invitation,
// or, when the server offered one, join that organization at once through the welcome dialog,
// which sends the join to the organization holder through this page. The only page on the
// stack while shown; it keeps no state.
#include "components/screen_theme.h"
#include "core/args/create_join_organization_args.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

namespace oz {

class CreateJoinOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    CreateJoinOrganizationScreen(tk::Ref ref, CreateJoinOrganizationArgs args, ScreenTheme theme = {},
                                 QWidget *parent = nullptr);

private:
    void openWelcome();
    // The welcome dialog's join: the holder's failure text, empty once joined.
    [[nodiscard]] QCoro::Task<QString> joinOffered(QString organizationId);

    tk::Ref m_ref;
    CreateJoinOrganizationArgs m_args;
};

} // namespace oz
