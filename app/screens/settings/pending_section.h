#pragma once
// A stand-in for the sections whose full form is not built yet: Organization and Quotations &
// invoices. Each says so plainly under its own title; both already follow the page's
// organization load (the loading card, the error card with "Retry"), show the organization's
// name and id, and Quotations & invoices offers an administrator "Edit", which opens
// Organization.
#include "components/screen_theme.h"
#include "core/models/organization.h"
#include "screens/settings/org_load_status.h"
#include "screens/settings/settings_section.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz::settings {

struct WorkspaceInputs {
    std::optional<Organization> organization;
    bool isAdmin = false;
    OrgLoad load;
    std::function<void()> retry;
    std::function<void()> editOrganization;
};

class PendingSection final : public QWidget
{
public:
    PendingSection(Section section, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Section section() const { return m_section; }
    [[nodiscard]] bool isWorkspace() const;
    [[nodiscard]] bool compact() const { return m_compact; }
    // What the page hands a workspace section each time the organization or its load changes.
    void setInputs(WorkspaceInputs inputs);

private:
    void render();

    Section m_section;
    bool m_compact;
    ScreenTheme m_theme;
    QWidget *m_body;
    WorkspaceInputs m_inputs;
};

} // namespace oz::settings
