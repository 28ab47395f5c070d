#include "providers/task_materials_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const TaskMaterialsRepo>> taskMaterialsRepoProvider{
    [](tk::Ref) { return std::make_shared<const TaskMaterialsRepo>(); }, {.name = "taskMaterialsRepoProvider"}};

} // namespace oz
