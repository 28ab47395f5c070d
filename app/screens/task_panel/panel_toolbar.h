#pragma once
// The top bar of the task panel: the close button (a back control in compact mode), the
// breadcrumb of the task's project (dot, name, chevron) and its copyable reference "TASK-57",
// the discussion button and the delete button. It renders the facts it is given and reports taps.
#include "components/screen_theme.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class CopyableId;
class RoleButton;
class DiscussionButton;

class PanelToolbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    struct Actions {
        std::function<void()> close;
        std::function<void()> copyId;
        std::function<void()> openDiscussion;
        std::function<void()> deleteTask;
    };
    struct Breadcrumb {
        QString name;
        QColor colour;
        friend bool operator==(const Breadcrumb &, const Breadcrumb &) = default;
    };

    explicit PanelToolbar(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(int taskId, std::optional<Breadcrumb> project, bool compact, int unreadCount);

    [[nodiscard]] CopyableId *copyableId() const { return m_id; }
    [[nodiscard]] DiscussionButton *discussionButton() const { return m_discussion; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] const std::optional<Breadcrumb> &project() const { return m_project; }

private:
    ScreenTheme m_theme;
    QWidget *m_close;
    QWidget *m_back;
    QWidget *m_crumb;
    CopyableId *m_id;
    DiscussionButton *m_discussion;
    RoleButton *m_delete;
    std::optional<Breadcrumb> m_project;
};

} // namespace oz
