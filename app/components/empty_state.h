#pragma once
// What a list or panel shows when it has nothing: an icon in a tile, a title and an optional
// line of explanation, centred, the explanation wrapping at the style's width. A module with a
// look of its own (the books', the dashboards') gives its EmptyStateStyle; colours are read
// through the empty state's theme and accent as the look stands, so a change of look re-tones
// them.
//
//   auto *empty = new EmptyState(acKitIcon(AcIcon::search), title, message, acEmptyStateStyle());
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

namespace oz {

// The sizes and colours of an empty state. A preset is a static value that outlives every
// empty state that wears it.
struct EmptyStateStyle {
    // What the colours are read through: the empty state's theme, and the accent it was given
    // (a dashboard card's own), if any.
    struct State {
        ScreenTheme theme = {};
        std::optional<QColor> accent = std::nullopt;
    };
    QMargins margins;
    int tileSide; // the square that holds the icon
    int tileRadius;
    int iconSide;
    int titleGap;     // between the tile and the title
    int messageGap;   // between the title and the message
    int messageWidth; // the widest the message runs before it wraps
    QColor (*tileFill)(const State &state);
    QColor (*tileFrame)(const State &state); // an invalid colour: no frame
    QColor (*iconInk)(const State &state);
    QFont (*titleFont)();
    QColor (*titleInk)(const State &state);
    QFont (*messageFont)();
    QColor (*messageInk)(const State &state);
    // The least height of the message's room, so that a short message leaves the column as tall
    // as a longer one would; 0: its text's own.
    int messageRoom = 0;
    // Given: in a box taller than the column the column stands in its middle, asking for this
    // much room above and below it inside the margins, room it gives up first when squeezed.
    // None: the column stands at the top.
    std::optional<int> centredRoom = std::nullopt;
};

class EmptyState final : public QWidget
{
    Q_OBJECT
public:
    EmptyState(const KitIcon &icon, const QString &title, const QString &message, const EmptyStateStyle &style,
               EmptyStateStyle::State state = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_title;
    QString m_message;
};

} // namespace oz
