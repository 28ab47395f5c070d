#pragma once
// The stage label of a progress log on the project screens; the names of Status.
#include "core/wire/enum_names.h"
#include "enums/status.h"

namespace oz {

enum class ProjectStage { planning, design, production, finishing, application, finished, cancelled };

template<>
struct EnumNames<ProjectStage> {
    static constexpr std::string_view kType = "ProjectStage";
    static constexpr std::array<std::string_view, 7> kNames{"planning", "design", "production", "finishing", "application", "finished", "cancelled"};
};

// The stage of the same name as a progress log's status.
[[nodiscard]] constexpr ProjectStage projectStageOf(Status status)
{
    return *enumFromName<ProjectStage>(nameOf(status));
}

} // namespace oz
