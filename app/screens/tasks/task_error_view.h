#pragma once
// What the task list shows in place of its table when the task cache reports an error: a red
// error icon on a light red tile, "Failed to load tasks", the error's text, and a blue "Retry".
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;

class TaskErrorView final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Failed to load tasks");

    TaskErrorView(std::function<void()> onRetry, ScreenTheme theme, QWidget *parent = nullptr);

    void setMessage(const QString &message);
    [[nodiscard]] RoleButton *retryButton() const { return m_retry; }

private:
    ScreenTheme m_theme;
    QLabel *m_message;
    RoleButton *m_retry;
};

} // namespace oz
