#pragma once
// A dashboard that could not be loaded: "Failed to load dashboard", the error's text and a
// "Retry" button that runs the given action.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

class DashErrorState final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Failed to load dashboard");

    DashErrorState(QString message, std::function<void()> onRetry, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &message() const { return m_message; }
    void setMessage(QString message);
    [[nodiscard]] RoleButton *retryButton() const { return m_retry; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] qreal contentTop() const;

    QString m_message;
    ScreenTheme m_theme;
    RoleButton *m_retry;
};

} // namespace oz
