/*
 * Holds one fixed table of priority records and paints a record's icon on its ground. priMeta()
 * looks a record up in the table that priMetas() builds on first use, and paintChip() tones the
 * light colours through the theme it is given.
 */
#include "components/priority_meta.h"

#include "components/app_icon.h"

#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr const char *kFlame =
    R"(<path d="M12 3c.8 3.2 5 5.6 5 10.2a5 5 0 0 1-10 0c0-2.4 1.3-4 2.4-5.4c.4 1.6 1.4 2.6 2.6 2.8c.2-2.6-.9-4.8 0-7.6z"/>)";
constexpr const char *kDoubleArrowUp = R"(<path d="M7 12l5-5l5 5"/><path d="M7 18l5-5l5 5"/>)";
constexpr const char *kDash = R"(<path d="M6 12h12"/>)";

} // namespace

void PriMeta::paintChip(QPainter &painter, const QRectF &chip, const ScreenTheme &theme) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bg(theme));
    // Corner and icon follow the chip's height: a chip 50 high gets a radius of 13.5 and a centred
    // icon of 32.
    painter.drawRoundedRect(chip, chip.height() * 0.27, chip.height() * 0.27);
    const qreal side = chip.height() * 0.64;
    paintLineDrawing(painter, icon, QRectF(chip.center().x() - side / 2, chip.center().y() - side / 2, side, side), color(theme));
    painter.restore();
}

const std::array<PriMeta, 3> &priMetas()
{
    // Built once and never changed, so references to its rows stay valid while the program runs.
    static const std::array<PriMeta, 3> table{{
        {TaskPriority::urgent, QStringLiteral("Urgent"), QStringLiteral("Needs immediate attention"), 0xFFEF4444, 0xFFFEE2E2, kFlame},
        {TaskPriority::high, QStringLiteral("High"), QStringLiteral("Important, soon"), 0xFFF59E0B, 0xFFFEF3C7, kDoubleArrowUp},
        {TaskPriority::normal, QStringLiteral("Normal"), QStringLiteral("Standard queue"), 0xFF64748B, 0xFFF1F5F9, kDash},
    }};
    return table;
}

const PriMeta &priMeta(TaskPriority priority)
{
    const auto &table = priMetas();
    // Found by value, not position, so the rows can be reordered without touching the enum. A
    // priority passed in must have a row here.
    return *std::ranges::find(table, priority, &PriMeta::priority);
}

} // namespace oz
