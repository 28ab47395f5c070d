#pragma once
// The navy column on the shell's left, 220 points wide (64 collapsed), that holds the sidebar's
// navigation. It takes every input the shell hands its sidebar and renders only when one of
// them changed; while the shell loads it shows the pinned-projects placeholder.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "screens/admin_desktop/admin_view.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class AdminSidebarSlot final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 220;
    static constexpr int kCollapsedWidth = 64;

    struct Inputs {
        AdminView currentView = AdminView::overview;
        std::optional<QString> selectedProjectId;
        std::vector<ProjectRow> projects;
        bool loading = true;
        QStringList pinnedProjectIds;
        bool collapsed = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    explicit AdminSidebarSlot(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    // How often the inputs changed and the column was rendered again.
    [[nodiscard]] int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    QWidget *m_projectsSkeleton = nullptr;
};

} // namespace oz
