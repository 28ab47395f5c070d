/*
 * Hands the create flow the session's organization holder without watching its state, so a changed
 * organization does not restart the flow midway.
 */
#include "providers/onboarding_provider.h"

#include "providers/organization_provider.h"

#include <memory>

namespace oz {

const tk::NotifierProvider<CreateOrganizationNotifier> createOrganizationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<CreateOrganizationNotifier>(ref.notifier(organizationNotifierProvider)); },
    {.name = "createOrganizationNotifierProvider", .autoDispose = true}};

} // namespace oz
