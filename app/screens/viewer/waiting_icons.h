/*
 * Holds icon shapes as bare SVG elements, without a root element, colours or stroke widths, so
 * those are left to whoever paints them. Coordinates must stay within 0 to 24 on both axes. Where
 * an icon spans two raw literals, the compiler joins them into one string.
 */
#pragma once
// The waiting page's own line icons, on the 24-point grid of the kit's icons
// (paintLineDrawing, components/app_icon.h): the onboarding steps, what happens next, and the
// information mark.
namespace oz::waitingIcons {

// The shoulder curve stops at x 13.7, which leaves 15 to 22 free for the plus; the check version
// below uses the same body and the same gap.
inline constexpr const char *kPersonAdd =
    R"(<circle cx="9.5" cy="8" r="3.8"/><path d="M2.5 20c0-3.9 3.1-6.5 7-6.5 1.6 0 3 .4 4.2 1.2"/><path d="M18.5 13v7M15 16.5h7"/>)";
inline constexpr const char *kPersonCheck =
    R"(<circle cx="9.5" cy="8" r="3.8"/><path d="M2.5 20c0-3.9 3.1-6.5 7-6.5 1.6 0 3 .4 4.2 1.2"/><path d="M15 17l2.3 2.3L22 14.5"/>)";
inline constexpr const char *kPersonGear =
    R"(<circle cx="9.5" cy="8" r="3.8"/><path d="M2.5 20c0-3.9 3.1-6.5 7-6.5 1.3 0 2.5.3 3.5.8"/>)"
    R"(<circle cx="18" cy="17.5" r="2.2"/><path d="M18 13.3v1.3M18 20.4v1.3M21.7 17.5h-1.3M15.6 17.5h-1.3"/>)";
inline constexpr const char *kRocket =
    R"(<path d="M12 3c3.2 2.3 4.8 5.6 4.8 9.5l-1.8 4.5H9l-1.8-4.5C7.2 8.6 8.8 5.3 12 3z"/><circle cx="12" cy="10" r="1.8"/>)"
    R"(<path d="M7.6 13.5L4.5 16.5v3l4.2-2.5M16.4 13.5l3.1 3v3l-4.2-2.5M10.5 20.5h3"/>)";
inline constexpr const char *kBell =
    R"(<path d="M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 2h-15z"/><path d="M10 20.5a2 2 0 0 0 4 0"/>)";
// The shackle's left leg meets the body at y 10.5, but its arc ends at y 6 on the right, and that
// gap makes the lock read as open.
inline constexpr const char *kLockOpen =
    R"(<rect x="4.5" y="10.5" width="15" height="10.5" rx="2.5"/><path d="M8 10.5V7.5a4 4 0 0 1 7.7-1.5"/><path d="M12 14.5v2.5"/>)";
inline constexpr const char *kSupportAgent =
    R"(<path d="M5 13v-1.5a7 7 0 0 1 14 0V13"/><rect x="3.5" y="12" width="3.5" height="5.5" rx="1.5"/>)"
    R"(<rect x="17" y="12" width="3.5" height="5.5" rx="1.5"/><path d="M18.5 17.5c0 2-1.8 3-4.5 3H12"/>)";
// The dot of the "i" is a stroke only 0.4 long, from y 7.6 to 8, above a stem from 11 to 16.5.
inline constexpr const char *kInfo = R"(<circle cx="12" cy="12" r="8.5"/><path d="M12 11v5.5M12 7.6v.4"/>)";

} // namespace oz::waitingIcons
