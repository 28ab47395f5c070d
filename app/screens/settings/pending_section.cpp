/*
 * Shows a notice and, for workspace sections, a few organization values that depend on the state
 * of the load. The constructor builds a fixed shell around an empty body, and render() empties and
 * refills that body. setInputs() replaces all inputs at once and renders again, so nothing in the
 * body outlives a change of input.
 */
#include "screens/settings/pending_section.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/status_groups.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

const QString kNotReady = QStringLiteral("This section is not ready yet: what it will hold arrives with a later version.");

// The personal sections are listed without a text and get an empty subtitle. There is no default
// branch, so compilers that check enum switches can point out a newly added section.
QString subtitleOf(Section section)
{
    switch (section) {
    case Section::organization:
        return QStringLiteral("Your workspace and your place in it.");
    case Section::documents:
        return QStringLiteral("Company details printed on every document you issue.");
    case Section::profile:
    case Section::security:
    case Section::notifications:
    case Section::preferences:
        break;
    }
    return {};
}

} // namespace

// The theme is moved into m_theme, which the body uses from then on. render() comes last because
// it needs the layout of m_body. With the default inputs loading is true, so a workspace section
// starts with the loading card and any other with the notice alone.
PendingSection::PendingSection(Section section, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_section(section), m_compact(compact), m_theme(std::move(theme)), m_body(new QWidget)
{
    setObjectName(QStringLiteral("pendingSection"));
    (new QVBoxLayout(m_body))->setContentsMargins(0, 0, 0, 0);
    m_body->layout()->setSpacing(space::k16);
    auto *shell = new SectionShell(sectionInfo(section).label, subtitleOf(section), {m_body}, compact, m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(shell);
    render();
}

bool PendingSection::isWorkspace() const
{
    return sectionInfo(m_section).group == SectionGroup::workspace;
}

void PendingSection::setInputs(WorkspaceInputs inputs)
{
    m_inputs = std::move(inputs);
    render();
}

void PendingSection::render()
{
    QLayout *column = m_body->layout();
    // takeAt() hands the layout item to the caller, and deleting an item does not delete its
    // widget, so both are deleted, the widget first because it is reached through the item.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Loading is tested before the error and the organization, so a reload shows the loading card
    // even if the inputs still carry older values.
    if (isWorkspace() && m_inputs.load.loading) {
        column->addWidget(loadingGroup(m_theme));
        return;
    }
    // A finished load without an organization is treated like a failure. This test also protects
    // the dereference further down, so it has to stay ahead of it.
    if (isWorkspace() && (m_inputs.load.error || !m_inputs.organization)) {
        column->addWidget(errorGroup(m_inputs.retry, m_theme));
        return;
    }
    column->addWidget(infoBanner(kNotReady, m_theme));
    if (!isWorkspace())
        return;
    const Organization &organization = *m_inputs.organization;
    std::vector<QWidget *> rows;
    // Any workspace section other than Organization takes the else branch and gets the branding
    // row.
    if (m_section == Section::organization) {
        rows.push_back(new Row({.label = QStringLiteral("Name"), .control = new ReadOnlyValue({.text = organization.name}, m_theme)}, m_compact, m_theme));
        rows.push_back(new Row({.label = QStringLiteral("Organization ID"), .hint = QStringLiteral("Share with support if asked"),
                                .control = new ReadOnlyValue({.text = organization.id, .copyable = true, .monospace = true}, m_theme), .last = true},
                               m_compact, m_theme));
    } else {
        auto *name = new QWidget;
        auto *line = new QHBoxLayout(name);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new ReadOnlyValue({.text = organization.name}, m_theme), 1);
        // The link is added for administrators only; the name before it has stretch 1, which
        // pushes the link to the far end.
        if (m_inputs.isAdmin)
            line->addWidget(textLink(QStringLiteral("Edit"), m_inputs.editOrganization, m_theme));
        rows.push_back(new Row({.label = QStringLiteral("Company name"), .hint = QStringLiteral("Your organization name"), .control = name, .last = true},
                               m_compact, m_theme));
    }
    column->addWidget(group(m_section == Section::organization ? QStringLiteral("Details") : QStringLiteral("Branding"), rows, m_theme));
}

} // namespace oz::settings
