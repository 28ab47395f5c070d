#pragma once
// What a widget paints of its texts on itself, as the painted-text probe hears them while the
// widget is grabbed: for views that paint their texts themselves (table cells, chips, bars)
// rather than showing them in labels.
#include "tests/app/screens/testing/painted_texts.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace oz::accounting {

// Every text painted on `surface` itself (not on the widgets in it), in the order it was painted.
inline std::vector<tk::PaintedTextProbe::Drawn> drawnOn(QWidget *surface)
{
    std::vector<tk::PaintedTextProbe::Drawn> drawn = oz::test::paintedTexts(surface);
    std::erase_if(drawn, [surface](const tk::PaintedTextProbe::Drawn &text) { return text.surface != surface; });
    return drawn;
}

// The texts `surface` paints on itself, as shown (cut where they are cut).
inline QStringList shownTextsOn(QWidget *surface)
{
    QStringList shown;
    for (const tk::PaintedTextProbe::Drawn &text : drawnOn(surface))
        shown.append(text.shown);
    return shown;
}

} // namespace oz::accounting
