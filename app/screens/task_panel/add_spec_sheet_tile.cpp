/*
 * Draws the add tile in the size of a sheet thumbnail, with QAbstractButton handling the clicks.
 * The picking flag decides glyph, text and whether hover may tint the tile, so one paint routine
 * serves both states.
 */
#include "screens/task_panel/add_spec_sheet_tile.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/spec_sheet_thumb.h"

#include <QPainter>

namespace oz {

AddSpecSheetTile::AddSpecSheetTile(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme)), m_hover(this)
{
    setObjectName(QStringLiteral("addSpecSheet"));
    setAccessibleName(QStringLiteral("Add spec sheet"));
    setFixedSize(SpecSheetThumb::kSize);
    setCursor(Qt::PointingHandCursor);
}

QSize AddSpecSheetTile::sizeHint() const
{
    return SpecSheetThumb::kSize;
}

// Flag, enabled state and cursor change together: the disabled button ignores clicks while the
// flag switches what is painted. The caller must pass false when the work ends, also after a
// failure, or the tile stays disabled.
void AddSpecSheetTile::setPicking(bool picking)
{
    m_picking = picking;
    setEnabled(!picking);
    setCursor(picking ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void AddSpecSheetTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = m_hover.isOn() && !m_picking;
    // The inset keeps the 1.2 wide dashed line, which reaches 0.6 outside this rectangle, within
    // the widget.
    const QRectF tile = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(m_theme(lit ? colours::kPrimary : colours::kBorderStrong), 1.2, Qt::DashLine));
    painter.setBrush(m_theme(lit ? colours::kPrimarySoft : colours::kSurface));
    painter.drawRoundedRect(tile, 8, 8);
    const QColor ink = m_theme(lit ? colours::kPrimary : colours::kInkMuted);
    // The icon takes 22 to 44 below the tile's top and the text 52 to 70, in both states, so
    // nothing shifts when a pick starts.
    paintFileIcon(painter, m_picking ? FileIcon::Hourglass : FileIcon::Upload, QRectF(tile.center().x() - 11, tile.top() + 22, 22, 22), ink);
    painter.setPen(ink);
    painter.setFont(AppFonts::ui(11.5, 600));
    painter.drawText(QRectF(tile.left(), tile.top() + 52, tile.width(), 18), Qt::AlignCenter,
                     m_picking ? QStringLiteral("Opening\u2026") : QStringLiteral("Add spec sheet"));
}

} // namespace oz
