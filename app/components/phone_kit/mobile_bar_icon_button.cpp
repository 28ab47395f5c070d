#include "components/phone_kit/mobile_bar_icon_button.h"

#include "components/phone_kit/mobile_tokens.h"
#include "core/theme/app_fonts.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kAppleTapSide = 36;
constexpr int kMaterialSide = 40;
constexpr int kProminentRoom = 4; // each side of a prominent Material action

} // namespace

MobileBarIconButton::MobileBarIconButton(MobileBarIcon icon, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_icon(std::move(icon)), m_theme(std::move(theme)), m_look(phoneLook()), m_hover(this)
{
    setObjectName(QStringLiteral("mobileBarAction"));
    setAccessibleName(m_icon.tooltip);
    // The Apple look shows no label, not even as a tooltip.
    if (m_look == PhoneLook::material)
        setToolTip(m_icon.tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_icon.onPressed)
            m_icon.onPressed();
    });
}

QSize MobileBarIconButton::sizeHint() const
{
    if (m_look == PhoneLook::apple)
        return {kAppleTapSide, kAppleTapSide};
    const int room = m_icon.prominent ? 2 * kProminentRoom : 0;
    return {kMaterialSide + room, kMaterialSide};
}

QColor MobileBarIconButton::inkColour() const
{
    if (m_look == PhoneLook::apple)
        return m_theme(MobileTokens::accent);
    // White on the accent in both looks: read untoned.
    return m_icon.prominent ? QColor::fromRgba(colours::kOnPrimary) : m_theme(MobileTokens::materialIcon);
}

QColor MobileBarIconButton::fillColour() const
{
    if (m_look == PhoneLook::material && m_icon.prominent)
        return m_theme(isDown() || m_hover.isOn() ? colours::kPrimaryHover : MobileTokens::accent);
    if (m_look == PhoneLook::material && (m_hover.isOn() || isDown()))
        return m_theme(colours::kSurfaceMuted);
    return Qt::transparent;
}

void MobileBarIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = m_look == PhoneLook::material && m_icon.prominent
                           ? QRectF(rect()).adjusted(kProminentRoom, 0, -kProminentRoom, 0)
                           : QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(fillColour());
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    QColor ink = inkColour();
    if (m_look == PhoneLook::apple && isDown())
        ink = faded(ink, 0.4);
    painter.setPen(ink);
    const int glyph = m_look == PhoneLook::apple ? (m_icon.prominent ? 28 : 24) : 22;
    painter.setFont(AppFonts::ui(glyph, 500));
    painter.drawText(box, Qt::AlignCenter, m_look == PhoneLook::apple ? m_icon.appleIcon : m_icon.materialIcon);
}


} // namespace oz
