#pragma once
// The action bar's second button: 38 points high and at least as wide, white with a light
// border, an icon and, when it has one, a bold label after it. Under the pointer an enabled
// one turns near-white with a darker border and ink; its tooltip shows after 400 ms.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/task_panel/panel_icons.h"

#include <QAbstractButton>

#include <optional>

namespace oz {

class DelayedToolTip;

class ActionSecondaryButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    ActionSecondaryButton(const QString &objectName, PanelIcon icon, const QString &tooltip, ScreenTheme theme = ScreenTheme::current(),
                          QWidget *parent = nullptr);

    // No label: the icon alone, in a square.
    void setLabel(std::optional<QString> label);
    [[nodiscard]] const std::optional<QString> &label() const { return m_label; }
    void setActive(bool enabled);
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    [[nodiscard]] DelayedToolTip *delayedToolTip() const { return m_tip; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    PanelIcon m_icon;
    std::optional<QString> m_label;
    ColourTransition m_fill;
    DelayedToolTip *m_tip;
    HoverFlag m_hover;
};

} // namespace oz
