#pragma once
// The panel a directory shows when its list failed to load: an error icon, "Error", the
// caller's message as it is, and a "Retry" button that calls onRetry once per click.
#include <QWidget>

#include <functional>

namespace oz {

class ErrorView final : public QWidget
{
    Q_OBJECT
public:
    ErrorView(const QString &message, std::function<void()> onRetry, QWidget *parent = nullptr);
    // Under a headline of its own instead of "Error".
    ErrorView(const QString &title, const QString &message, std::function<void()> onRetry, QWidget *parent = nullptr);
};

} // namespace oz
