/*
 * Paints a card with a tinted icon box, a large value and a small label, all taken from one set of
 * parameters. The icon's colour and the value's type size are worked out again at every paint, so
 * new parameters or a new width need no stored layout to be refreshed.
 */
#include "components/dashboard/dash_kpi_tile.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr qreal kKpiPad = 16;
constexpr qreal kKpiIconBox = 32;
constexpr int kKpiMinValueSize = 14;
} // namespace

DashKpiTile::DashKpiTile(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashKpiTile"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The painted label may be cut with an ellipsis; the tooltip keeps its full text within reach.
    setToolTip(m_params.label);
}

void DashKpiTile::setParams(Params params)
{
    m_params = std::move(params);
    setToolTip(m_params.label);
    update();
}

QColor DashKpiTile::iconColour() const { return m_params.alert ? m_theme(colours::kDanger) : m_params.colour; }

QFont DashKpiTile::valueFont() const
{
    // A long figure in a narrow tile steps its type down before it is cut.
    const qreal textWidth = width() - 2 * kKpiPad;
    // At a width of 180 the value has 148 points. The loop goes down from 26 one pixel at a time
    // and stops at 14 even if the text is still too wide; the painter then elides it. It relies on
    // a font sized in pixels, as pixelSize() is -1 for one sized in points.
    QFont font = AppFonts::ui(26, 800);
    while (font.pixelSize() > kKpiMinValueSize && QFontMetrics(font).horizontalAdvance(m_params.value) > textWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void DashKpiTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = iconColour();
    const QRectF box(kKpiPad, kKpiPad, kKpiIconBox, kKpiIconBox);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DashTheme::accentSoft(colour));
    painter.drawRoundedRect(box, 8, 8);
    // The inset of 8 on each side leaves a 16-point icon in the box of 32.
    paintLineDrawing(painter, m_params.icon ? m_params.icon : dashIcons::kDashboardCustomize, box.adjusted(8, 8, -8, -8), colour);
    if (m_params.alert) {
        painter.setBrush(colour);
        // With radius 3 the dot's right edge falls on the padding line: at width 180 its centre is
        // at 161 and its edge at 164, where the text's room ends too.
        painter.drawEllipse(QPointF(width() - kKpiPad - 3, box.center().y()), 3, 3);
    }
    const qreal textWidth = width() - 2 * kKpiPad;
    painter.setFont(valueFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(kKpiPad, box.bottom() + 8, textWidth, 36), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(m_params.value, Qt::ElideRight, int(textWidth)));
    painter.setFont(type::label());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(kKpiPad, box.bottom() + 46, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(m_params.label, Qt::ElideRight, int(textWidth)));
}

} // namespace oz
