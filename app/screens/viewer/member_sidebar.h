#pragma once
// The member home's dark sidebar: the brand with the "MEMBER" badge, "Active Projects", a row
// for all projects and one per active project (a painted list over a model), or "No active
// projects", and the notice that a role is still to be assigned.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QListView;

namespace oz {

// A row of the sidebar's list: all projects (no id) or one project, with its task count.
struct MemberSidebarRow {
    QString id;
    QString name;
    QColor colour;
    int count = 0;
    bool selected = false;

    friend bool operator==(const MemberSidebarRow &, const MemberSidebarRow &) = default;
};

using MemberSidebarModel = RowListModel<MemberSidebarRow, QString>;

class MemberSidebar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 220;

    using Select = std::function<void(std::optional<QString>)>;
    explicit MemberSidebar(Select select, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::vector<ProjectRow> &active, const std::vector<TaskRow> &tasks, const std::optional<QString> &selectedId);
    [[nodiscard]] const MemberSidebarModel *rows() const { return m_model; }
    [[nodiscard]] QListView *list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Select m_select;
    ScreenTheme m_theme;
    MemberSidebarModel *m_model;
    QListView *m_list;
    QLabel *m_empty;
};

} // namespace oz
