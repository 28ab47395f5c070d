#pragma once
// What a painted part drew of its texts, as it reports them while it paints: a text no widget
// stands for, with the room it was drawn in, in the coordinates of the widget painted on.
#include <toolkit/layout/painted_text_probe.h>

#include <QWidget>

#include <optional>
#include <vector>

namespace oz::test {

// The texts `part` and the widgets in it paint now.
inline std::vector<tk::PaintedTextProbe::Drawn> paintedTexts(QWidget *part)
{
    std::vector<tk::PaintedTextProbe::Drawn> drawn;
    tk::PaintedTextProbe::listen([&drawn](const tk::PaintedTextProbe::Drawn &text) { drawn.push_back(text); });
    static_cast<void>(part->grab());
    tk::PaintedTextProbe::listen({});
    return drawn;
}

// Where `part` paints the whole text `whole`, in its own coordinates; none when it paints no such text.
inline std::optional<QRectF> paintedRoom(QWidget *part, const QString &whole)
{
    for (const tk::PaintedTextProbe::Drawn &text : paintedTexts(part))
        if (text.whole == whole)
            return text.surface && text.surface != part ? QRectF(text.surface->mapTo(part, text.room.topLeft()), text.room.size()) : text.room;
    return std::nullopt;
}

} // namespace oz::test
