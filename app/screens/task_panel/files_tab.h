#pragma once
// The Files tab of the task panel: one section, "Attachments", flush under the tab bar, with
// the count of the task's files (no chip at 0), "No files yet" while collapsed without files,
// the refresh action "Refresh attachments" and the files themselves (AttachmentsSection).
#include "components/screen_theme.h"
#include "screens/task_panel/attachments_section.h"
#include "screens/task_panel/tab_scroll.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace oz {

class BandRefreshAction;
class PanelSection;

class FilesTab final : public TabScroll
{
    Q_OBJECT
public:
    FilesTab(AttachmentsSection::Actions actions, std::function<QCoro::Task<>()> refresh, ScreenTheme theme = ScreenTheme::current(),
             QWidget *parent = nullptr);

    void render(const Attachments &attachments);

    [[nodiscard]] PanelSection *section() const { return m_section; }
    [[nodiscard]] AttachmentsSection *attachments() const { return m_attachments; }
    [[nodiscard]] BandRefreshAction *refreshAction() const { return m_refresh; }

private:
    AttachmentsSection *m_attachments;
    PanelSection *m_section;
    BandRefreshAction *m_refresh;
};

} // namespace oz
