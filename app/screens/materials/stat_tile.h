#pragma once
// One figure of the materials drawer in a light grey box: its caption, then the value in large
// bold type in the colour it is given, and a unit in small grey type after it when there is
// one. A value too long for the box is cut with an ellipsis.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class StatTile final : public QWidget
{
    Q_OBJECT
public:
    StatTile(const QString &objectName, const QString &caption, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const QString &value, const QString &unit, QRgb valueColour);

    [[nodiscard]] const QString &value() const { return m_value; }
    [[nodiscard]] const QString &unit() const { return m_unit; }
    [[nodiscard]] QRgb valueColour() const { return m_valueColour; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QString m_caption;
    QString m_value;
    QString m_unit;
    QRgb m_valueColour = 0;
};

} // namespace oz
