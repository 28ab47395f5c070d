#include "screens/sign_in/background/login_background_damage.h"

#include "screens/sign_in/background/board_preview_painter.h"
#include "screens/sign_in/background/status_cards_painter.h"

#include <array>
#include <vector>

namespace oz {
namespace {

// How far a card's soft shadows reach beyond it, in showcase points: the deeper one's blur of 28
// spreads some 50 points, less its spread of 6, and it sits 10 lower; the glow's reach less.
// Three points are spare for how the blur rounds at other scales.
constexpr double kShadowReachSide = 47;
constexpr double kShadowReachAbove = 37;
constexpr double kShadowReachBelow = 57;

// One moving part: the view rectangle it paints into and the frame values its pixels follow.
struct Part {
    QRectF bounds;
    std::array<double, 2> values{};
    friend bool operator==(const Part &, const Part &) = default;
};

constexpr std::array<QSizeF, LoginBackgroundScene::CardCount> kCardSizes{{
    {BoardPreviewPainter::kWidth, BoardPreviewPainter::kHeight},
    {StatusCardsPainter::kPrinterWidth, StatusCardsPainter::kPrinterHeight},
    {StatusCardsPainter::kStockWidth, StatusCardsPainter::kStockHeight},
    {StatusCardsPainter::kQuoteWidth, StatusCardsPainter::kQuoteHeight},
}};

// A rectangle given in a card's own points, in view coordinates.
QRectF onCard(const LoginBackgroundScene &scene, LoginBackgroundScene::Card card, const QRectF &local)
{
    const LoginBackgroundScene::Float &f = scene.cards[size_t(card)];
    const QPointF topLeft = scene.showcaseOrigin + (f.topLeft + QPointF(0, f.drop) + local.topLeft()) * scene.showcaseScale;
    return {topLeft, local.size() * scene.showcaseScale};
}

std::vector<Part> partsOf(const LoginBackgroundScene &scene)
{
    std::vector<Part> parts;
    for (const LoginBackgroundScene::Blob &blob : scene.blobs)
        parts.push_back({blob.bounds});
    if (!scene.wide)
        return parts;
    for (int card = 0; card < LoginBackgroundScene::CardCount; ++card) {
        const auto which = LoginBackgroundScene::Card(card);
        parts.push_back({cardArea(scene, which), {scene.cards[size_t(card)].opacity}});
    }
    using Card = LoginBackgroundScene::Card;
    parts.push_back({onCard(scene, Card::PrinterCard, StatusCardsPainter::kPrinterFiguresArea), {scene.printerProgress}});
    parts.push_back({onCard(scene, Card::PrinterCard, StatusCardsPainter::printerGlowArea()), {scene.printerPulse}});
    parts.push_back({captionArea(scene), {scene.captionOpacity}});
    return parts;
}

// Antialiased edges reach into the next pixel.
QRect covering(const QRectF &rect)
{
    return rect.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace

QRectF cardArea(const LoginBackgroundScene &scene, LoginBackgroundScene::Card card)
{
    const QRectF withShadow =
        QRectF(QPointF(), kCardSizes[size_t(card)])
            .adjusted(-kShadowReachSide, -kShadowReachAbove, kShadowReachSide, kShadowReachBelow);
    return onCard(scene, card, withShadow);
}

QRectF captionArea(const LoginBackgroundScene &scene)
{
    return {scene.rightHalf.left(), scene.captionBottom - 64, scene.rightHalf.width(), 68};
}

QRegion damageBetween(const LoginBackgroundScene &before, const LoginBackgroundScene &after)
{
    const QRect everything(QPoint(), after.size.toSize());
    if (before.size != after.size || before.wide != after.wide)
        return everything;
    const std::vector<Part> old = partsOf(before);
    const std::vector<Part> now = partsOf(after);
    QRegion damage;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (old[i] != now[i])
            damage += QRegion(covering(old[i].bounds)) + covering(now[i].bounds);
    }
    return damage & everything;
}

} // namespace oz
