/*
 * Draws what the workspace settings sections have in common: setInputs stores what the page hands
 * in, rebuild replaces the body with a loading card, an error card or the subclass's content, and
 * renderSaveBar decides whether the save bar shows. Fields registered as kept are moved out before
 * the old rows are deleted and come back through content(). A save goes through saveThrough, which
 * refills the fields from the answer and ends the saving state on success and on a caught failure.
 */
#include "screens/settings/workspace_section.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/status_groups.h"

#include <toolkit/async/guarded.h>

#include <QVBoxLayout>

namespace oz::settings {

WorkspaceSection::WorkspaceSection(WorkspaceTexts texts, SectionActions actions, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_compact(compact)
    , m_theme(std::move(theme))
    , m_readOnlyBanner(std::move(texts.readOnlyBanner))
    , m_body(new QWidget)
{
    setObjectName(texts.objectName);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    m_shell = new SectionShell(texts.title, texts.subtitle, {m_body}, compact, m_theme);
    m_shell->setSaveBar(new SaveBar([this] { discard(); }, [this] { save(); }, compact, m_theme));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_shell);
}

void WorkspaceSection::setInputs(WorkspaceInputs inputs)
{
    const bool hadOrganization = m_inputs.organization.has_value();
    m_inputs = std::move(inputs);
    // The fields are filled only when an organization arrives where there was none. A later one
    // leaves the typed text alone, and dirty() then compares that text with the new values.
    if (!hadOrganization && m_inputs.organization)
        fillFields(*m_inputs.organization);
    rebuild();
    renderSaveBar();
}

void WorkspaceSection::discard()
{
    if (m_inputs.organization)
        fillFields(*m_inputs.organization);
    renderSaveBar();
}

QCoro::Task<> WorkspaceSection::saveThrough(QCoro::Task<std::optional<Organization>> request, QString done)
{
    m_saving = true;
    renderSaveBar();
    try {
        const std::optional<Organization> saved = co_await tk::guarded(this, std::move(request));
        // The page hands the saved organization in on a later turn: until then it is this one.
        if (saved)
            m_inputs.organization = saved;
        discard();
        if (m_actions.toastOk)
            m_actions.toastOk(done);
    } catch (const std::exception &failure) {
        if (m_actions.toastError)
            m_actions.toastError(QString::fromUtf8(failure.what()));
    }
    m_saving = false;
    renderSaveBar();
}

void WorkspaceSection::renderSaveBar()
{
    m_shell->saveBar()->setSaving(m_saving);
    m_shell->showSaveBar(m_inputs.isAdmin && dirty());
}

void WorkspaceSection::rebuild()
{
    // The fields wait, hidden, on the section itself while their old rows go.
    for (QWidget *field : m_kept) {
        // Deleting a row's widget deletes its children too, so a kept field has to leave its row
        // before the loop below.
        field->hide();
        field->setParent(this);
    }
    QLayout *column = m_body->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_inputs.load.loading) {
        column->addWidget(loadingGroup(m_theme));
        return;
    }
    if (m_inputs.load.error || !m_inputs.organization) {
        column->addWidget(errorGroup(m_inputs.retry, m_theme));
        return;
    }
    if (!m_inputs.isAdmin)
        column->addWidget(infoBanner(m_readOnlyBanner, m_theme));
    for (QWidget *part : content(*m_inputs.organization))
        column->addWidget(part);
    // A field whose parent is still the section was not placed by content(), so it stays hidden
    // instead of floating over the shell.
    for (QWidget *field : m_kept)
        if (field->parentWidget() != this)
            field->show();
}

} // namespace oz::settings
