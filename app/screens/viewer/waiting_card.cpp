/*
 * Paints the ground that card content sits on and builds two pieces of such content, a divider and
 * an elided line. paintEvent() and marginsFor() both measure from room(), so a layout that takes
 * its margins from marginsFor() stays inside the painted card and off the shadow band. Colours
 * pass through the theme when painting, or through a style function for the text line.
 */
#include "screens/viewer/waiting_card.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <QLinearGradient>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kCardRadius = radius::k16;

class Divider final : public QWidget
{
public:
    explicit Divider(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("waitingDivider"));
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_theme(colours::kBorder)); }

private:
    ScreenTheme m_theme;
};

} // namespace

WaitingCard::WaitingCard(const QString &objectName, Ground ground, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ground(ground), m_theme(std::move(theme))
{
    setObjectName(objectName);
}

QMargins WaitingCard::marginsFor(int padding) const
{
    // With the default padding a card or welcome ground gives 6 + 18 = 24 on each side, and a
    // well, which has no shadow room, gives 18.
    const int edge = room() + padding;
    return {edge, edge, edge, edge};
}

void WaitingCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(room(), room(), -room(), -room());
    if (m_ground == Ground::well) {
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kPage));
        // The half-point inset centres the 1-wide border on a pixel row, which keeps it sharp and
        // within the rectangle.
        painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
        // A well ends here, so it gets neither a shadow nor a decoration.
        return;
    }
    // The shadow goes first so that the ground drawn next covers the part lying under the card.
    paintSoftShadow(painter, card, kCardRadius, {m_theme.pick(colours::elevation::kShadowResting), {0, 2}, 10, 0});
    if (m_ground == Ground::welcome) {
        QLinearGradient ground(card.topLeft(), card.bottomRight());
        ground.setColorAt(0, m_theme(colours::kPrimarySoft));
        ground.setColorAt(1, m_theme(colours::kSuccessSoft));
        painter.setBrush(ground);
    } else {
        painter.setBrush(m_theme(colours::kSurface));
    }
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    // The decoration receives this same painter in card coordinates, with the border's pen and the
    // ground's brush still set, so it must choose its own.
    if (m_decoration)
        m_decoration(painter);
}

QWidget *waitingDivider(const ScreenTheme &theme)
{
    // The divider has no parent yet; adding it to a card's layout gives it one.
    return new Divider(theme);
}

ElidedLabel *waitingLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour)
{
    auto *label = new ElidedLabel(text);
    label->setObjectName(objectName);
    label->setFont(font);
    // Theme and colour are captured by value because the function is used beyond this call's
    // references.
    keepStyleSheet(label, [theme, colour] { return plainTextStyle(theme(colour)); });
    return label;
}

} // namespace oz
