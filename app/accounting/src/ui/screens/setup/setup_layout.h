#pragma once
// The setup page is one column that scrolls as a whole, so its banners and panels are as tall
// as their wrapped content at the width they get: a view that only shrinks to its size hint
// would be held to the height it wants at its widest, and clip its text on a narrow window.
#include <QWidget>

namespace oz::accounting {

inline void setupFollowWrappedHeight(QWidget *view)
{
    view->setSizePolicy(view->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
}

} // namespace oz::accounting
