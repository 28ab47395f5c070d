/*
 * Prepares and paints rows of two kinds, held in one variant: a material with its stock bar, and a
 * closing block of recent movements. showAdminLowStock makes the looks from the records and gives
 * the panel one height function and one paint function, each of which picks its branch by the kind
 * of row it receives. Texts, signs and fractions are settled when the looks are made; painting
 * adds only theme colours and positions.
 */
#include "screens/shell/overview/admin/admin_low_stock.h"

#include "components/dashboard/dash_format.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace oz {

namespace {
constexpr int kLowStockRowHeight = 44;
constexpr qreal kLowStockBar = 56;
constexpr qreal kMovementsTop = 12;
constexpr qreal kMovementsHeading = 18;
constexpr qreal kMovementLine = 22;
constexpr qreal kMovementsFoot = 10;
constexpr qreal kMovementAgo = 34;
constexpr qreal kMovementAmount = 56;

int adminLowStockHeight(const AdminLowStockLook &look, int)
{
    // get_if gives null for a material, which falls through to the fixed height. A block of three
    // movements takes 12 + 18 + 3 * 22 + 10 = 106, so these constants must match the steps in
    // paintAdminMovements.
    if (const auto *movements = std::get_if<AdminMovementsLook>(&look))
        return int(kMovementsTop + kMovementsHeading + qreal(movements->movements.size()) * kMovementLine + kMovementsFoot);
    return kLowStockRowHeight;
}

void paintAdminMaterial(QPainter &painter, const QRectF &box, const AdminLowStockRowLook &look, const ScreenTheme &theme)
{
    const QColor colour = theme(look.empty ? colours::kDanger : colours::kWarning);
    const qreal mid = box.center().y();
    // This edge moves left as each part is placed: the amount first, then the bar, and the name
    // gets whatever is left. The order of the steps therefore sets the order of the columns.
    qreal right = box.right() - AdminPanel::kSide;
    painter.setFont(AppFonts::ui(12, 600));
    // Two points to spare: the advance is rounded, the glyphs are not.
    const qreal amountWidth = std::min<qreal>(QFontMetrics(painter.font()).horizontalAdvance(look.amount) + 2, box.width() / 2);
    painter.setPen(colour);
    drawAdminLine(painter, QRectF(right - amountWidth, box.top(), amountWidth, box.height()), look.amount, Qt::AlignRight | Qt::AlignVCenter);
    right -= amountWidth + 10;
    paintAdminBar(painter, QRectF(right - kLowStockBar, mid - 3, kLowStockBar, 6), look.fraction, colour, theme);
    right -= kLowStockBar + 12;
    const qreal left = box.left() + AdminPanel::kSide;
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(theme(colours::kInk));
    drawAdminLine(painter, QRectF(left, box.top(), right - left, box.height()), look.name);
}

void paintAdminMovements(QPainter &painter, const QRectF &box, const AdminMovementsLook &look, const ScreenTheme &theme)
{
    painter.fillRect(box, theme(colours::kPage));
    const qreal left = box.left() + AdminPanel::kSide;
    const qreal right = box.right() - AdminPanel::kSide;
    QFont heading = AppFonts::ui(10, 700);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    painter.setFont(heading);
    painter.setPen(theme(colours::kInkFaint));
    painter.drawText(QRectF(left, box.top() + kMovementsTop, right - left, kMovementsHeading), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("RECENT MOVEMENTS"));
    // Starts directly under the heading and moves down one line for each movement, the same sum
    // that adminLowStockHeight uses.
    qreal top = box.top() + kMovementsTop + kMovementsHeading;
    for (const AdminMovementLook &movement : look.movements) {
        const QRectF line(left, top, right - left, kMovementLine);
        top += kMovementLine;
        painter.setFont(AppFonts::ui(11, 500));
        painter.setPen(theme(colours::kInkFaint));
        painter.drawText(QRectF(line.right() - kMovementAgo, line.top(), kMovementAgo, line.height()), Qt::AlignRight | Qt::AlignVCenter, movement.ago);
        painter.setFont(AppFonts::ui(12, 700));
        painter.setPen(theme(movement.incoming ? colours::kSuccess : colours::kInkMuted));
        const QRectF amount(line.right() - kMovementAgo - 8 - kMovementAmount, line.top(), kMovementAmount, line.height());
        drawAdminLine(painter, amount, movement.amount, Qt::AlignRight | Qt::AlignVCenter);
        painter.setFont(AppFonts::ui(12, 400));
        painter.setPen(theme(colours::kInkSoft));
        drawAdminLine(painter, QRectF(line.left(), line.top(), amount.left() - 8 - line.left(), line.height()), movement.subject);
    }
}

void paintAdminLowStockRow(QPainter &painter, const QRectF &box, const AdminLowStockLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The kind is chosen at compile time for each alternative. The else branch takes whatever is
    // not a movements block, so a new kind of row needs a branch of its own here and in
    // adminLowStockHeight.
    std::visit([&](const auto &part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, AdminMovementsLook>)
            paintAdminMovements(painter, box, part, theme);
        else
            paintAdminMaterial(painter, box, part, theme);
    }, look);
    painter.restore();
}
} // namespace

bool adminMovementIsIncoming(const QString &type)
{
    // Lowering the type first makes the match ignore case. A type holding none of the three, an
    // empty one included, counts as outgoing.
    const QString lower = type.toLower();
    return lower.contains(QLatin1String("in")) || lower.contains(QLatin1String("add")) || lower.contains(QLatin1String("restock"));
}

AdminLowStockRowLook adminLowStockRowLook(const MaterialLowStockSummary &material)
{
    return {.name = material.name,
            .fraction = material.minStockLevel > 0 ? std::clamp(material.currentStock / material.minStockLevel, 0.0, 1.0) : 0.0,
            .amount = dashQuantity(material.currentStock) + QStringLiteral(" / ") + dashQuantity(material.minStockLevel) + QLatin1Char(' ') +
                      material.measureType,
            .empty = material.currentStock <= 0};
}

AdminMovementLook adminMovementLook(const StockTransactionSummary &transaction)
{
    const bool incoming = adminMovementIsIncoming(transaction.type);
    // The sign comes from the type alone. Taking the absolute quantity avoids a double sign when
    // an outgoing movement is stored as a negative number: -3 reads as one minus and 3.
    return {.subject = transaction.materialName + QStringLiteral(" · ") + transaction.createdByName,
            .amount = (incoming ? QStringLiteral("+") : QStringLiteral("\u2212")) + dashQuantity(std::abs(transaction.quantity)),
            .incoming = incoming,
            .ago = dashAgo(transaction.createdAt)};
}

std::vector<AdminLowStockLook> adminLowStockLooks(const AdminMaterials &materials)
{
    // Six materials and the movements make at most seven rows, as all the movements share a single
    // one at the end. Without low materials the list stays empty even when there are movements.
    const std::vector<AdminLowStockRowLook> rows = adminFirstLooks(materials.lowStock, kAdminLowStockRows, adminLowStockRowLook);
    std::vector<AdminLowStockLook> looks(rows.begin(), rows.end());
    if (!looks.empty() && !materials.recentTransactions.empty())
        looks.emplace_back(AdminMovementsLook{adminFirstLooks(materials.recentTransactions, kAdminMovementRows, adminMovementLook)});
    return looks;
}

AdminPanel::Empty adminLowStockEmpty()
{
    return {.title = QStringLiteral("Stock levels healthy"), .message = QStringLiteral("All materials are above minimum levels"),
            .icon = dashIcons::kInventory};
}

void showAdminLowStock(AdminPanel &panel, const AdminMaterials &materials)
{
    // Counts all the low materials, not the rows shown: with nine of them the header gets 9 above
    // six material rows. The warning colour is set only when there is something to count.
    const auto count = qint64(materials.lowStock.size());
    panel.setContent({.title = QStringLiteral("Low stock"), .icon = dashIcons::kInventory, .count = count,
                      .countColour = count > 0 ? std::optional<QRgb>(colours::kWarning) : std::nullopt},
                     std::make_unique<AdminLookRows<AdminLowStockLook>>(adminLowStockLooks(materials), adminLowStockHeight, paintAdminLowStockRow));
}

} // namespace oz
