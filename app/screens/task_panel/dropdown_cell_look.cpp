#include "screens/task_panel/dropdown_cell_look.h"

#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

// The pills keep their colours in both looks: pale chips with a deep label read on a dark page
// too, where toning would pair a deep pill with a deep label, or a toned black pale on a pill.
// The chevron lies on the page beside the pill, so it is toned.
constexpr QRgb kPriorityInk = 0x8A000000;
constexpr QRgb kUrgentPill = 0xFFFF878A;
constexpr QRgb kHighPill = 0xFFFEA06A;
constexpr QRgb kNormalPill = 0xFFF7BD51;

struct PillColours {
    QRgb pill;
    QRgb ink;
};

constexpr PillColours kQuotedColours{0xFFBFDBFE, 0xFF1E40AF};
constexpr PillColours kInvoicedColours{0xFF86EFAC, 0xFF065F46};
constexpr PillColours kCancelledColours{0xFFFDA4AF, 0xFF9F1239};
constexpr PillColours kFocColours{0xFFC4B5FD, 0xFF5B21B6};

CellPill pillOf(const char *label, PillColours colours, const ScreenTheme &theme)
{
    return {.label = QString::fromUtf8(label),
            .fill = QColor::fromRgba(colours.pill),
            .ink = QColor::fromRgba(colours.ink),
            .chevron = theme(colours.ink)};
}

} // namespace

CellPill cellPill(TaskPriority priority, const ScreenTheme &theme)
{
    switch (priority) {
    case TaskPriority::urgent:
        return pillOf("Urgent", {kUrgentPill, kPriorityInk}, theme);
    case TaskPriority::high:
        return pillOf("High", {kHighPill, kPriorityInk}, theme);
    case TaskPriority::normal:
        break;
    }
    return pillOf("Normal", {kNormalPill, kPriorityInk}, theme);
}

CellPill cellPill(BillingStatus status, const ScreenTheme &theme)
{
    switch (status) {
    case BillingStatus::quoteGiven:
        return pillOf("Quoted", kQuotedColours, theme);
    case BillingStatus::invoiced:
        return pillOf("Invoiced", kInvoicedColours, theme);
    case BillingStatus::cancelled:
        return pillOf("Cancelled", kCancelledColours, theme);
    case BillingStatus::foc:
        return pillOf("FOC", kFocColours, theme);
    case BillingStatus::pending:
        break;
    }
    const QColor dash = theme(colours::kBorderStrong);
    return {.label = QStringLiteral("–"), .fill = std::nullopt, .ink = dash, .chevron = dash};
}

} // namespace oz
