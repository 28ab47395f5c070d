/*
 * Wraps the attachments list in one section with a refresh action, and sends each new set of files
 * to both the section's header and the list.
 */
#include "screens/task_panel/files_tab.h"

#include "screens/task_panel/band_refresh_action.h"
#include "screens/task_panel/panel_section.h"

namespace oz {

// m_section takes m_attachments in its initializer, so m_attachments must stay declared before it.
FilesTab::FilesTab(AttachmentsSection::Actions actions, std::function<QCoro::Task<>()> refresh, ScreenTheme theme, QWidget *parent)
    : TabScroll(theme, parent)
    , m_attachments(new AttachmentsSection(std::move(actions), theme))
    , m_section(new PanelSection({.id = QStringLiteral("attachments"), .icon = PanelIcon::Attach, .title = QStringLiteral("Attachments")},
                                 m_attachments, theme))
    , m_refresh(new BandRefreshAction(QStringLiteral("Refresh attachments"), std::move(refresh), theme))
{
    setObjectName(QStringLiteral("filesTab"));
    m_section->setFlushTop(true);
    m_section->addTrailingAction(m_refresh);
    add(m_section);
    // Gives the header its empty state before the first real files come.
    render({});
}

void FilesTab::render(const Attachments &attachments)
{
    const int count = fileCount(attachments);
    // Count and summary exclude each other; the nullopt clears what an earlier render set.
    m_section->setCount(count > 0 ? std::optional(count) : std::nullopt);
    m_section->setSummary(count == 0 ? std::optional(QStringLiteral("No files yet")) : std::nullopt);
    m_attachments->render(attachments);
}

} // namespace oz
