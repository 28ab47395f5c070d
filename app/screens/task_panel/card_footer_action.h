#pragma once
// The action strip at the foot of a card of the task panel: an icon and a label in slate grey
// across the card's width, its bottom corners rounded with the card's. Under the pointer both
// turn blue on a near-white ground (140 ms); the whole strip takes the tap. For accessibility
// it is a button named by its label.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/task_panel/panel_icons.h"

#include <QAbstractButton>

namespace oz {

class CardFooterAction final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    CardFooterAction(PanelIcon icon, const QString &label, qreal cornerRadius, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    void setLabel(const QString &label);
    [[nodiscard]] QString label() const { return text(); }
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelIcon m_icon;
    qreal m_radius;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_ground;
    ColourTransition m_ink;
};

} // namespace oz
