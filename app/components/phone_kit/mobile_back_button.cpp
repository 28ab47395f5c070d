#include "components/phone_kit/mobile_back_button.h"

#include "components/app_icon.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/phone_icons.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <toolkit/navigation/navigator.h>

namespace oz {
namespace {

constexpr int kChevronSide = 22;
constexpr int kButtonHeight = 40;

QFont appleBackFont()
{
    return AppFonts::ui(17, 400);
}

} // namespace

MobileBackButton::MobileBackButton(const QString &previousPageTitle, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_label(previousPageTitle), m_theme(std::move(theme)), m_look(phoneLook())
{
    setObjectName(QStringLiteral("mobileBack"));
    setAccessibleName(m_label.isEmpty() ? QStringLiteral("Back") : m_label);
    if (m_look == PhoneLook::material)
        setToolTip(QStringLiteral("Back"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->pop();
    });
}

QSize MobileBackButton::sizeHint() const
{
    if (m_look == PhoneLook::material)
        return {kButtonHeight, kButtonHeight};
    return {kChevronSide + 4 + QFontMetrics(appleBackFont()).horizontalAdvance(m_label) + 4, kButtonHeight};
}

QColor MobileBackButton::inkColour() const
{
    return m_theme(m_look == PhoneLook::apple ? MobileTokens::accent : MobileTokens::materialIcon);
}

void MobileBackButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = isDown() ? faded(inkColour(), 0.4) : inkColour();
    if (m_look == PhoneLook::material) {
        paintLineDrawing(painter, phoneIcons::kArrowBack, QRectF(rect()).adjusted(9, 9, -9, -9), ink);
        return;
    }
    const qreal top = (height() - kChevronSide) / 2.0;
    paintLineDrawing(painter, phoneIcons::kBackChevron, QRectF(0, top, kChevronSide, kChevronSide), ink);
    painter.setPen(ink);
    painter.setFont(appleBackFont());
    painter.drawText(QRectF(kChevronSide + 4, 0, width() - kChevronSide - 4, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
}

} // namespace oz
