#pragma once
// A small square button that is only an icon: the month arrows of the calendar, the clear and
// calendar buttons inside a date field, the close button of dialogs. Hovering shows a hand,
// fills the square and may darken the icon, eased over the style's time.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <chrono>
#include <optional>

namespace oz {

struct IconButtonStyle {
    int side = 28;
    qreal radius = 6;
    int iconSide = 16;
    QRgb iconColour = 0;
    std::optional<QRgb> hoverIconColour; // the icon's colour while hovered, when it changes
    std::optional<QRgb> border;
    QRgb hoverFill = 0;
    std::chrono::milliseconds duration{120};
};

class IconButton : public QAbstractButton
{
    Q_OBJECT
public:
    IconButton(const QString &objectName, FormIcon icon, IconButtonStyle style, ScreenTheme theme,
               QWidget *parent = nullptr);

    void setIcon(FormIcon icon, QRgb colour);
    [[nodiscard]] FormIcon formIcon() const { return m_icon; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FormIcon m_icon;
    IconButtonStyle m_style;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_ink;
};

} // namespace oz
