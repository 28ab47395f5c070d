#pragma once
// The top strip of the unsupported-platform dialog: a pale-blue gradient with a faint dot grid
// and, in its centre, the platform the user is on (blocked), an arrow and the one they need.
#include "components/ozmira_platform.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <array>

namespace oz {

class StaggerPart;

class HeroStrip final : public QWidget
{
public:
    static constexpr int kHeight = 148;

    HeroStrip(OzmiraPlatform current, OzmiraPlatform required, ScreenTheme theme, QWidget *parent = nullptr);

    // The three parts in their entrance order: current node, arrow, required node.
    [[nodiscard]] const std::array<StaggerPart *, 3> &parts() const { return m_parts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    std::array<StaggerPart *, 3> m_parts{};
};

} // namespace oz
