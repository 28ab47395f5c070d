#pragma once
// One frame of the sign-in backdrop, computed from the window size and the three animation
// values (breathe and travel raw, entry before easing). Pure: the widget paints what this says,
// and tests read it without painting.
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>

#include <array>
#include <optional>

namespace oz {

struct LoginBackgroundScene {
    // Wider than this, the right half shows the showcase and the caption.
    static constexpr double kNarrowMaxWidth = 745;
    // The showcase is laid out on a square of this many points and scaled as a whole.
    static constexpr double kShowcaseSide = 560;

    enum Card { BoardPreview, PrinterCard, StockCard, QuoteCard, CardCount };

    struct Blob {
        QRectF bounds;
        QRgb colour;
        double opacity;
    };
    struct Float {
        QPointF topLeft;    // in showcase coordinates, before the entry drop
        double width;
        double opacity;     // 0 on the first frame, 1 once the card has risen
        double drop;        // points below its place
    };

    QSizeF size;
    bool wide = false;
    double breathe = 0;     // raw 0..1 of the 20 s cycle
    double travel = 0;      // raw 0..1 of the 6 s cycle
    double entry = 0;       // eased 0..1 of the entrance
    double s = 0, s2 = 0, s3 = 0;
    std::array<Blob, 3> blobs{};
    QPointF dotFocus;
    QRectF rightHalf;
    double showcaseScale = 1;
    QPointF showcaseOrigin; // top-left of the scaled showcase in view coordinates
    std::array<Float, CardCount> cards{};
    double captionOpacity = 0;
    double captionBottom = 0;  // view y of the caption's bottom edge
    double printerProgress = 0;
    double printerPulse = 0;

    [[nodiscard]] static LoginBackgroundScene make(QSizeF size, double breathe, double travel, double entryRaw);
    // This frame with its slow motions rounded to steps too small to see: the blobs to 16
    // points, the cards to half a point, the printer's progress to 1/500 (under half a
    // point of its bar) and its glow to a twentieth. Frames a few milliseconds apart are then equal wherever nothing visibly
    // moved, and repaint nothing there.
    [[nodiscard]] LoginBackgroundScene snapped() const;
    // Opacity of the grid dot at `dot`, or nothing when it is too far from the focus to draw.
    [[nodiscard]] static std::optional<double> dotOpacity(QPointF dot, QPointF focus, double shortSide, bool dark);
};

} // namespace oz
