#pragma once
// The task panel's compact mode: a window at most 700 points wide, where the panel takes the
// whole width and its questions become bottom sheets.

namespace oz {

inline constexpr int kCompactMaxWidth = 700;

[[nodiscard]] inline bool isCompactWidth(int windowWidth)
{
    return windowWidth <= kCompactMaxWidth;
}

} // namespace oz
