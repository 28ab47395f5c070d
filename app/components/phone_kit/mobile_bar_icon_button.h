#pragma once
// One action of a phone page's bar, drawn from its MobileBarIcon in the look it was built in:
// Apple, the Apple icon in the accent, larger when prominent, on no fill, a 36-point tap area;
// Material, a filled accent circle with a white icon when prominent (4 points of room each
// side), else a plain icon in slate, the label as the tooltip. A press runs the action.
#include "components/form_kit/hover_flag.h"
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class MobileBarIconButton final : public QAbstractButton
{
    Q_OBJECT
public:
    MobileBarIconButton(MobileBarIcon icon, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    [[nodiscard]] bool prominent() const { return m_icon.prominent; }
    // The icon's colour now, and the fill behind it (transparent when there is none).
    [[nodiscard]] QColor inkColour() const;
    [[nodiscard]] QColor fillColour() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MobileBarIcon m_icon;
    ScreenTheme m_theme;
    PhoneLook m_look;
    HoverFlag m_hover;
};

} // namespace oz
