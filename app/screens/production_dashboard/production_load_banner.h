#pragma once
// The strip under the dashboard's header after a load of the opening sequence failed: what
// failed, and "Try again", which runs the sequence again.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;

class ProductionLoadBanner final : public QWidget
{
    Q_OBJECT
public:
    ProductionLoadBanner(std::function<void()> onRetry, ScreenTheme theme, QWidget *parent = nullptr);

    void setMessage(const QString &message);
    [[nodiscard]] RoleButton *retryButton() const { return m_retry; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_message;
    RoleButton *m_retry;
};

} // namespace oz
