/*
 * Builds a titled card around a widget given by the caller: an icon tile with title and subtitle
 * on top, the child below, and a thin rule between them. The layout sets the positions, and
 * painting draws the shadow, the surface and the rule behind the children. The rule reads the
 * head's geometry at paint time, so the column's spacing and the painting must change together.
 */
#include "screens/materials/material_section_card.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// Space kept free around the card inside the widget, since painting is clipped to the widget and
// the shadow would be cut off.
constexpr int kCardShadowRoom = 4;

// The icon in the accent on its tint, framed in the accent at a fifth.
class AccentTile final : public QWidget
{
public:
    // The icon pointer is stored, not its text, so it must outlive the tile.
    AccentTile(const char *icon, QRgb accent, QRgb tint, ScreenTheme theme) : m_icon(icon), m_accent(accent), m_tint(tint), m_theme(std::move(theme))
    {
        setFixedSize(34, 34);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor frame = m_theme(m_accent);
        frame.setAlphaF(0.2);
        painter.setPen(QPen(frame, 1));
        painter.setBrush(m_theme(m_tint));
        // A pen 1 wide is centred on its path, so moving in by half a pixel puts the frame on
        // whole pixels and keeps it inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
        paintLineDrawing(painter, m_icon, QRectF(rect()).adjusted(8, 8, -8, -8), m_theme(m_accent));
    }

private:
    const char *m_icon;
    QRgb m_accent;
    QRgb m_tint;
    ScreenTheme m_theme;
};

} // namespace

MaterialSectionCard::MaterialSectionCard(const QString &objectName, const Look &look, QWidget *child, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_head(new QWidget)
{
    setObjectName(objectName);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(plainLineLabel(QStringLiteral("cardTitle"), look.title, AppFonts::ui(14, 700), m_theme, colours::kInk));
    titles->addWidget(plainLineLabel(QStringLiteral("cardSubtitle"), look.subtitle, type::caption(), m_theme, colours::kInkMuted));
    auto *head = new QHBoxLayout(m_head);
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(space::k12);
    head->addWidget(new AccentTile(look.icon, look.accent, look.tint, m_theme));
    head->addLayout(titles, 1);
    auto *column = new QVBoxLayout(this);
    const int inset = kCardShadowRoom + space::k16;
    column->setContentsMargins(inset, inset, inset, inset);
    // Two gaps of k16 with one pixel between them for the rule, which is painted and is not a
    // widget in the layout.
    column->setSpacing(space::k16 * 2 + 1);
    column->addWidget(m_head);
    // Adding the child to the layout makes it a child of the card, which then deletes it.
    column->addWidget(child);
}

void MaterialSectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card sits one pixel high in its room, with 3 free above and 5 below, because the shadow
    // is shifted down by 1 with a blur of 4.
    const QRectF card = QRectF(rect()).adjusted(kCardShadowRoom, kCardShadowRoom - 1, -kCardShadowRoom, -kCardShadowRoom - 1);
    paintSoftShadow(painter, card, radius::k12, {.colour = m_theme.pick(colours::elevation::kShadowResting), .offset = {0, 1}, .blur = 4});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    // The rule halfway between the head and the fields.
    const qreal ruleY = m_head->geometry().bottom() + space::k16 + 1;
    painter.fillRect(QRectF(card.left() + 1, ruleY, card.width() - 2, 1), m_theme(colours::kSurfaceMuted));
}

} // namespace oz
