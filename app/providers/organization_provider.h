#pragma once
// The session's organization: its repository, the holder over it and the reader of its logo.
#include "core/repositories/organization_repo.h"
#include "notifiers/organization_notifier.h"

#include <toolkit/state/family.h>
#include <toolkit/state/future_provider.h>
#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>
#include <toolkit/state/ref.h>

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const OrganizationRepo>> organizationRepoProvider;
extern const tk::NotifierProvider<OrganizationNotifier> organizationNotifierProvider;

// Saves the details given through the holder; answers the organization it then holds.
[[nodiscard]] QCoro::Task<std::optional<Organization>> updateOrganizationDetails(tk::Ref ref, OrganizationRepo::Details details);
// The logo's bytes from the address the server gave for it, which is its own permission like a
// task attachment's: read the same way, without the sign-in token, through the same image cache.
// Loaded as a preview starts following an address and let go once none does.
extern const tk::Family<QString, tk::FutureProvider<QByteArray>> organizationLogoProvider;

} // namespace oz
