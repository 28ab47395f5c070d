/*
 * Turns role names and task status names into colours and display text. These are plain lookups
 * without state, and each has an answer for names it does not know: a neutral accent, a default
 * grey, or the name split into words.
 */
#include "components/dashboard/dash_theme.h"

#include "core/theme/app_fonts.h"

#include <array>

namespace oz {

QFont DashTheme::cardTitle()
{
    return AppFonts::ui(14, 700);
}

// Lower-casing the role first makes "Admin" and "ADMIN" match as well. An empty or unknown role
// gets the neutral accent.
QColor DashTheme::accentFor(const QString &role, const ScreenTheme &theme)
{
    const QString lower = role.toLower();
    if (lower == QLatin1String("admin"))
        return theme(kAdminAccent);
    if (lower == QLatin1String("design"))
        return theme(kDesignAccent);
    if (lower == QLatin1String("production"))
        return theme(kProductionAccent);
    if (lower == QLatin1String("accounts"))
        return theme(kAccountsAccent);
    return theme(kNeutralAccent);
}

namespace {

struct DashStatusColour {
    const char *status;
    QRgb colour;
    bool toned;
};

// The names are compared exactly, including case, so a spelling that differs falls through to the
// unknown colour. The array size is fixed: adding a row means raising it too.
constexpr std::array<DashStatusColour, 18> kDashStatusColours{{
    {"pending", 0xFF94A3B8, true},
    {"designing", 0xFF8B5CF6, true},
    {"waitingApproval", 0xFFF59E0B, true},
    {"clientApproved", 0xFF7C3AED, false},
    {"waitingPrinting", 0xFFF97316, false},
    {"printing", 0xFFE8720C, true},
    {"printingCompleted", 0xFFEA580C, false},
    {"finishing", 0xFFD97706, false},
    {"productionCompleted", 0xFF65A30D, false},
    {"waitingDelivery", 0xFF0EA5E9, false},
    {"delivery", 0xFF0284C7, false},
    {"delivered", 0xFF0369A1, false},
    {"waitingInstallation", 0xFF14B8A6, false},
    {"installing", 0xFF0D9488, false},
    {"completed", 0xFF10B981, true},
    {"blocked", 0xFFEF4444, true},
    {"paused", 0xFF94A3B8, true},
    {"revision", 0xFFEF4444, true},
}};

constexpr QRgb kDashUnknownStatus = 0xFF94A3B8;

} // namespace

QColor taskStatusColor(const QString &status, const ScreenTheme &theme)
{
    for (const DashStatusColour &row : kDashStatusColours) {
        if (status == QLatin1String(row.status))
            return row.toned ? theme(row.colour) : QColor::fromRgba(row.colour);
    }
    return theme(kDashUnknownStatus);
}

QString taskStatusDisplayName(const QString &status)
{
    if (status == QLatin1String("pending"))
        return QStringLiteral("Initialized");
    // An empty name must leave here, since the capitalising step at the end writes to the first
    // character.
    if (status.isEmpty())
        return status;
    QString spaced;
    spaced.reserve(status.size() + 4);
    for (qsizetype i = 0; i < status.size(); ++i) {
        const QChar c = status[i];
        // A space goes only before a capital that starts a word: "waitingApproval" becomes
        // "Waiting Approval". A capital after a digit matches neither rule, so "step2A" becomes
        // "Step2A".
        if (i > 0 && c.isUpper()) {
            const QChar before = status[i - 1];
            // "aB" splits, and so does the last capital of a run that starts a word: "ABCd" is "AB Cd".
            const bool afterLower = before.isLower();
            const bool endsRun = before.isUpper() && i + 1 < status.size() && status[i + 1].isLower();
            if (afterLower || endsRun)
                spaced += QLatin1Char(' ');
        }
        spaced += c;
    }
    spaced[0] = spaced[0].toUpper();
    return spaced;
}

} // namespace oz
