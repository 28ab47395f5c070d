#include "providers/material_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const MaterialRepo>> materialRepoProvider{
    [](tk::Ref) { return std::make_shared<const MaterialRepo>(); }, {.name = "materialRepoProvider"}};

const tk::NotifierProvider<MaterialNotifier> materialNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<MaterialNotifier>(ref.read(materialRepoProvider)); },
    {.name = "materialNotifierProvider"}};

} // namespace oz
