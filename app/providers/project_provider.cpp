#include "providers/project_provider.h"

namespace oz {

ProjectRow heldProjectById(tk::Ref ref, const QString &projectId)
{
    return ref.watch(projectNotifierProvider).projectById(projectId);
}

} // namespace oz
