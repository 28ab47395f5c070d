#pragma once
// A borderless scroll area that moves its content sideways only and lets the page behind show
// through: the rows of tabs, filters, choice cards and buttons that may be wider than their room.
#include <vector>

class QScrollArea;
class QWidget;

namespace oz::accounting {

// Takes ownership of `content`, which keeps at least its own hinted width (wider rooms stretch it).
[[nodiscard]] QScrollArea *acSidewaysScroll(QWidget *content, const char *objectName);

// The widgets side by side, `spacing` apart from the left, in such a scroll area that keeps
// its bar clear of them. Takes ownership of them.
[[nodiscard]] QScrollArea *acSidewaysRow(const std::vector<QWidget *> &widgets, int spacing, const char *objectName);

// Keeps `scroll` (made as above) as high as its content, and higher by its scroll bar while the
// content is wider than the room: the bar sits under what it scrolls, never over it.
void acKeepSidewaysBarClear(QScrollArea *scroll);

// Lets the page behind `scroll` and its content show through, whatever the root look paints;
// after the content is set.
void acSeeThrough(QScrollArea *scroll);

} // namespace oz::accounting
