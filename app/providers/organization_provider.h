#pragma once
// The session's organization: its repository and the holder over it.
#include "core/repositories/organization_repo.h"
#include "notifiers/organization_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const OrganizationRepo>> organizationRepoProvider;
extern const tk::NotifierProvider<OrganizationNotifier> organizationNotifierProvider;

} // namespace oz
