#pragma once
// The task list's bar on windows 700 points wide or less, white over a thin border: the phone
// kit's segmented control with "List" and "Board" (production is shown as list there), then the
// connection pill. A pick reports its mode; the bar shows what its owner sets.
#include "change_events/connection_status.h"
#include "components/phone_kit/mobile_segmented.h"
#include "components/screen_theme.h"
#include "states/task_list_prefs.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class ConnectionPill;

class TaskPhoneBar final : public QWidget
{
    Q_OBJECT
public:
    TaskPhoneBar(std::function<void(TaskViewMode)> onPickMode, ScreenTheme theme, QWidget *parent = nullptr);

    void setShown(TaskViewMode mode);
    void setConnection(std::optional<ConnectionStatus> status);
    [[nodiscard]] MobileSegmented<TaskViewMode> *segments() const { return m_segments; }
    [[nodiscard]] ConnectionPill *connection() const { return m_connection; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    MobileSegmented<TaskViewMode> *m_segments;
    ConnectionPill *m_connection;
};

} // namespace oz
