#pragma once
// The task table's header row: each column's caption in small grey capitals with a thin divider
// on its right, a light line under it, and in every resize gap (unless compact) a handle with the
// column-resize cursor whose drag reports each horizontal movement and then its end. It scrolls
// sideways with the rows.
#include "components/screen_theme.h"
#include "states/task_list_columns.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class TaskResizeHandle;

class TaskTableHeader final : public QWidget
{
    Q_OBJECT
public:
    struct Inputs {
        BuiltColumns columns;
        bool compact = false;
        std::function<void(const QString &columnId, double delta)> onResize;
        std::function<void()> onResizeEnd;
    };

    explicit TaskTableHeader(ScreenTheme theme, QWidget *parent = nullptr);

    void render(Inputs inputs);
    void setOffset(int offset);
    [[nodiscard]] const std::vector<TaskResizeHandle *> &handles() const { return m_handles; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeHandles();

    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_offset = 0;
    std::vector<TaskResizeHandle *> m_handles;
};

// The drag handle in a header gap: a thin bar, grey, darker while hovered, blue and tall while
// dragged.
class TaskResizeHandle final : public QWidget
{
    Q_OBJECT
public:
    TaskResizeHandle(QString columnId, ScreenTheme theme, QWidget *parent);

    std::function<void(const QString &columnId, double delta)> onResize;
    std::function<void()> onResizeEnd;
    [[nodiscard]] const QString &columnId() const { return m_columnId; }
    [[nodiscard]] bool isDragging() const { return m_dragging; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_columnId;
    ScreenTheme m_theme;
    bool m_hovered = false;
    bool m_dragging = false;
    qreal m_lastX = 0;
};

} // namespace oz
