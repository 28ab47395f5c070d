#pragma once
// Dialogs narrow with a phone-wide window, their widths being maxima, yet still ask for their
// desktop width: that width, and the height their content takes at it.
#include <QSize>
#include <QWidget>

namespace oz {

// `width`, and `widget`'s height at that width; its own hint's height where it has no height
// for a width.
[[nodiscard]] inline QSize sizeHintAtWidth(const QWidget &widget, int width)
{
    const int height = widget.heightForWidth(width);
    return {width, height > 0 ? height : widget.QWidget::sizeHint().height()};
}

} // namespace oz
