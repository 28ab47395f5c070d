/*
 * Paints a tappable list row and runs its item's action on a click. Size, ground, icon shape and
 * text font follow the look stored at construction, while the colour and chevron methods decide
 * what the paint code uses, so callers can ask for the same answers. Painting goes from the left
 * edge inwards, then from the right, and gives the title whatever width remains.
 */
#include "components/phone_kit/mobile_list_row.h"

#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kAppleTile = 29;
constexpr int kAppleTileRadius = 7;
constexpr int kMaterialCircle = 36; // radius 18
constexpr int kRowChevronSide = 14;

} // namespace

MobileListRow::MobileListRow(MobileListItem item, bool lastInGroup, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_item(std::move(item)), m_last(lastInGroup), m_theme(std::move(theme)), m_look(phoneLook()), m_hover(this)
{
    setObjectName(QStringLiteral("mobileListItem"));
    setProperty("itemLabel", m_item.label);
    setAccessibleName(m_item.label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // An item may come without an action; calling an empty std::function would throw.
        if (m_item.onTap)
            m_item.onTap();
    });
}

QSize MobileListRow::sizeHint() const
{
    return {200, m_look == PhoneLook::apple ? kAppleHeight : kMaterialHeight};
}

QColor MobileListRow::iconColour() const
{
    // Tested before the tint, so a destructive item stays red even when it carries a colour of its
    // own.
    if (m_item.destructive)
        return m_theme(MobileTokens::red);
    return m_item.tint ? m_theme.tone(*m_item.tint) : m_theme(MobileTokens::accent);
}

QColor MobileListRow::titleColour() const
{
    return m_theme(m_item.destructive ? MobileTokens::red : MobileTokens::ink);
}

bool MobileListRow::showsChevron() const
{
    // The item's wish for a chevron counts only in the Apple look.
    return m_look == PhoneLook::apple && m_item.chevron;
}

void MobileListRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool apple = m_look == PhoneLook::apple;
    if (isDown() || m_hover.isOn())
        painter.fillRect(rect(), m_theme(apple ? MobileTokens::groupedBg : colours::kSurfaceMuted));
    const qreal mid = height() / 2.0;
    qreal textLeft = 0;
    if (apple) {
        // Centred in height: in a row 44 high the tile of 29 runs from 22 - 14.5 = 7.5 to 36.5.
        const QRectF tile(space::k16, mid - kAppleTile / 2.0, kAppleTile, kAppleTile);
        painter.setPen(Qt::NoPen);
        painter.setBrush(iconColour());
        painter.drawRoundedRect(tile, kAppleTileRadius, kAppleTileRadius);
        // White on the item's colour in both looks: read untoned.
        paintAppIcon(painter, m_item.icon, tile.adjusted(5, 5, -5, -5), QColor::fromRgba(colours::kOnPrimary));
        // The title and the separator share this left edge, which keeps the line clear of the
        // tile.
        textLeft = tile.right() + space::k12;
        if (!m_last)
            painter.fillRect(QRectF(textLeft, height() - 0.5, width() - textLeft, 0.5), m_theme(colours::phone::kSeparator));
    } else {
        const QRectF circle(space::k16, mid - kMaterialCircle / 2.0, kMaterialCircle, kMaterialCircle);
        painter.setPen(Qt::NoPen);
        // The circle is the icon's own colour at 0.12 strength, so a red or tinted item tints its
        // ground without further cases.
        painter.setBrush(faded(iconColour(), 0.12));
        painter.drawEllipse(circle);
        // An inset of 8 on each side leaves the icon a square of 36 - 16 = 20.
        paintAppIcon(painter, m_item.icon, circle.adjusted(8, 8, -8, -8), iconColour());
        textLeft = circle.right() + space::k16;
    }
    qreal textRight = width() - space::k16;
    if (showsChevron()) {
        paintLineDrawing(painter, phoneIcons::kChevronRight, QRectF(textRight - kRowChevronSide, mid - kRowChevronSide / 2.0, kRowChevronSide, kRowChevronSide),
                         m_theme(colours::phone::kChevron));
        // Reserves the chevron's room before the title is measured, so a long title is elided in
        // front of it and does not run beneath.
        textRight -= kRowChevronSide + space::k8;
    }
    painter.setPen(titleColour());
    painter.setFont(apple ? AppFonts::ui(17, 400) : AppFonts::ui(16, 500));
    // The box has the row's full height, and vertical centring places the single line within it.
    const QRectF text(textLeft, 0, textRight - textLeft, height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(painter.font()).elidedText(m_item.label, Qt::ElideRight, int(text.width())));
}


} // namespace oz
