#include "states/project_index.h"

#include <utility>

namespace oz {

ProjectIndex::ProjectIndex()
{
    // Inputs are made empty often: they share one empty index.
    static const auto kNone = std::make_shared<const Shared>();
    m_shared = kNone;
}

ProjectIndex::ProjectIndex(std::vector<ProjectRow> projects)
{
    auto shared = std::make_shared<Shared>();
    shared->byId.reserve(qsizetype(projects.size()));
    // The first of two rows of one id wins, as the scans this replaces found it first.
    for (const ProjectRow &project : projects)
        if (!shared->byId.contains(project->id()))
            shared->byId.insert(project->id(), project);
    shared->rows = std::move(projects);
    m_shared = std::move(shared);
}

ProjectRow ProjectIndex::find(const QString &projectId) const
{
    return m_shared->byId.value(projectId);
}

} // namespace oz
