#pragma once
// "Pin a Project": the dashed button the sidebar shows while no pinned project is listed. It
// opens the quick pin menu of the projects not yet pinned, with a way to the projects page.
#include "core/models/project_row.h"
#include "screens/shell/sidebar/sidebar_row.h"

#include <QStringList>

#include <vector>

namespace oz {

class PinMenu;

class DottedPinButton final : public SidebarRow
{
    Q_OBJECT
public:
    static constexpr int kHeight = 38;
    static inline const QString kViewAll = QStringLiteral("_view_all_");

    explicit DottedPinButton(QWidget *parent = nullptr);

    // The projects the menu offers: those not pinned, in the list's order.
    void setProjects(std::vector<ProjectRow> unpinned);
    // The menu as it opens, built from the projects now (not shown).
    [[nodiscard]] PinMenu *buildMenu(QWidget *parent);

signals:
    void pinRequested(const QString &projectId);
    void projectsPageRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    std::vector<ProjectRow> m_unpinned;
};

} // namespace oz
