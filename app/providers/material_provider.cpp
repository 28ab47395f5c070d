/*
 * Supplies the material repository, the holder over it and the template address taken from the
 * environment settings.
 */
#include "providers/material_provider.h"

#include "core/services/dot_env.h"

namespace oz {

const tk::Provider<std::shared_ptr<const MaterialRepo>> materialRepoProvider{
    [](tk::Ref) { return std::make_shared<const MaterialRepo>(); }, {.name = "materialRepoProvider"}};

// The repository is read, not watched, so a change of its provider does not replace the holder and
// lose its state.
const tk::NotifierProvider<MaterialNotifier> materialNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<MaterialNotifier>(ref.read(materialRepoProvider)); },
    {.name = "materialNotifierProvider"}};

const tk::Provider<std::optional<QString>> materialsTemplateUrlProvider{
    [](tk::Ref) -> std::optional<QString> {
        std::optional<QString> url = DotEnv::value(QStringLiteral("MATERIALS_TEMPLATE_URL"));
        // An empty setting becomes nullopt, so callers need to test only whether the optional
        // holds a value.
        return url && !url->isEmpty() ? url : std::nullopt;
    },
    {.name = "materialsTemplateUrlProvider"}};

} // namespace oz
