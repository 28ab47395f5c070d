#pragma once
// Route argument of the project pages: the project to open.
#include <QString>

namespace oz {

struct ProjectArgs {
    QString projectId;

    friend bool operator==(const ProjectArgs &, const ProjectArgs &) = default;
};

} // namespace oz
