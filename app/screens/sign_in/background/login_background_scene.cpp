/*
 * Works out the numbers for one backdrop frame from a window size and three animation values,
 * keeping nothing between calls. make() fills the whole frame: blobs and dot focus in view points,
 * cards on an unscaled square that showcaseScale and showcaseOrigin map into the right half.
 * snapped() takes such a frame and returns a copy with its slow movements rounded, so it comes
 * after make(). dotOpacity() stands apart and answers for one grid dot at a time.
 */
#include "screens/sign_in/background/login_background_scene.h"

#include "components/motion_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oz {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEntryDrop = 18;

// An alignment (x, y) in -1..1 mapped onto a view of `size`.
QPointF aligned(QSizeF size, double x, double y)
{
    // (-1, -1) is the top-left corner and (0, 0) the centre. On a 1000 by 800 view, (0.5, -0.1)
    // gives (750, 360).
    return {size.width() / 2 * (1 + x), size.height() / 2 * (1 + y)};
}

LoginBackgroundScene::Float floating(QPointF topLeft, double width, double delay, double entry)
{
    // Rescales the time left after the delay to 0..1, so late cards still finish together with the
    // first. With a delay of 0.35, an entry of 0.675 gives 0.325 / 0.65 = 0.5 before easing.
    // Before its delay a card has a negative argument here. The delay must stay below 1, or the
    // divisor is zero.
    const double e = motion::easeOutCubic((entry - delay) / (1 - delay));
    return {topLeft, width, e, (1 - e) * kEntryDrop};
}

double roundedTo(double value, double step)
{
    return std::round(value / step) * step;
}

} // namespace

LoginBackgroundScene LoginBackgroundScene::make(QSizeF size, double breathe, double travel, double entryRaw)
{
    LoginBackgroundScene scene;
    const double w = size.width();
    const double h = size.height();
    scene.size = size;
    scene.wide = w > kNarrowMaxWidth;
    scene.breathe = breathe;
    scene.travel = travel;
    scene.entry = motion::easeOutCubic(entryRaw);
    // A full turn per cycle, so the values at 0 and 1 meet and the loop has no jump. The 1.4
    // radians put s2 out of step with s, so parts driven by the two do not move together.
    scene.s = std::sin(kTwoPi * breathe);
    scene.s2 = std::sin(kTwoPi * breathe + 1.4);
    scene.s3 = std::sin(kTwoPi * travel);
    const double s = scene.s;
    const double s2 = scene.s2;

    // Both sides of a blob come from the width, which keeps it round whatever the window's
    // proportions.
    scene.blobs = {{
        {QRectF(0.42 * w + 0.02 * w * s, -0.1 * h + 0.015 * h * s, 0.62 * w, 0.62 * w), 0xFF2563EB, 0.08},
        {QRectF(0.62 * w + 0.018 * w * s2, 0.48 * h + 0.018 * h * s2, 0.42 * w, 0.42 * w), 0xFFF59E0B, 0.06},
        {QRectF(-0.12 * w, 0.55 * h + 0.01 * h * s, 0.5 * w, 0.5 * w), 0xFF2563EB, 0.035},
    }};
    scene.dotFocus = scene.wide ? aligned(size, 0.5, -0.1) : aligned(size, 0, 0);
    scene.rightHalf = QRectF(w / 2, 0, w / 2, h);

    const double boxWidth = 0.86 * scene.rightHalf.width();
    const double boxHeight = 0.8 * h;
    // The smaller side of the box decides, so the square fits both ways. A 1200 by 800 window
    // gives a box of 516 by 640 and a scale of 516 / 560, about 0.92. A negative size ends as
    // scale 0.
    scene.showcaseScale = std::max(0.0, std::min(boxWidth, boxHeight) / kShowcaseSide);
    const double side = kShowcaseSide * scene.showcaseScale;
    scene.showcaseOrigin = scene.rightHalf.center() - QPointF(side / 2, side / 2);

    // The cards and the caption take the eased entry, not the raw one, so their delays are
    // measured on the eased value and then eased again.
    const double entry = scene.entry;
    scene.cards[BoardPreview] = floating({0, 104 + 3 * s}, 470, 0, entry);
    scene.cards[PrinterCard] = floating({kShowcaseSide - 250, 350 + 4 * s2}, 250, 0.35, entry);
    scene.cards[StockCard] = floating({36, 406 - 3 * s2}, 230, 0.5, entry);
    scene.cards[QuoteCard] = floating({kShowcaseSide - 6 - 214, 14 + 3 * s}, 214, 0.62, entry);

    scene.captionOpacity = motion::easeOut((entry - 0.15) / 0.85);
    scene.captionBottom = h - 0.05 * h;
    scene.printerProgress = 0.62 + 0.04 * s;
    // Shifts the sine from -1..1 to 0..1.
    scene.printerPulse = (scene.s3 + 1) / 2;
    return scene;
}

LoginBackgroundScene LoginBackgroundScene::snapped() const
{
    // A blob is a gradient from a few percent of opacity to none across hundreds of points: a step
    // of 16 changes no pixel by a whole level of colour, and each step repaints half the window.
    constexpr double kBlobStep = 16;
    constexpr double kCardStep = 0.5;
    LoginBackgroundScene frame = *this;
    for (Blob &blob : frame.blobs)
        blob.bounds.moveTopLeft({roundedTo(blob.bounds.left(), kBlobStep), roundedTo(blob.bounds.top(), kBlobStep)});
    // Guards the division below against a scale of 0. At scale 0.8 the step is 0.625 showcase
    // points, which is half a point in the view. Just y is rounded, as the cards do not move
    // sideways.
    if (showcaseScale > 0) {
        // The step is in view points, so it is divided by the scale of the showcase.
        for (Float &card : frame.cards)
            card.topLeft.setY(roundedTo(card.topLeft.y(), kCardStep / showcaseScale));
    }
    frame.printerProgress = roundedTo(printerProgress, 0.002);
    frame.printerPulse = roundedTo(printerPulse, 1.0 / 20);
    return frame;
}

std::optional<double> LoginBackgroundScene::dotOpacity(QPointF dot, QPointF focus, double shortSide, bool dark)
{
    const QPointF d = dot - focus;
    // Distance as a fraction of the reach, 0 at the focus and 1 where dots vanish. Halfway out, a
    // dot in the light theme gets 0.75 * (1 - 0.25), about 0.56.
    const double c = std::hypot(d.x(), d.y()) / (0.85 * shortSide);
    if (c >= 1)
        return std::nullopt;
    return (dark ? 0.55 : 0.75) * (1 - c * c);
}

} // namespace oz
