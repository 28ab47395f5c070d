#pragma once
// The design tokens views read instead of literals: colours by their role, as the light look's
// value (a view reads them through its ScreenTheme, whose `tone` gives the dark look), the type
// scale, and the spacing and corner steps. A new view picks the role it means; a colour of its
// own is a new token here.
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
inline constexpr QRgb kPrimaryHover = 0xFF1D4ED8; // a primary button under the pointer
inline constexpr QRgb kOnPrimary = 0xFFFFFFFF; // text and icons on a primary fill; white in both looks when read untoned
inline constexpr QRgb kSuccess = 0xFF10B981;
inline constexpr QRgb kWarning = 0xFFF59E0B;
inline constexpr QRgb kDanger = 0xFFEF4444;
inline constexpr QRgb kDangerSoft = 0xFFFEF2F2;
// Modal progress: the layer that dims everything beneath and its spinner, the same in both looks.
inline constexpr QRgb kScrim = 0x80000000;
inline constexpr QRgb kOnScrim = 0xFFFFFFFF;
// The toast card, dark in both looks, and what is written on it; exempt from tone.
inline constexpr QRgb kToastSurface = 0xFF0B1F33;
inline constexpr QRgb kOnToast = 0xFFFFFFFF;
// What dims and shades the page under a raised card, exempt from tone (a toned black turns pale).
// The barrier behind a dialog that must be answered is the same in both looks; the shadows are a
// light and a dark value each (ScreenTheme::pick): a dark page swallows a faint shadow.
namespace elevation {
inline constexpr QRgb kBarrier = 0x59000000;
inline constexpr QRgb kShadowKey[2] = {0x2E0F172A, 0x73000000};     // a dialog card's wide, offset shadow
inline constexpr QRgb kShadowAmbient[2] = {0x120F172A, 0x40000000}; // the tight one along its edge
inline constexpr QRgb kShadowSheet[2] = {0x38000000, 0x66000000};   // the update sheets' card
inline constexpr QRgb kShadowResting[2] = {0x0F0F172A, 0x40000000}; // a card resting on the page
} // namespace elevation
// Tints of the accents: stage pills and chips
inline constexpr QRgb kViolet = 0xFF8B5CF6;
inline constexpr QRgb kIndigo = 0xFF6366F1; // people: an assignee added
inline constexpr QRgb kVioletSoft = 0xFFF3E8FF;
inline constexpr QRgb kPrimaryTint = 0xFFDBEAFE;
inline constexpr QRgb kSuccessSoft = 0xFFECFDF5;
inline constexpr QRgb kWarningSoft = 0xFFFEF3C7;
inline constexpr QRgb kDangerTint = 0xFFFEE2E2;
// Deep inks on those tints: the warning callouts and badges of the task panel
inline constexpr QRgb kDangerInk = 0xFFB91C1C;
inline constexpr QRgb kWarningInk = 0xFFB45309;
// The admin shell's navy sidebar, the same in both looks apart from its depth (ScreenTheme::pick),
// and what is drawn on it: white at fixed opacities.
inline constexpr QRgb kSidebarLight = 0xFF0F172A;
inline constexpr QRgb kSidebarDark = 0xFF080D19;
inline constexpr QRgb kSidebarEdgeDark = 0xFF1C2638;
inline constexpr QRgb kOnSidebar = 0xFFFFFFFF;
// The user menu's own palette, exempt from tone: a light and a dark value each (ScreenTheme::pick).
namespace userMenu {
inline constexpr QRgb kSurface[2] = {0xFFFFFFFF, 0xFF111827};
inline constexpr QRgb kSurfaceSubtle[2] = {0xFFF8FAFC, 0xFF1E293B};
inline constexpr QRgb kSurfaceElevated[2] = {0xFFFFFFFF, 0xFF1F2937};
inline constexpr QRgb kHover[2] = {0xFFF8FAFC, 0xFF293548};
inline constexpr QRgb kBorder[2] = {0xFFE2E8F0, 0xFF334155};
inline constexpr QRgb kDivider[2] = {0xFFF1F5F9, 0xFF293548};
inline constexpr QRgb kTextPrimary[2] = {0xFF0F172A, 0xFFF1F5F9};
inline constexpr QRgb kTextSecondary[2] = {0xFF64748B, 0xFFCBD5E1};
inline constexpr QRgb kTextMuted[2] = {0xFF94A3B8, 0xFF94A3B8};
inline constexpr QRgb kBadgeSurface[2] = {0xFFFEF3C7, 0xFF3A3020};
inline constexpr QRgb kDangerSurface[2] = {0xFFFEE2E2, 0xFF3B2028};
inline constexpr QRgb kAmber = 0xFFF59E0B;
inline constexpr QRgb kOnline = 0xFF10B981;
inline constexpr QRgb kDanger = 0xFFEF4444;
inline constexpr QRgb kDangerAction = 0xD9EF4444;      // the sign-out confirmation's button, red at 85%
inline constexpr QRgb kDangerActionFrame = 0x80EF4444; // and its frame, at half
} // namespace userMenu
// The update sheets' own palette, exempt from tone: each a light and a dark value, chosen by the
// dark flag (ScreenTheme::pick) and kept apart from the toned tokens, as the desktop platform's
// own sheets look.
namespace update {
inline constexpr QRgb kSurfaceLight = 0xFFFFFFFF; // the sheet's card
inline constexpr QRgb kSurfaceDark = 0xFF1C1C1E;
inline constexpr QRgb kInkLight = 0xFF0F172A; // titles and text
inline constexpr QRgb kInkDark = 0xFFFFFFFF;
inline constexpr QRgb kNoteTitleDark = 0xFFEEEEEE; // a release note's title on the offer sheet
inline constexpr QRgb kSecondaryLight = 0xFFAAAAAA; // subtitles, captions, the percentage
inline constexpr QRgb kSecondaryDark = 0xFF98989D;
inline constexpr QRgb kDot = 0xFF2563EB;     // a release note's bullet
inline constexpr QRgb kPrimary = 0xFF2563EB; // the main action's fill and the download's bar, in both looks
inline constexpr QRgb kSecondaryButtonLight = 0xFFF1F5F9; // the second action's fill
inline constexpr QRgb kSecondaryButtonDark = 0xFF2C2C2E;
inline constexpr QRgb kAccentLight = 0xFF007AFF; // icons, played video
inline constexpr QRgb kAccentDark = 0xFF0A84FF;
inline constexpr QRgb kVideoPanelLight = 0xFFF2F2F2; // behind the video
inline constexpr QRgb kVideoPanelDark = 0xFF2C2C2E;
inline constexpr QRgb kBufferedLight = 0xFFDDDDDD; // the buffered part of the video's line, the scroll bar
inline constexpr QRgb kBufferedDark = 0xFF48484A;
inline constexpr QRgb kTrackLight = 0xFFEEEEEE; // empty tracks and rules
inline constexpr QRgb kTrackDark = 0xFF3A3A3C;
inline constexpr QRgb kSkipLinkLight = 0xFFBBBBBB;
inline constexpr QRgb kSkipLinkDark = 0xFF8E8E93;
inline constexpr QRgb kReplayVeil = 0x80000000; // over the ended video
inline constexpr QRgb kOnVeil = 0xFFFFFFFF;     // the replay button and its label on the veil
} // namespace update
// The phone kit's grouped lists and tab bar (the phone platform's own greys)
namespace phone {
inline constexpr QRgb kGroupedPage = 0xFFF2F2F7;   // behind grouped lists, pressed rows
inline constexpr QRgb kSecondaryInk = 0xFF8E8E93;  // section captions, inactive tabs
inline constexpr QRgb kSeparator = 0xFFE5E5EA;     // between the rows of a group
inline constexpr QRgb kChevron = 0xFFC7C7CC;       // a row's disclosure mark
inline constexpr QRgb kHairline = 0x4D000000;      // under a page's bar: black at 30 %
inline constexpr QRgb kSegmentTrack = 0xFFEEEEF0;  // the track of a sliding segmented control
} // namespace phone
// The projects workspace's marks: a finished project's bar and status, a high priority, a low
// one (black at 38 %, which the dark look turns into a pale grey).
namespace projectMarks {
inline constexpr QRgb kDone = 0xFF19A74E;
inline constexpr QRgb kHigh = 0xFFD53D3C;
inline constexpr QRgb kLow = 0x61000000;
} // namespace projectMarks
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
[[nodiscard]] inline QFont bodySmall() { return AppFonts::ui(13, 400); } // secondary paragraphs, toasts
[[nodiscard]] inline QFont button() { return AppFonts::ui(14, 600); }
[[nodiscard]] inline QFont buttonSmall() { return AppFonts::ui(13, 600); } // buttons of forms, cards and menus
[[nodiscard]] inline QFont field() { return AppFonts::ui(13, 500); }       // what is typed or picked in a form field
[[nodiscard]] inline QFont label() { return AppFonts::ui(12, 500); }       // short labels beside data: legends, tiles, row details
[[nodiscard]] inline QFont caption() { return AppFonts::ui(12, 400); }
[[nodiscard]] inline QFont badge() { return AppFonts::ui(11, 700); }

} // namespace type

// Spacing in points: the gaps, margins and paddings of layouts and painted views. A layout picks
// the step it means instead of a literal; the scale moves in twos up to 20, then in wider steps.
//
//   layout->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
//   layout->setSpacing(space::k8);
namespace space {

inline constexpr int kNone = 0;
inline constexpr int k2 = 2;
inline constexpr int k4 = 4;
inline constexpr int k6 = 6;
inline constexpr int k8 = 8;
inline constexpr int k10 = 10;
inline constexpr int k12 = 12;
inline constexpr int k14 = 14;
inline constexpr int k16 = 16;
inline constexpr int k18 = 18;
inline constexpr int k20 = 20;
inline constexpr int k24 = 24;
inline constexpr int k28 = 28;
inline constexpr int k32 = 32;
inline constexpr int k40 = 40;

} // namespace space

// Corner radii in points: chips and small controls take the smaller steps, buttons and fields
// 8, cards 12, sheets and dialogs the larger ones.
namespace radius {

inline constexpr int k2 = 2;
inline constexpr int k4 = 4;
inline constexpr int k6 = 6;
inline constexpr int k8 = 8;
inline constexpr int k10 = 10;
inline constexpr int k12 = 12;
inline constexpr int k14 = 14;
inline constexpr int k16 = 16;
inline constexpr int k20 = 20;

} // namespace radius

} // namespace oz
