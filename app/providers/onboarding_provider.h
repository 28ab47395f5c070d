#pragma once
// The organization onboarding's own holder: the create-organization flow, one per screen that
// listens (disposed once it is gone, so the screen shown again starts afresh).
#include "notifiers/create_organization_notifier.h"

#include <toolkit/state/notifier_provider.h>

namespace oz {

extern const tk::NotifierProvider<CreateOrganizationNotifier> createOrganizationNotifierProvider;

} // namespace oz
