#pragma once
// The session's members for the dashboards: their repository and the holder over it.
#include "core/repositories/member_repo.h"
#include "notifiers/member_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const MemberRepo>> memberRepoProvider;
extern const tk::NotifierProvider<MemberNotifier> memberNotifierProvider;

} // namespace oz
