#pragma once
// The session's materials and stock: the repository and the one holder over it.
#include "core/repositories/material_repo.h"
#include "notifiers/material_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const MaterialRepo>> materialRepoProvider;
extern const tk::NotifierProvider<MaterialNotifier> materialNotifierProvider;

} // namespace oz
