#pragma once
// The design tokens views read instead of literals: colours by their role, as the light look's
// value (a view reads them through its ScreenTheme, whose `tone` gives the dark look), and the
// type scale. A new view picks the role it means; a colour of its own is a new token here.
//
//   painter.fillRect(rect(), m_theme(colours::kPage));
//   plainLabel(QStringLiteral("title"), title, type::title(), m_theme, colours::kInk);
#include "core/theme/app_fonts.h"

#include <QColor>
#include <QFont>

namespace oz {

namespace colours {

// Surfaces
inline constexpr QRgb kPage = 0xFFF8FAFC;        // the page behind everything
inline constexpr QRgb kSurface = 0xFFFFFFFF;     // cards, dialogs
inline constexpr QRgb kSurfaceMuted = 0xFFF1F5F9; // wells, hovered rows, secondary buttons
inline constexpr QRgb kBorder = 0xFFE2E8F0;
inline constexpr QRgb kBorderStrong = 0xFFCBD5E1;
// Text
inline constexpr QRgb kInk = 0xFF0F172A;      // titles and body text
inline constexpr QRgb kInkSoft = 0xFF1E293B;  // text on muted surfaces
inline constexpr QRgb kInkMuted = 0xFF64748B; // secondary text
inline constexpr QRgb kInkFaint = 0xFF94A3B8; // hints, placeholders, disabled
// Accents
inline constexpr QRgb kPrimary = 0xFF2563EB;
inline constexpr QRgb kPrimarySoft = 0xFFEFF6FF; // a primary-tinted surface
inline constexpr QRgb kOnPrimary = 0xFFFFFFFF;
inline constexpr QRgb kSuccess = 0xFF10B981;
inline constexpr QRgb kWarning = 0xFFF59E0B;
inline constexpr QRgb kDanger = 0xFFEF4444;
inline constexpr QRgb kDangerSoft = 0xFFFEF2F2;
// Form controls
inline constexpr QRgb kInkSlate = 0xFF334155; // field captions, day numbers
inline constexpr QRgb kShadow = 0xFF000000;   // drop shadows, always at a low opacity
// The ghost field's frame in the dark look, exempt from tone (ScreenTheme::pick).
inline constexpr QRgb kGhostFocusBorderDark = 0xFF475569;
inline constexpr QRgb kGhostHoverFillDark = 0xFF1E293B;
inline constexpr QRgb kGhostHoverBorderDark = 0xFF334155;
// The sign-in page's own backdrop, exempt from tone: its light and dark values (ScreenTheme::pick).
inline constexpr QRgb kSignInBackdropLight = 0xFFF7F9FB;
inline constexpr QRgb kSignInBackdropDark = 0xFF0B1120;

} // namespace colours

namespace type {

[[nodiscard]] inline QFont display() { return AppFonts::ui(24, 700); } // a page's one headline
[[nodiscard]] inline QFont title() { return AppFonts::ui(22, 700); }   // dialog and section titles
[[nodiscard]] inline QFont heading() { return AppFonts::ui(14, 600); } // card headings, strong labels
[[nodiscard]] inline QFont body() { return AppFonts::ui(14, 400); }
[[nodiscard]] inline QFont button() { return AppFonts::ui(14, 600); }
[[nodiscard]] inline QFont caption() { return AppFonts::ui(12, 400); }
[[nodiscard]] inline QFont badge() { return AppFonts::ui(11, 700); }

} // namespace type

} // namespace oz
