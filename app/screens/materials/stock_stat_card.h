#pragma once
// One figure of the phone-style stock list's header: its icon in its colour on a light tint of
// it, the count in large bold type and the label under it, on a white rounded card.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class StockStatCard final : public QWidget
{
    Q_OBJECT
public:
    StockStatCard(const QString &objectName, const char *icon, QRgb colour, const QString &label, ScreenTheme theme,
                  QWidget *parent = nullptr);

    void setValue(int value);
    [[nodiscard]] int value() const { return m_value; }
    [[nodiscard]] const QString &label() const { return m_label; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    const char *m_icon;
    QRgb m_colour;
    QString m_label;
    int m_value = 0;
};

} // namespace oz
