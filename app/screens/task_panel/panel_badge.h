#pragma once
// A short bold label on a pill of its own colour, beside a value of the task panel: "Due soon"
// behind the date, "Cancelled" in the header.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class PanelBadge final : public QWidget
{
    Q_OBJECT
public:
    PanelBadge(const QString &label, QRgb textColour, QRgb background, ScreenTheme theme = ScreenTheme::current(),
               QWidget *parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QRgb m_text;
    QRgb m_background;
    ScreenTheme m_theme;
};

} // namespace oz
