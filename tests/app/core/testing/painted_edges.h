#pragma once
// What a widget paints along its own edges, rendered alone on a clear picture. A soft shadow
// that the widget's edge cuts off ends in a hard line there instead of fading out.
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace oz::test {

// The strongest alpha on each outermost line of the picture.
struct EdgeAlpha {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

inline EdgeAlpha paintedEdgeAlpha(QWidget &widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget.render(&picture);
    const auto strongest = [&picture](QRect line) {
        int alpha = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x)
                alpha = std::max(alpha, qAlpha(picture.pixel(x, y)));
        return alpha;
    };
    const QRect all = picture.rect();
    return {strongest(QRect(all.left(), all.top(), all.width(), 1)),
            strongest(QRect(all.left(), all.bottom(), all.width(), 1)),
            strongest(QRect(all.left(), all.top(), 1, all.height())),
            strongest(QRect(all.right(), all.top(), 1, all.height()))};
}

} // namespace oz::test
