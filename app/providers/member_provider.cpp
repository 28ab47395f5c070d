/*
 * Builds the members holder over the shared repository, which is read once rather than watched, so
 * the repository's provider never triggers a rebuild.
 */
#include "providers/member_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const MemberRepo>> memberRepoProvider{
    [](tk::Ref) { return std::make_shared<const MemberRepo>(); }, {.name = "memberRepoProvider"}};

const tk::NotifierProvider<MemberNotifier> memberNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<MemberNotifier>(ref.read(memberRepoProvider)); }, {.name = "memberNotifierProvider"}};

} // namespace oz
