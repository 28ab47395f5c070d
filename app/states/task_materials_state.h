#pragma once
// One task's materials as their holder keeps them: the last loaded, the phase of the load, and
// whether a use of stock is being recorded.
#include "core/models/task_materials.h"
#include "states/load_phase.h"

#include <optional>

namespace oz {

struct TaskMaterialsState final {
    // The last load's; a failed reload keeps them.
    std::optional<TaskMaterials> materials;
    LoadPhase phase;
    bool recording = false;

    friend bool operator==(const TaskMaterialsState &, const TaskMaterialsState &) = default;
};

} // namespace oz
