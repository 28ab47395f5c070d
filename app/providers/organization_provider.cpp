/*
 * Gives the session one organization holder and sends detail changes through it, so the caller of
 * a save and the screens following the holder see the same organization.
 */
#include "providers/organization_provider.h"

#include "providers/attachment_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const OrganizationRepo>> organizationRepoProvider{
    [](tk::Ref) { return std::make_shared<const OrganizationRepo>(); }, {.name = "organizationRepoProvider"}};

const tk::NotifierProvider<OrganizationNotifier> organizationNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<OrganizationNotifier>(ref.read(organizationRepoProvider)); },
    {.name = "organizationNotifierProvider"}};

QCoro::Task<std::optional<Organization>> updateOrganizationDetails(tk::Ref ref, OrganizationRepo::Details details)
{
    co_await ref.notifier(organizationNotifierProvider).updateDetails(std::move(details));
    // Read after the wait, so the answer is the holder's state once the update has finished; it is
    // empty when the holder has no organization.
    co_return ref.read(organizationNotifierProvider).organization;
}

const tk::Family<QString, tk::FutureProvider<QByteArray>> organizationLogoProvider{
    &fetchAttachmentImage, {.name = "organizationLogoProvider", .autoDispose = true}};

} // namespace oz
