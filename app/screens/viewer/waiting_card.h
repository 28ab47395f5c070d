#pragma once
// The surfaces of the waiting page: the white card with a border and a soft shadow, the
// welcome card's light blue-to-green ground, and the light bordered well of the account
// sheet. A card keeps room for its shadow around it (kShadowRoom), inside its own rectangle,
// and its content sits kPadding inside the card.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace oz {

class ElidedLabel;

class WaitingCard final : public QWidget
{
    Q_OBJECT
public:
    enum class Ground { card, welcome, well };

    static constexpr int kShadowRoom = 6;
    static constexpr int kPadding = 18;

    WaitingCard(const QString &objectName, Ground ground, ScreenTheme theme, QWidget *parent = nullptr);

    // Contents margins for a layout whose content keeps `padding` from the card's edge.
    [[nodiscard]] QMargins marginsFor(int padding = kPadding) const;
    // Painted over the ground and under the content: what reaches past a child's edges.
    void setDecoration(std::function<void(QPainter &)> decoration) { m_decoration = std::move(decoration); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int room() const { return m_ground == Ground::well ? 0 : kShadowRoom; }

    Ground m_ground;
    ScreenTheme m_theme;
    std::function<void(QPainter &)> m_decoration;
};

// A one-point line between the parts of a card, in the border colour.
[[nodiscard]] QWidget *waitingDivider(const ScreenTheme &theme);
// A one-line text of the cards that is cut with an ellipsis when its room is short.
[[nodiscard]] ElidedLabel *waitingLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                                       QRgb colour);

} // namespace oz
