#pragma once
// A square icon button of the task creation form with a tooltip: 26 points with a 13-point
// icon and a thin frame when small, else 30 points with a 16-point icon and no frame. Under the
// pointer its icon darkens, or turns red on a light red fill for a button that deletes.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

struct IconBoxParams {
    const char *icon = nullptr; // a line drawing on the 24-point grid
    QString tooltip;
    bool small = false;
    bool danger = false;
};

class IconBox final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit IconBox(IconBoxParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconBoxParams m_params;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

namespace createTaskIcons {
inline constexpr const char *kClose = R"(<path d="M6 6l12 12"/><path d="M18 6L6 18"/>)";
inline constexpr const char *kDelete = R"(<path d="M4 7h16"/><path d="M10 11v6"/><path d="M14 11v6"/><path d="M6 7l1 13h10l1-13"/><path d="M9 7V4h6v3"/>)";
inline constexpr const char *kFolder = R"(<path d="M3 6h6l2 2h10v11H3z"/>)";
inline constexpr const char *kSpecs = R"(<path d="M4 4h16v16H4z"/><path d="M4 9h16"/><path d="M9 9v11"/>)";
} // namespace createTaskIcons

} // namespace oz
