#pragma once
// What a list or panel shows when it has nothing: an icon in a tile, a title and an optional
// line of explanation, centred, the explanation wrapping at the style's width. A module with a
// look of its own (the books') gives its EmptyStateStyle; colours are read as the look stands,
// so a change of look re-tones them.
//
//   auto *empty = new EmptyState(acKitIcon(AcIcon::search), title, message, acEmptyStateStyle());
#include "components/form_kit/form_icon.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace oz {

// The sizes and colours of an empty state. A preset is a static value that outlives every
// empty state that wears it.
struct EmptyStateStyle {
    int margin;       // on every side
    int tileSide;     // the square that holds the icon
    int tileRadius;
    int iconSide;
    int titleGap;     // between the tile and the title
    int messageGap;   // between the title and the message
    int messageWidth; // the widest the message runs before it wraps
    QColor (*tileFill)();
    QColor (*tileFrame)(); // an invalid colour: no frame
    QColor (*iconInk)();
    QFont (*titleFont)();
    QColor (*titleInk)();
    QFont (*messageFont)();
    QColor (*messageInk)();
};

class EmptyState final : public QWidget
{
    Q_OBJECT
public:
    EmptyState(const KitIcon &icon, const QString &title, const QString &message, const EmptyStateStyle &style,
               QWidget *parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString message() const;

private:
    QLabel *m_title;
    QLabel *m_message = nullptr; // none without a message
};

} // namespace oz
