#pragma once
// The organization onboarding's own holder: the create-organization flow, one per screen that
// listens (disposed once it is gone, so the screen shown again starts afresh).
#include "notifiers/create_organization_notifier.h"
#include "providers/organization_provider.h"

#include <toolkit/state/notifier_provider.h>

#include <memory>

namespace oz {

inline const tk::NotifierProvider<CreateOrganizationNotifier> createOrganizationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<CreateOrganizationNotifier>(ref.notifier(organizationNotifierProvider)); },
    {.name = "createOrganizationNotifierProvider", .autoDispose = true}};

} // namespace oz
