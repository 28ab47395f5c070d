/*
 * Builds a separate materials holder for each task id, all of them over one shared repository.
 */
#include "providers/task_materials_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const TaskMaterialsRepo>> taskMaterialsRepoProvider{
    [](tk::Ref) { return std::make_shared<const TaskMaterialsRepo>(); }, {.name = "taskMaterialsRepoProvider"}};

// autoDispose drops one task's holder without touching those of other tasks.
const tk::Family<int, tk::NotifierProvider<TaskMaterialsNotifier>> taskMaterialsProvider{
    [](tk::Ref ref, const int &taskId) { return std::make_unique<TaskMaterialsNotifier>(ref.read(taskMaterialsRepoProvider), taskId); },
    {.name = "taskMaterialsProvider", .autoDispose = true}};

} // namespace oz
