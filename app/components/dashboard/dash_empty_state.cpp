#include "components/dashboard/dash_empty_state.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QWidget>

namespace oz {
namespace {

// The tile, the title's line and the message's two lines: 120 points, in a block of 130 that
// holds them in its middle when it is given more.
constexpr int kDashTileSide = 48;
constexpr int kDashIconSide = 24;
constexpr int kDashMessageRoom = 36;
constexpr int kDashEdge = 5;
constexpr int kDashCentredRoom = 0;
// The title's line is 22 points under the tile's gap of 12; the message starts below it.
constexpr int kDashTitleTop = 12;
constexpr int kDashTitleLine = 22;
constexpr int kDashMessageTop = kDashTitleTop + kDashTitleLine + 2;

QColor dashTileFill(const EmptyStateStyle::State &state)
{
    return state.accent ? DashTheme::accentSoft(*state.accent) : state.theme(colours::kSurfaceMuted);
}

QColor dashNoFrame(const EmptyStateStyle::State &)
{
    return {};
}

QColor dashIconInk(const EmptyStateStyle::State &state)
{
    return state.accent ? *state.accent : state.theme(colours::kInkFaint);
}

QColor dashTitleInk(const EmptyStateStyle::State &state)
{
    return state.theme(colours::kInk);
}

QColor dashMessageInk(const EmptyStateStyle::State &state)
{
    return state.theme(colours::kInkMuted);
}

const EmptyStateStyle &dashEmptyStateStyle()
{
    static const EmptyStateStyle style = [] {
        // The title stands in the middle of its line; its label is as high as its text's box.
        const QFontMetrics title(DashTheme::cardTitle());
        const int titleGap = kDashTitleTop + (kDashTitleLine - title.height()) / 2;
        const int titleHeight = title.boundingRect(QRect(), Qt::AlignHCenter, QStringLiteral("X")).height();
        return EmptyStateStyle{
            .margins = QMargins(space::k8, kDashEdge, space::k8, kDashEdge),
            .tileSide = kDashTileSide,
            .tileRadius = radius::k12,
            .iconSide = kDashIconSide,
            .titleGap = titleGap,
            .messageGap = kDashMessageTop - titleGap - titleHeight,
            .messageWidth = QWIDGETSIZE_MAX,
            .tileFill = &dashTileFill,
            .tileFrame = &dashNoFrame,
            .iconInk = &dashIconInk,
            .titleFont = &DashTheme::cardTitle,
            .titleInk = &dashTitleInk,
            .messageFont = &type::caption,
            .messageInk = &dashMessageInk,
            .messageRoom = kDashMessageRoom,
            .centredRoom = kDashCentredRoom,
        };
    }();
    return style;
}

} // namespace

EmptyState *dashEmptyState(const QString &title, const QString &message, const char *icon, std::optional<QColor> accent,
                           ScreenTheme theme, QWidget *parent)
{
    auto *empty = new EmptyState(LineDrawing{icon}, title, message, dashEmptyStateStyle(),
                                 {.theme = std::move(theme), .accent = std::move(accent)}, parent);
    empty->setObjectName(QStringLiteral("dashEmptyState"));
    return empty;
}

} // namespace oz
