#pragma once
// Offers the creator of a new organization to claim for it the private e-mail domain the
// server found, so that people signing up at that domain join it by themselves. Claiming goes
// through the guideline dialog, whose box the user must tick; declining goes home.
#include "components/busy_overlay.h"
#include "components/screen_theme.h"
#include "core/args/claim_organization_args.h"
#include "screens/onboarding/onboarding_page.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>

namespace oz {

class DomainGuidelineDialog;

class ClaimOrganizationScreen final : public OnboardingPage
{
    Q_OBJECT
public:
    static inline const char *kClaimed = "Successfully claimed ownership to this domain";

    ClaimOrganizationScreen(tk::Ref ref, ClaimOrganizationArgs args, ScreenTheme theme = {}, QWidget *parent = nullptr);
    ~ClaimOrganizationScreen() override;

    [[nodiscard]] bool agreed() const { return m_agreed; }
    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    void openGuideline();
    void onAgreeTermsToggled(std::optional<bool> agreed);
    [[nodiscard]] QCoro::Task<> acceptAndClaimDomainOwnership();
    void setBusy(bool busy);

    tk::Ref m_ref;
    ClaimOrganizationArgs m_args;
    bool m_agreed = false;
    QPointer<BusyOverlay> m_busy;
    QPointer<DomainGuidelineDialog> m_dialog;
};

} // namespace oz
