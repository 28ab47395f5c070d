#pragma once
// Where a signed-in user without an organization lands: create one, join one by invitation,
// or, when the server offered one, join that organization at once through the welcome dialog.
// The only page on the stack while shown; it keeps no state and reads no provider.
#include "components/screen_theme.h"
#include "core/args/create_join_organization_args.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

namespace oz {

class CreateJoinOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    CreateJoinOrganizationScreen(tk::Ref ref, CreateJoinOrganizationArgs args, ScreenTheme theme = {},
                                 QWidget *parent = nullptr);

private:
    void openWelcome();

    tk::Ref m_ref;
    CreateJoinOrganizationArgs m_args;
};

} // namespace oz
