#pragma once
// The realtime connection as the task list's bars show it: an 8-point space while no status has
// been sampled (or its stream failed), nothing while connected, otherwise a fully rounded pill
// reading "Offline" in the status's colour, with the status's own text as its tooltip.
#include "change_events/connection_status.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {

struct ConnectionPillLook {
    QRgb colour;
    QString tooltip;
    const char *icon;
    friend bool operator==(const ConnectionPillLook &, const ConnectionPillLook &) = default;
};

// None while connected.
[[nodiscard]] std::optional<ConnectionPillLook> connectionPillLook(ConnectionStatus status);

class ConnectionPill final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("Offline");

    explicit ConnectionPill(ScreenTheme theme, QWidget *parent = nullptr);

    void setStatus(std::optional<ConnectionStatus> status);
    [[nodiscard]] std::optional<ConnectionPillLook> look() const { return m_look; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_sampled = false;
    std::optional<ConnectionPillLook> m_look;
};

} // namespace oz
