#pragma once
// The backdrop's showcase cards, each kept as a picture of its pixels, shadows and text
// included, while it does not change: once a card has risen it only floats up and down by half
// points, so repainting it copies its picture instead of shaping its lines and blurring its
// shadows again. A picture is made for a scale, a pixel ratio and where the card falls within
// a pixel; the two latest of each card are kept, which are the places it floats between.
#include "screens/sign_in/background/login_background_scene.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegion>

#include <array>
#include <functional>
#include <vector>

namespace oz {

class ShowcaseCardPictures final
{
public:
    // Paints the card's unchanging part with its top-left at the painter's origin, in the card's
    // own points, as far as it reaches into the region.
    using PaintStill = std::function<void(QPainter &, const QRegion &)>;

    // Draws `card` where `scene` places it, from its picture, made with `paintStill` when there
    // is none for this place.
    void draw(QPainter &painter, const LoginBackgroundScene &scene, LoginBackgroundScene::Card card,
              const PaintStill &paintStill);

private:
    struct Picture {
        double scale = 0;
        QPointF cardOrigin; // where the card's top-left falls in the image, in points
        QImage image;
    };
    static constexpr std::size_t kPicturesPerCard = 2;

    std::array<std::vector<Picture>, LoginBackgroundScene::CardCount> m_pictures;
};

} // namespace oz
