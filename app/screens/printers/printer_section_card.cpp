/*
 * Paints a rounded card with a shadow inside its own bounds and lays a header and a content column
 * over it. The painting and the layout share the shadow margin and the header height, which keeps
 * the painted divider between the two parts. The content layout is created empty and handed out
 * through content(), and the card grows with what is put there.
 */
#include "screens/printers/printer_section_card.h"

#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kShadowRoom = 6; // the shadow's blur drawn inside the widget, around the card
constexpr int kHeaderHeight = 60;

} // namespace

// m_tile is built from the m_theme member because `theme` has been moved from by then. The icon
// pointer is kept, not its text, so the drawing must outlive the card.
PrinterSectionCard::PrinterSectionCard(const Params &params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_content(new QVBoxLayout)
    , m_tile(new TintedTile({.fill = params.tint, .radius = radius::k8, .icon = params.icon, .iconColour = params.ink, .iconSide = 16},
                            m_theme))
    , m_icon(params.icon)
{
    m_tile->setFixedSize(32, 32);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(plainLabel(QStringLiteral("sectionTitle"), params.title, AppFonts::ui(14, 700), m_theme, colours::kInk), 0,
                      Qt::AlignLeft);
    titles->addWidget(plainLabel(QStringLiteral("sectionSubtitle"), params.subtitle, type::caption(), m_theme, colours::kInkMuted), 0,
                      Qt::AlignLeft);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k16, 0, space::k16, 0);
    header->setSpacing(space::k12);
    header->addWidget(m_tile);
    header->addLayout(titles, 1);

    m_content->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    m_content->setSpacing(space::k14);
    auto *column = new QVBoxLayout(this);
    // The bottom gets 2 more because the shadow is shifted down by 2. paintEvent takes off the
    // same margins: a widget of 300 × 200 holds a card of 288 × 186.
    column->setContentsMargins(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoom + 2);
    column->setSpacing(0);
    auto *headerBox = new QWidget;
    headerBox->setFixedHeight(kHeaderHeight);
    headerBox->setLayout(header);
    column->addWidget(headerBox);
    // With the top margin of 6 and the header of 60, this gap lies at y = 66, where paintEvent
    // fills the line. It relies on the column's spacing being 0.
    column->addSpacing(1); // the divider, painted
    column->addLayout(m_content);
}

void PrinterSectionCard::setIconColours(QRgb ink, QRgb tint)
{
    // setLook takes a whole look, so the radius, icon and side are given again and must match the
    // constructor's.
    m_tile->setLook({.fill = tint, .radius = radius::k8, .icon = m_icon, .iconColour = ink, .iconSide = 16});
}

void PrinterSectionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom - 2);
    paintSoftShadow(painter, card, radius::k12, {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.3 : 0.04), {0, 2}, 6, 0});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter.fillRect(QRectF(card.left(), card.top() + kHeaderHeight, card.width(), 1), m_theme(colours::kSurfaceMuted));
}

} // namespace oz
