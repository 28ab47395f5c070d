#pragma once
// The accounting module's look beside the production tokens: its palette as {light, dark} pairs
// read untoned through the theme (ScreenTheme::pick, or LookColour), and the steps of its type,
// spacing and corners. The accounting views keep a palette of their own, so these are exempt from
// `tone`; their spacing follows the shared `space::` scale.
//
//   painter.fillRect(rect(), theme.pick(colours::ac::kSurface));
//   label->setFont(type::ac::body());
#include "core/theme/app_fonts.h"

#include <QColor>
#include <QFont>

namespace oz {

namespace colours::ac {

inline constexpr QRgb kInk[2] = {0xFF16202C, 0xFFF1F5F9};  // titles and figures
inline constexpr QRgb kInk2[2] = {0xFF253140, 0xFFE2E8F0}; // body text, amounts
inline constexpr QRgb kInk3[2] = {0xFF3B4859, 0xFFCBD5E1}; // text a step quieter
inline constexpr QRgb kSlate50[2] = {0xFFF6F7F9, 0xFF111A2A}; // the page behind the panels
inline constexpr QRgb kSlate100[2] = {0xFFEDF0F3, 0xFF1A2335}; // wells, hovered rows
inline constexpr QRgb kSlate400[2] = {0xFF94A0AF, 0xFF7D8CA3}; // hints, placeholders
inline constexpr QRgb kSlate500[2] = {0xFF677486, 0xFF94A3B8}; // muted text
inline constexpr QRgb kSlate600[2] = {0xFF4C596A, 0xFFAAB6C8}; // field labels
inline constexpr QRgb kLine[2] = {0xFFDDE2E8, 0xFF263247}; // frames and dividers
inline constexpr QRgb kLineStrong[2] = {0xFFC3CBD5, 0xFF3A475F}; // a field's frame
inline constexpr QRgb kRowLine[2] = {0xFFEDF0F3, 0xFF202B3E}; // between table rows
inline constexpr QRgb kSurface[2] = {0xFFFFFFFF, 0xFF151E2E}; // panels, cards, dialogs
inline constexpr QRgb kSurfaceAlt[2] = {0xFFF7F8FA, 0xFF1A2335}; // a dialog's footer, table heads
inline constexpr QRgb kZebra[2] = {0xFFFAFBFC, 0xFF172133}; // every other table row
inline constexpr QRgb kGroupedCanvas[2] = {0xFFF2F2F7, 0xFF0B1120}; // the phone's grouped lists
inline constexpr QRgb kBlue[2] = {0xFF2563EB, 0xFF3B82F6}; // the accent: primary actions, links
inline constexpr QRgb kBlueHover[2] = {0xFF1D4ED8, 0xFF60A5FA}; // the accent under the pointer
inline constexpr QRgb kBlue50[2] = {0xFFEFF6FF, 0xFF172A4D}; // an accent-tinted surface
inline constexpr QRgb kBlue100[2] = {0xFFDBEAFE, 0xFF1E3A6E}; // a selected row
inline constexpr QRgb kGreen[2] = {0xFF2B8A57, 0xFF34D399}; // paid, success
inline constexpr QRgb kGreen700[2] = {0xFF1C6B41, 0xFF6EE7B7}; // ink on the green tint
inline constexpr QRgb kGreen50[2] = {0xFFE7F3EC, 0xFF0F2A22}; // the green tint
inline constexpr QRgb kRed[2] = {0xFFC0392B, 0xFFF87171};  // overdue, errors, destructive actions
inline constexpr QRgb kRed700[2] = {0xFFA12A1F, 0xFFFCA5A5}; // ink on the red tint
inline constexpr QRgb kRed50[2] = {0xFFFAEAE8, 0xFF2E1416}; // the red tint
inline constexpr QRgb kDangerLine[2] = {0xFFE2B4AE, 0xFF5B2A2A}; // the frame of a danger zone
inline constexpr QRgb kAmber[2] = {0xFFC48A12, 0xFFFBBF24}; // due soon, warnings
inline constexpr QRgb kAmber700[2] = {0xFF8A5B00, 0xFFFCD34D}; // ink on the amber tint
inline constexpr QRgb kAmber50[2] = {0xFFFAF2DF, 0xFF2E2410}; // the amber tint
inline constexpr QRgb kPurple[2] = {0xFF55609E, 0xFFA5B4FC}; // a fourth series in charts
inline constexpr QRgb kSidebar[2] = {0xFF0F172A, 0xFF080D19}; // the navy sidebar, toasts
inline constexpr QRgb kSidebarLine[2] = {0x10FFFFFF, 0x14FFFFFF}; // lines on the sidebar
inline constexpr QRgb kNavy[2] = {0xFF0B1F33, 0xFF2A3650}; // the top bar
inline constexpr QRgb kNavy2[2] = {0xFF15304D, 0xFF1A2335}; // the top bar's fields
inline constexpr QRgb kNavyLine[2] = {0xFF243D5A, 0xFF263247}; // lines on the top bar
// A selected segment of a segmented control.
inline constexpr QRgb kSelectedSegment[2] = {0xFFFFFFFF, 0xFF263247};
// What stands on the sidebar, the top bar and the toasts: white, the same in both looks.
inline constexpr QRgb kOnDark[2] = {0xFFFFFFFF, 0xFFFFFFFF};
// The toasts' icons: a paler green and red that read on the dark card.
inline constexpr QRgb kToastSuccessIcon[2] = {0xFF8FD3AE, 0xFF8FD3AE};
inline constexpr QRgb kToastErrorIcon[2] = {0xFFF2A49C, 0xFFF2A49C};
// The faint shadow a secondary button casts.
inline constexpr QRgb kButtonShadow[2] = {0x0A0F172A, 0x0A0F172A};
// The veil behind a dialog (navy at 35 %) and a dialog's shadow.
inline constexpr QRgb kScrim[2] = {0x590B1F33, 0x590B1F33};
inline constexpr QRgb kDialogShadow[2] = {0x330B1F33, 0x330B1F33};

} // namespace colours::ac

namespace type::ac {

// The application's family at `size` and `weight`, `letterSpacing` points between letters.
[[nodiscard]] inline QFont font(qreal size, int weight = 400, qreal letterSpacing = 0)
{
    QFont font = AppFonts::ui(size, weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

[[nodiscard]] inline QFont eyebrow() { return font(10.5, 600, 0.6); }     // small capitals over a group
[[nodiscard]] inline QFont label() { return font(11.5, 600); }            // field labels
[[nodiscard]] inline QFont muted() { return font(12); }                   // secondary lines
[[nodiscard]] inline QFont body() { return font(13); }                    // paragraphs, amounts, toasts
[[nodiscard]] inline QFont button() { return font(13, 600); }             // buttons
[[nodiscard]] inline QFont sectionTitle() { return font(13.5, 600); }     // a panel's title
[[nodiscard]] inline QFont columnHeader() { return font(11, 600, 0.3); }  // a table's column titles
[[nodiscard]] inline QFont groupTitle() { return font(12.5, 600); }       // a report's group band
[[nodiscard]] inline QFont link() { return font(13, 600); }               // a reference that opens its record
[[nodiscard]] inline QFont total() { return font(13, 700); }              // a report's totals
[[nodiscard]] inline QFont dialogTitle() { return font(15, 600); }        // a dialog's title
[[nodiscard]] inline QFont pageTitle() { return font(19, 600, -0.2); }    // a page's title
[[nodiscard]] inline QFont figure() { return font(21, 600, -0.3); }       // KPI values
[[nodiscard]] inline QFont phoneLink() { return font(16); }               // the phone's back links
[[nodiscard]] inline QFont phoneAction() { return font(16, 600); }        // the phone's wide actions

} // namespace type::ac

// The accounting look's corners: fields and buttons, toasts, panels and dialogs.
namespace radius::ac {

inline constexpr int kControl = 6;
inline constexpr int kButton = 8;
inline constexpr int kToast = 8;
inline constexpr int kPanel = 10;
inline constexpr int kDialog = 12;

} // namespace radius::ac

// The accounting look's recurring room, on the shared scale.
namespace space::ac {

inline constexpr int kGap = 8;          // between neighbouring buttons and chips
inline constexpr int kDialogSide = 20;  // a dialog's body and header, left and right
inline constexpr int kDialogBody = 18;  // a dialog's body, above and below
inline constexpr int kDialogEdge = 24;  // a dialog kept from the window's edges
inline constexpr int kFooterDown = 12;  // a dialog's footer, above and below
inline constexpr int kHeaderDown = 14;  // a dialog's header, above and below
inline constexpr int kToastAcross = 14; // a toast's content, left and right
inline constexpr int kToastDown = 12;   // a toast's content, above and below
inline constexpr int kFrameLine = 1;    // inside a framed box, the room of its border

} // namespace space::ac

} // namespace oz
