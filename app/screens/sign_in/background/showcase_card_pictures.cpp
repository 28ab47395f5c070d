/*
 * Draws a showcase card by copying a stored image, painting that image first when no stored one
 * fits. The card's area is widened to whole device pixels, and what remains of the card's position
 * inside that image becomes part of the key, beside scale, pixel ratio and size. Positions a whole
 * number of pixels apart therefore share one image. Each card has its own short list, oldest
 * first.
 */
#include "screens/sign_in/background/showcase_card_pictures.h"

#include "screens/sign_in/background/login_background_damage.h"

#include <QtGlobal>

#include <algorithm>

namespace oz {

namespace {

bool samePoint(QPointF a, QPointF b)
{
    // qFuzzyCompare is relative and hardly ever matches a value against zero, so one is added to
    // both sides.
    return qFuzzyCompare(1 + a.x(), 1 + b.x()) && qFuzzyCompare(1 + a.y(), 1 + b.y());
}

} // namespace

void ShowcaseCardPictures::draw(QPainter &painter, const LoginBackgroundScene &scene, LoginBackgroundScene::Card card,
                                const PaintStill &paintStill)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const LoginBackgroundScene::Float &f = scene.cards[size_t(card)];
    const QPointF cardTopLeft = scene.showcaseOrigin + (f.topLeft + QPointF(0, f.drop)) * scene.showcaseScale;
    // The card with its shadows, out to whole device pixels, and a pixel spare for antialiasing:
    // the picture is then copied pixel for pixel.
    const QRectF area = cardArea(scene, card);
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QPointF imageTopLeft = QPointF(pixels.topLeft()) / ratio;
    const QPointF cardOrigin = cardTopLeft - imageTopLeft;

    std::vector<Picture> &kept = m_pictures[size_t(card)];
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Picture &picture) {
        return picture.scale == scene.showcaseScale && picture.image.devicePixelRatio() == ratio &&
               picture.image.size() == pixels.size() && samePoint(picture.cardOrigin, cardOrigin);
    });
    if (found == kept.end()) {
        Picture picture{.scale = scene.showcaseScale, .cardOrigin = cardOrigin,
                        .image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied)};
        picture.image.setDevicePixelRatio(ratio);
        picture.image.fill(Qt::transparent);
        QPainter onPicture(&picture.image);
        onPicture.setRenderHint(QPainter::Antialiasing);
        onPicture.translate(cardOrigin);
        onPicture.scale(scene.showcaseScale, scene.showcaseScale);
        // The region covers the whole image rather than the current repaint, since the image is
        // reused later for other repaints and must not lack parts.
        paintStill(onPicture, QRegion(picture.image.rect()));
        onPicture.end();
        // Drops the picture made first, even if it was the last one used.
        if (kept.size() >= kPicturesPerCard)
            kept.erase(kept.begin());
        kept.push_back(std::move(picture));
        // Looked up again because erase and push_back invalidate the earlier iterator.
        found = kept.end() - 1;
    }
    painter.drawImage(imageTopLeft, found->image);
}

} // namespace oz
