#pragma once
// The colours and status texts every dashboard shares: one colour and one display text per task
// status name, and the accents of the roles. Colours marked toned pass through the theme's
// `tone`; the fixed status colours look the same in both modes.
#include "components/screen_theme.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace oz {

struct DashTheme final {
    static constexpr QRgb kAdminAccent = 0xFF4F46E5;
    static constexpr QRgb kDesignAccent = 0xFF9333EA;
    static constexpr QRgb kProductionAccent = 0xFFE8720C;
    static constexpr QRgb kAccountsAccent = 0xFF10B981;
    static constexpr QRgb kNeutralAccent = 0xFF64748B;

    [[nodiscard]] static QColor productionAccent(const ScreenTheme &theme) { return theme(kProductionAccent); }
    // The accent of a role name, compared in lower case.
    [[nodiscard]] static QColor accentFor(const QString &role, const ScreenTheme &theme);
    [[nodiscard]] static QColor accentSoft(const QColor &colour) { return faded(colour, 0.10); }
    [[nodiscard]] static QColor accentBorder(const QColor &colour) { return faded(colour, 0.30); }
    // The title of a card and of its empty note.
    [[nodiscard]] static QFont cardTitle();
};

[[nodiscard]] QColor taskStatusColor(const QString &status, const ScreenTheme &theme = {});
// "pending" reads "Initialized"; any other name is split into capitalised words.
[[nodiscard]] QString taskStatusDisplayName(const QString &status);

} // namespace oz
