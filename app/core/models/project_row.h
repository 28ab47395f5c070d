#pragma once
// One project as the project holder keeps it: a shared, immutable record. A change (its
// counters, its clients) makes a new row, so a changed project is told apart by identity
// (Project's own == compares ids only).
#include "core/models/project.h"

#include <memory>

namespace oz {

using ProjectRow = std::shared_ptr<const Project>;

[[nodiscard]] inline ProjectRow makeProjectRow(Project project)
{
    return std::make_shared<const Project>(std::move(project));
}

} // namespace oz
