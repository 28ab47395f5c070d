#pragma once
// What a page with workspace views offers the menu bar: showing one of its views by name
// ("inbox"), and the project it has selected, from which the menu bar makes the arguments of
// the project pages it opens. The desktop shell is one; the root view finds it as the first
// page of its navigator.
#include <QString>

#include <optional>

namespace oz {

class WorkspaceHost
{
public:
    virtual ~WorkspaceHost() = default;

    // Shows the view; false when the host has no such view at its present width.
    virtual bool showWorkspaceView(const QString &view) = 0;
    [[nodiscard]] virtual std::optional<QString> workspaceProjectId() const = 0;
};

} // namespace oz
