#pragma once
// The head of the task list on wide windows, 56 points high on white over a border line: "All
// Projects" beside a workspace tile, or the filtered project's colour dot, name and a "Filtered"
// pill; then the connection pill and the mode tabs at the right. It renders only when its inputs
// change (counted for tests); the connection pill follows its samples apart from that.
#include "change_events/connection_status.h"
#include "components/screen_theme.h"
#include "states/task_list_prefs.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class ConnectionPill;
class TaskViewToggle;

class TaskProjectHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    struct ActiveProject {
        QString name;
        QColor colour;
        friend bool operator==(const ActiveProject &, const ActiveProject &) = default;
    };
    struct Inputs {
        std::optional<ActiveProject> project;
        TaskViewMode shownMode = TaskViewMode::list;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    TaskProjectHeader(std::function<void(TaskViewMode)> onPickMode, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    void setConnection(std::optional<ConnectionStatus> status);
    [[nodiscard]] int renders() const { return m_renders; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool showsFilteredPill() const { return m_inputs.project.has_value(); }
    [[nodiscard]] TaskViewToggle *toggle() const { return m_toggle; }
    [[nodiscard]] ConnectionPill *connection() const { return m_connection; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    TaskViewToggle *m_toggle;
    ConnectionPill *m_connection;
};

} // namespace oz
