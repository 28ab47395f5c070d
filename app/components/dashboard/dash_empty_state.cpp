#include "components/dashboard/dash_empty_state.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QWidget>

namespace oz {
namespace {

// The tile, the title's line and the message's two lines: 120 points, in a block of 130 that
// holds them in its middle when it is given more.
constexpr int kTileSide = 48;
constexpr int kIconSide = 24;
constexpr int kMessageRoom = 36;
constexpr int kEdge = 5;
constexpr int kCentredRoom = 0;
// The title's line is 22 points under the tile's gap of 12; the message starts below it.
constexpr int kTitleTop = 12;
constexpr int kTitleLine = 22;
constexpr int kMessageTop = kTitleTop + kTitleLine + 2;

QColor tileFill(const EmptyStateStyle::State &state)
{
    return state.accent ? DashTheme::accentSoft(*state.accent) : state.theme(colours::kSurfaceMuted);
}

QColor noFrame(const EmptyStateStyle::State &)
{
    return {};
}

QColor iconInk(const EmptyStateStyle::State &state)
{
    return state.accent ? *state.accent : state.theme(colours::kInkFaint);
}

QColor titleInk(const EmptyStateStyle::State &state)
{
    return state.theme(colours::kInk);
}

QColor messageInk(const EmptyStateStyle::State &state)
{
    return state.theme(colours::kInkMuted);
}

const EmptyStateStyle &dashEmptyStateStyle()
{
    static const EmptyStateStyle style = [] {
        // The title stands in the middle of its line; its label is as high as its text's box.
        const QFontMetrics title(DashTheme::cardTitle());
        const int titleGap = kTitleTop + (kTitleLine - title.height()) / 2;
        const int titleHeight = title.boundingRect(QRect(), Qt::AlignHCenter, QStringLiteral("X")).height();
        return EmptyStateStyle{
            .margins = QMargins(space::k8, kEdge, space::k8, kEdge),
            .tileSide = kTileSide,
            .tileRadius = radius::k12,
            .iconSide = kIconSide,
            .titleGap = titleGap,
            .messageGap = kMessageTop - titleGap - titleHeight,
            .messageWidth = QWIDGETSIZE_MAX,
            .tileFill = &tileFill,
            .tileFrame = &noFrame,
            .iconInk = &iconInk,
            .titleFont = &DashTheme::cardTitle,
            .titleInk = &titleInk,
            .messageFont = &type::caption,
            .messageInk = &messageInk,
            .messageRoom = kMessageRoom,
            .centredRoom = kCentredRoom,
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
