#pragma once
// A borderless scroll area that moves its content sideways only and lets the page behind show
// through: the rows of tabs, filters and choice cards that may be wider than their room.
class QScrollArea;
class QWidget;

namespace oz::accounting {

// Takes ownership of `content`, which keeps at least its own hinted width (wider rooms stretch it).
[[nodiscard]] QScrollArea *acSidewaysScroll(QWidget *content, const char *objectName);

// Lets the page behind `scroll` and its content show through, whatever the root look paints.
void acSeeThrough(QScrollArea *scroll);

} // namespace oz::accounting
