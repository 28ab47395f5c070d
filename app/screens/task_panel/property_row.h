#pragma once
// One line of a panel section: a 108-point label column (icon and label) and the value view in
// the rest, moved 4 points right when inset so read-only values line up with the text inside
// the dropdown cells; at least 38 points high, on a light rounded ground while hovered (eased
// over 100 ms), its icon darker then. The value view is the caller's and may change in place.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/task_panel/panel_icons.h"

#include <QWidget>

class QLabel;

namespace oz {

class PropertyRow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 108;
    static constexpr int kMinHeight = 38;
    static constexpr int kInset = 4;

    PropertyRow(PanelIcon icon, const QString &label, QWidget *value, bool inset, ScreenTheme theme = ScreenTheme::current(),
                QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] QWidget *value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelIcon m_icon;
    QString m_label;
    QWidget *m_value;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_ground;
};

// The light grey text of an absent value ("Unassigned", "No project").
[[nodiscard]] QLabel *mutedValue(const QString &text, const ScreenTheme &theme);

} // namespace oz
