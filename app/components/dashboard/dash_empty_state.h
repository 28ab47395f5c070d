#pragma once
// A centred note for a dashboard block with nothing to show: an icon tile, a title and a message.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {

class DashEmptyState final : public QWidget
{
    Q_OBJECT
public:
    // `icon` is a line drawing (components/dashboard/dash_icons.h).
    DashEmptyState(QString title, QString message, const char *icon, std::optional<QColor> accent = std::nullopt,
                   ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] QSize sizeHint() const override { return {260, 150}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QString m_message;
    const char *m_icon;
    std::optional<QColor> m_accent;
    ScreenTheme m_theme;
};

} // namespace oz
