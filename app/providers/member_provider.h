#pragma once
// The session's members for the dashboards: their repository and the holder over it.
#include "core/repositories/member_repo.h"
#include "notifiers/member_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<const MemberRepo>> memberRepoProvider{
    [](tk::Ref) { return std::make_shared<const MemberRepo>(); }, {.name = "memberRepoProvider"}};

inline const tk::NotifierProvider<MemberNotifier> memberNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<MemberNotifier>(ref.read(memberRepoProvider)); }, {.name = "memberNotifierProvider"}};

} // namespace oz
