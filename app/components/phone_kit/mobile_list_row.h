#pragma once
// One tappable row of a grouped phone list, drawn from its MobileListItem in the look it was
// built in. Apple: the icon in white on a 29-point rounded square of the item's colour, the
// title in ink, a chevron when asked, a separator under every row but the group's last.
// Material: the icon in the item's colour on a circle tinted with it, the title in ink, no
// chevron. A destructive item is red, icon and title, whatever its own colour.
#include "components/form_kit/hover_flag.h"
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class MobileListRow final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kAppleHeight = 44;
    static constexpr int kMaterialHeight = 56;

    MobileListRow(MobileListItem item, bool lastInGroup, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const MobileListItem &item() const { return m_item; }
    [[nodiscard]] PhoneLook look() const { return m_look; }
    // What the row paints now: the icon's colour (the Apple square's fill, the Material icon), the title's.
    [[nodiscard]] QColor iconColour() const;
    [[nodiscard]] QColor titleColour() const;
    [[nodiscard]] bool showsChevron() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MobileListItem m_item;
    bool m_last;
    ScreenTheme m_theme;
    PhoneLook m_look;
    HoverFlag m_hover;
};

} // namespace oz
