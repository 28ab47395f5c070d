#pragma once
// The projects an administrator pinned to the sidebar, in pinning order, and whether the store
// has been read yet. An immutable value held by PinnedProjectsNotifier.
#include <QString>
#include <QStringList>

namespace oz {

struct PinnedProjects {
    QStringList ids;
    // False until the stored pins were read, or failed to be.
    bool loaded = false;

    // A pinned id is unpinned where it stands; another is appended.
    [[nodiscard]] PinnedProjects toggled(const QString &projectId) const;

    friend bool operator==(const PinnedProjects &, const PinnedProjects &) = default;
};

} // namespace oz
