#pragma once
// The settings page's one layout question: a window at most 700 points wide (700 included) is
// compact, and shows the page, its sections and their controls in their phone form.
class QWidget;

namespace oz::settings {

inline constexpr int kCompactWidth = 700;

[[nodiscard]] constexpr bool isCompactWidth(int windowWidth)
{
    return windowWidth <= kCompactWidth;
}

// Asked of the window `widget` stands in (its own width when it stands alone).
[[nodiscard]] bool isCompact(const QWidget *widget);

} // namespace oz::settings
