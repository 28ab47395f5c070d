#pragma once
// What the two workspace sections (Organization, Quotations & invoices) share. The page's load
// of the organization decides the body: the loading card, the error card with "Retry", or the
// section's content under the banner a non-administrator reads. The content is built afresh
// from each organization the page hands in, the section's text fields carried over with what
// was typed in them. The save bar shows to an administrator with unsaved changes.
#include "components/screen_theme.h"
#include "core/models/organization.h"
#include "screens/settings/org_load_status.h"
#include "screens/settings/section_actions.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::settings {

class SectionShell;

struct WorkspaceInputs {
    std::optional<Organization> organization;
    bool isAdmin = false;
    // The signed-in user's role as the server names it.
    QString role;
    OrgLoad load;
    std::function<void()> retry;
    std::function<void()> editOrganization;
};

struct WorkspaceTexts {
    QString objectName;
    QString title;
    QString subtitle;
    // What a non-administrator is told first.
    QString readOnlyBanner;
};

class WorkspaceSection : public QWidget
{
    Q_OBJECT

public:
    // What the page hands the section each time the organization or its load changes.
    void setInputs(WorkspaceInputs inputs);
    [[nodiscard]] const WorkspaceInputs &inputs() const { return m_inputs; }
    [[nodiscard]] bool compact() const { return m_compact; }
    [[nodiscard]] SectionShell *shell() const { return m_shell; }
    [[nodiscard]] bool saving() const { return m_saving; }
    // Fills the fields from the organization shown, leaving no unsaved changes.
    void discard();
    // Unsaved changes: there is an organization and a field differs from it.
    [[nodiscard]] virtual bool dirty() const = 0;
    virtual void save() = 0;

protected:
    WorkspaceSection(WorkspaceTexts texts, SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    // The groups shown for `organization`; the fields among them are the section's own.
    [[nodiscard]] virtual std::vector<QWidget *> content(const Organization &organization) = 0;
    virtual void fillFields(const Organization &organization) = 0;
    // Widgets that outlive each rebuild of the content: the text fields.
    void keepAcrossRebuilds(std::vector<QWidget *> widgets) { m_kept = std::move(widgets); }

    // Saving on while `request` runs; on success the fields are filled from the saved organization
    // and `done` is the toast, on failure the error toast (the typed values staying).
    QCoro::Task<> saveThrough(QCoro::Task<std::optional<Organization>> request, QString done);
    void renderSaveBar();

    [[nodiscard]] const SectionActions &actions() const { return m_actions; }
    [[nodiscard]] const ScreenTheme &theme() const { return m_theme; }

private:
    void rebuild();

    SectionActions m_actions;
    bool m_compact;
    ScreenTheme m_theme;
    QString m_readOnlyBanner;
    QWidget *m_body;
    SectionShell *m_shell;
    WorkspaceInputs m_inputs;
    std::vector<QWidget *> m_kept;
    bool m_saving = false;
};

} // namespace oz::settings
