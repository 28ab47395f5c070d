#pragma once
// A box of warning on the Overview tab: rounded, on its ground colour, with a 3-point rule in
// its accent on the left, the icon and the bold title in the accent, the body under the title.
#include "components/screen_theme.h"
#include "screens/task_panel/panel_rules.h"

#include <QWidget>

class QLabel;

namespace oz {

class PanelCalloutView final : public QWidget
{
    Q_OBJECT
public:
    explicit PanelCalloutView(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Shows the callout, or hides the view without one.
    void render(const std::optional<PanelCallout> &callout);
    [[nodiscard]] const std::optional<PanelCallout> &callout() const { return m_callout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_title;
    QLabel *m_body;
    std::optional<PanelCallout> m_callout;
};

} // namespace oz
