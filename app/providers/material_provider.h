#pragma once
// The session's materials and stock: the repository and the one holder over it.
#include "core/repositories/material_repo.h"
#include "notifiers/material_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<const MaterialRepo>> materialRepoProvider{
    [](tk::Ref) { return std::make_shared<const MaterialRepo>(); }, {.name = "materialRepoProvider"}};

inline const tk::NotifierProvider<MaterialNotifier> materialNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<MaterialNotifier>(ref.read(materialRepoProvider)); },
    {.name = "materialNotifierProvider"}};

} // namespace oz
