#pragma once
// The session's organization: its repository and the holder over it.
#include "core/repositories/organization_repo.h"
#include "notifiers/organization_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<const OrganizationRepo>> organizationRepoProvider{
    [](tk::Ref) { return std::make_shared<const OrganizationRepo>(); }, {.name = "organizationRepoProvider"}};

inline const tk::NotifierProvider<OrganizationNotifier> organizationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<OrganizationNotifier>(ref.read(organizationRepoProvider)); },
    {.name = "organizationNotifierProvider"}};

} // namespace oz
