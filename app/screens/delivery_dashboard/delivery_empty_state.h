#pragma once
// What a delivery tab shows with no jobs: a ringed circle in the light colour with the icon in
// the accent, the title and a two-line message, centred 80 points below the top. It stands in
// the tab's scroll area, so pulling to refresh works on it as on a list.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class DeliveryEmptyState final : public QWidget
{
    Q_OBJECT
public:
    DeliveryEmptyState(const char *icon, QRgb light, QRgb accent, QString title, QString message, ScreenTheme theme,
                       QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] QSize sizeHint() const override { return {320, 260}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_icon;
    QRgb m_light;
    QRgb m_accent;
    QString m_title;
    QString m_message;
    ScreenTheme m_theme;
};

} // namespace oz
