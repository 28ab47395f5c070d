#include "providers/organization_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const OrganizationRepo>> organizationRepoProvider{
    [](tk::Ref) { return std::make_shared<const OrganizationRepo>(); }, {.name = "organizationRepoProvider"}};

const tk::NotifierProvider<OrganizationNotifier> organizationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<OrganizationNotifier>(ref.read(organizationRepoProvider)); },
    {.name = "organizationNotifierProvider"}};

} // namespace oz
