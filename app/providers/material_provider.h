#pragma once
// The session's materials and stock: the repository and the one holder over it, and the web
// address of the spreadsheet template of the CSV import (".env" key "MATERIALS_TEMPLATE_URL";
// none when the key is missing or empty).
#include "core/repositories/material_repo.h"
#include "notifiers/material_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <memory>
#include <optional>

namespace oz {

extern const tk::Provider<std::shared_ptr<const MaterialRepo>> materialRepoProvider;
extern const tk::NotifierProvider<MaterialNotifier> materialNotifierProvider;
extern const tk::Provider<std::optional<QString>> materialsTemplateUrlProvider;

} // namespace oz
