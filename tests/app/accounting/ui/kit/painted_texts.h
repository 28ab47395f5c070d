#pragma once
// What a widget paints of its texts, as the painted-text probe hears them while the widget is
// grabbed: for views that paint their texts themselves (table cells, chips, bars) rather than
// showing them in labels.
#include <toolkit/layout/painted_text_probe.h>

#include <QStringList>
#include <QWidget>

#include <vector>

namespace oz::accounting {

// Every text painted on `surface`, in the order it was painted.
inline std::vector<tk::PaintedTextProbe::Drawn> drawnOn(QWidget *surface)
{
    std::vector<tk::PaintedTextProbe::Drawn> drawn;
    tk::PaintedTextProbe::listen([&drawn, surface](const tk::PaintedTextProbe::Drawn &text) {
        if (text.surface == surface)
            drawn.push_back(text);
    });
    static_cast<void>(surface->grab());
    tk::PaintedTextProbe::listen({});
    return drawn;
}

// The texts `surface` paints, as shown (cut where they are cut).
inline QStringList paintedTexts(QWidget *surface)
{
    QStringList shown;
    for (const tk::PaintedTextProbe::Drawn &text : drawnOn(surface))
        shown.append(text.shown);
    return shown;
}

} // namespace oz::accounting
