/*
 * Turns an AcIcon into strokes through one switch, which either passes an SVG fragment from the
 * constants below to paintLineDrawing or borrows a drawing from the app, form or toast icon sets.
 * The kit's controls know nothing of AcIcon: acKitIcon gives them the icon's number with a pointer
 * to paintAcIconNumbered, which casts the number back and enters the same switch. A new icon
 * therefore needs an enumerator, a case and, unless it is borrowed, a drawing. The fragments use
 * SVG path commands, where capitals take absolute coordinates and small letters offsets from the
 * current point.
 */
#include "accounting/src/ui/kit/ac_icon.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "components/toast/toast_icon.h"

namespace oz::accounting {
namespace {

// The outline runs from (12, 3.5) to (19, 6.3), down to (19, 11.5), through the tip at (12, 20.5)
// and up to (5, 11.5); z closes the left shoulder. Most steps are relative, so moving the first
// point shifts nearly all of it, but not the absolute V6.3.
constexpr const char *kShieldCheckDrawing = R"(<path d="M12 3.5l7 2.8v5.2c0 4.4-3 7.9-7 9-4-1.1-7-4.6-7-9V6.3z"/><path d="M9 12l2.2 2.2L15.5 10"/>)";
// The handle starts at 15.5 because the circle's edge on that diagonal lies at about 10.5 + 6.5 *
// 0.707 = 15.1.
constexpr const char *kSearchDrawing = R"(<circle cx="10.5" cy="10.5" r="6.5"/><path d="M15.5 15.5l5 5"/>)";
// The shackle rises from the body's top edge at (8, 10.5) and its arc ends at (15.7, 6), 4.5 above
// the body, which is what makes the lock read as open.
constexpr const char *kLockOpenDrawing = R"(<rect x="4.5" y="10.5" width="15" height="10.5" rx="2.5"/>)"
                                         R"(<path d="M8 10.5V7.5a4 4 0 0 1 7.7-1.5"/><path d="M12 14.5v2.5"/>)";

// The bars start at y 16, 4 above the base line, and are 4, 8 and 6 high.
constexpr const char *kChartDrawing = R"(<path d="M4 20h16"/><path d="M7 16v-4"/><path d="M12 16V8"/><path d="M17 16v-6"/>)";
// The exact mirror of kChevronsRightDrawing about x 12: tips at 6 and 13 here, 18 and 11 there.
// Change the two together.
constexpr const char *kChevronsLeftDrawing = R"(<path d="M11 7l-5 5 5 5"/><path d="M18 7l-5 5 5 5"/>)";
constexpr const char *kChevronsRightDrawing = R"(<path d="M6 7l5 5-5 5"/><path d="M13 7l5 5-5 5"/>)";
// The cloud has no closing z, so its underside stays open from x 7 to 17.5 and the arrow's shaft
// passes through the gap.
constexpr const char *kCloudUploadDrawing = R"(<path d="M7 18.5a4.5 4.5 0 0 1-.6-8.96A6 6 0 0 1 17.9 8.6 4 4 0 0 1 17.5 18.5"/>)"
                                            R"(<path d="M12 20.5v-8"/><path d="M9 15l3-3 3 3"/>)";
// The page's closing z draws the slanted corner from (18.5, 8) to (14, 3.5); the second path adds
// the fold by joining the same two points through (14, 8).
constexpr const char *kDocumentDrawing = R"(<path d="M14 3.5H7.5a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2h9a2 2 0 0 0 2-2V8z"/>)"
                                         R"(<path d="M14 3.5V8h4.5"/><path d="M9 13h6"/><path d="M9 16.5h4"/>)";
// An arrow down into a tray: a file that comes to this computer.
constexpr const char *kDownloadDrawing = R"(<path d="M12 4.5v11M7.5 11l4.5 4.5 4.5-4.5"/>)"
                                         R"(<path d="M4.5 15v3.5a1.5 1.5 0 0 0 1.5 1.5h12a1.5 1.5 0 0 0 1.5-1.5V15"/>)";
// The two arrows are one shape turned half round (12, 12): the corner at (20, 4) answers the one
// at (4, 20).
constexpr const char *kExpandDrawing = R"(<path d="M14 4h6v6"/><path d="M20 4l-6.5 6.5"/><path d="M10 20H4v-6"/><path d="M4 20l6.5-6.5"/>)";
// Tiles of 6.5 at 4 and 13.5 leave a gap of 3 between them and a margin of 4 on either side.
constexpr const char *kGridDrawing = R"(<rect x="4" y="4" width="6.5" height="6.5" rx="1.5"/><rect x="13.5" y="4" width="6.5" height="6.5" rx="1.5"/>)"
                                     R"(<rect x="4" y="13.5" width="6.5" height="6.5" rx="1.5"/><rect x="13.5" y="13.5" width="6.5" height="6.5" rx="1.5"/>)";
constexpr const char *kHomeDrawing = R"(<path d="M4 11l8-6.5 8 6.5"/><path d="M6.5 9.5V19.5h11V9.5"/><path d="M10 19.5v-5h4v5"/>)";
// Only the top sheet is a closed shape. The lower two are just its front edges, repeated 4 and 8
// further down, so no hidden lines show.
constexpr const char *kLayersDrawing = R"(<path d="M12 4l8 4-8 4-8-4z"/><path d="M4 12l8 4 8-4"/><path d="M4 16l8 4 8-4"/>)";
// The inner edges meet at (12, 11.5), 8 below the top corner, and the upright from there ends on
// the bottom corner at 20.5.
constexpr const char *kPackageDrawing = R"(<path d="M12 3.5l8 4v9l-8 4-8-4v-9z"/><path d="M4 7.5l8 4 8-4"/><path d="M12 11.5v9"/>)";
// A knob's cy equals the y of its track (7, 12, 17), so the two have to move together.
constexpr const char *kSlidersDrawing = R"(<path d="M5 7h14"/><path d="M5 12h14"/><path d="M5 17h14"/>)"
                                        R"(<circle cx="9" cy="7" r="1.8"/><circle cx="15" cy="12" r="1.8"/><circle cx="8" cy="17" r="1.8"/>)";
// The awning's three scallops are 5.3, 5.4 and 5.3 wide, which adds up to the 16 between its ends
// at x 4 and 20.
constexpr const char *kStorefrontDrawing = R"(<path d="M4 9.5l1.5-5h13l1.5 5"/><path d="M4 9.5a2.7 2.7 0 0 0 5.3 0 2.7 2.7 0 0 0 5.4 0 2.7 2.7 0 0 0 5.3 0"/>)"
                                           R"(<path d="M5.5 11.5v8h13v-8"/><path d="M10 19.5v-4.5h4v4.5"/>)";
// The shoulder arc breaks off at (12.5, 14.3) to leave room for the glass, whose left edge is at
// 16.5 - 2.8 = 13.7.
constexpr const char *kPersonSearchDrawing = R"(<circle cx="9.5" cy="8" r="3.5"/><path d="M3.5 19.5a6 6 0 0 1 9-5.2"/>)"
                                             R"(<circle cx="16.5" cy="16" r="2.8"/><path d="M18.5 18l2.5 2.5"/>)";
// A price tag with a rising and a falling arrow beside it: a price that moves.
constexpr const char *kPriceChangeDrawing = R"(<path d="M3.5 11V4.5H10l6.5 6.5-6.5 6.5z"/><circle cx="7" cy="8" r="1.1"/>)"
                                            R"(<path d="M19 4v7"/><path d="M17 6l2-2 2 2"/><path d="M19 13.5v7"/><path d="M17 18.5l2 2 2-2"/>)";
// The chevrons mirror each other about y 12, with tips at 5.5 and 18.5.
constexpr const char *kUnfoldDrawing = R"(<path d="M8 9.5l4-4 4 4"/><path d="M8 14.5l4 4 4-4"/>)";
constexpr const char *kTagDrawing = R"(<path d="M4 12.5V4.5h8l8 8-8 8z"/><circle cx="8.5" cy="8.5" r="1.3"/>)";
// The second person is only a pair of arcs to the right of the first, so no line of it crosses the
// one in front.
constexpr const char *kUsersDrawing = R"(<circle cx="9" cy="8.5" r="3.5"/><path d="M3 19.5a6 6 0 0 1 12 0"/>)"
                                      R"(<path d="M15.5 5.2a3.5 3.5 0 0 1 0 6.6"/><path d="M17.5 14a6 6 0 0 1 3.5 5.5"/>)";
// The flap begins and ends at y 6, on the top edge of the body.
constexpr const char *kWalletDrawing = R"(<rect x="3.5" y="6" width="17" height="13" rx="2.5"/><path d="M3.5 9.5h17"/>)"
                                       R"(<path d="M6 6l9.5-2.5 1 2.5"/><circle cx="16.5" cy="14" r="1.2"/>)";


// The back sheet is an open path that starts on the front sheet's top edge at (15.5, 8.5) and ends
// on its left edge at (8.5, 15.5), so nothing of it shows through the front one.
constexpr const char *kCopyDrawing = R"(<rect x="8.5" y="8.5" width="11.5" height="11.5" rx="2"/><path d="M15.5 8.5V5.5a1.5 1.5 0 0 0-1.5-1.5H5.5A1.5 1.5 0 0 0 4 5.5V14a1.5 1.5 0 0 0 1.5 1.5h3"/>)";
// The large star is centred on (12, 10.5) with arms of 7; the small cross is centred on (18.5,
// 18).
constexpr const char *kSparkleDrawing = R"(<path d="M12 3.5l1.8 5.2 5.2 1.8-5.2 1.8L12 17.5l-1.8-5.2L5 10.5l5.2-1.8z"/><path d="M18.5 16v4"/><path d="M16.5 18h4"/>)";
// The arc drops 9 with a radius of 4.5, an exact half circle, and the shaft starts at the
// arrowhead's tip.
constexpr const char *kUndoDrawing = R"(<path d="M9 14L4.5 9.5 9 5"/><path d="M4.5 9.5H15a4.5 4.5 0 0 1 0 9h-3"/>)";
// The ring is the same as in kRadioOnDrawing, so switching between the two does not make it jump.
constexpr const char *kRadioOffDrawing = R"(<circle cx="12" cy="12" r="8"/>)";
// The dot is two rings inside each other, so the stroke fills it at every size.
constexpr const char *kRadioOnDrawing = R"(<circle cx="12" cy="12" r="8"/><circle cx="12" cy="12" r="3"/><circle cx="12" cy="12" r="1.5"/>)";
constexpr const char *kDateRangeDrawing = R"(<rect x="4" y="5.5" width="16" height="14.5" rx="2.5"/><path d="M4 10h16"/>)"
                                          R"(<path d="M8.5 3.5v4"/><path d="M15.5 3.5v4"/><path d="M7.5 14h4"/><path d="M12.5 16.5h4"/>)";
// The two brackets are the same shape turned half round the frame's centre at (12, 12).
constexpr const char *kAspectRatioDrawing = R"(<rect x="3.5" y="5.5" width="17" height="13" rx="2.5"/>)"
                                            R"(<path d="M7 11.5V9h3"/><path d="M17 12.5V15h-3"/>)";
constexpr const char *kMoreVerticalDrawing = R"(<circle cx="12" cy="5.5" r="1.2"/><circle cx="12" cy="12" r="1.2"/>)"
                                             R"(<circle cx="12" cy="18.5" r="1.2"/>)";

// Both ends of the handle land at y 7.5, on the top edge of the case.
constexpr const char *kBriefcaseDrawing = R"(<rect x="3.5" y="7.5" width="17" height="12" rx="2.5"/><path d="M9 7.5V5.5a1.5 1.5 0 0 1 1.5-1.5h3A1.5 1.5 0 0 1 15 5.5v2"/>)"
                                          R"(<path d="M3.5 12.5h17"/>)";
// The cross in the can, centred on (12, 13), sets this apart from the borrowed drawing used for
// trash.
constexpr const char *kDeleteForeverDrawing = R"(<path d="M4.5 6.5h15"/><path d="M9.5 6.5V4.5h5v2"/>)"
                                              R"(<path d="M6.5 6.5l1 13h9l1-13"/><path d="M10 11l4 4"/><path d="M14 11l-4 4"/>)";
// The large-arc flag takes the arc the long way round, about 315 degrees about (12, 12), ending at
// (6.7, 6.7) beside the arrowhead.
constexpr const char *kRestoreDrawing = R"(<path d="M4.5 12a7.5 7.5 0 1 0 2.2-5.3"/><path d="M4.5 4.5v4h4"/><path d="M12 8v4.5l3 2"/>)";
constexpr const char *kSaveDrawing = R"(<path d="M5.5 4h10.5l3.5 3.5v11a1.5 1.5 0 0 1-1.5 1.5h-12A1.5 1.5 0 0 1 4 18.5v-13A1.5 1.5 0 0 1 5.5 4z"/>)"
                                     R"(<path d="M8 4v4.5h7V4"/><rect x="7.5" y="13" width="9" height="7"/>)";
constexpr const char *kSweepDrawing = R"(<path d="M14 3.5l-3.5 8"/><path d="M7.5 11.5h7l1.5 8.5H5.5z"/><path d="M9 20l.5-4"/><path d="M12.5 20l-.5-4"/>)";
// The branches run at y 12.5 and 18.5, the middles of the two right-hand boxes (10 + 2.5 and 16 +
// 2.5), and stop at their left edge, x 14.5.
constexpr const char *kAccountTreeDrawing = R"(<rect x="3.5" y="4" width="6" height="5" rx="1.2"/><rect x="14.5" y="10" width="6" height="5" rx="1.2"/><rect x="14.5" y="16" width="6" height="5" rx="1.2"/><path d="M6.5 9v9.5h8"/><path d="M6.5 12.5h8"/>)";
constexpr const char *kBanknoteDrawing = R"(<rect x="3" y="6.5" width="18" height="11" rx="2"/><circle cx="12" cy="12" r="2.5"/><path d="M6.5 9.5v.01"/><path d="M17.5 14.5v.01"/>)";
// The spine runs from 6.5 to 19.5, the points where the two pages meet at the top and bottom.
constexpr const char *kBookDrawing = R"(<path d="M12 6.5c-2-1.5-5-2-8-1.5v13c3-.5 6 0 8 1.5 2-1.5 5-2 8-1.5V5c-3-.5-6 0-8 1.5z"/><path d="M12 6.5v13"/>)";
constexpr const char *kClipboardDrawing = R"(<rect x="5" y="5" width="14" height="16" rx="2"/><rect x="9" y="3" width="6" height="4" rx="1"/><path d="M8.5 12h7"/><path d="M8.5 16h5"/>)";
constexpr const char *kDocumentScannerDrawing = R"(<path d="M4 8V5.5A1.5 1.5 0 0 1 5.5 4H8"/><path d="M16 4h2.5A1.5 1.5 0 0 1 20 5.5V8"/><path d="M20 16v2.5a1.5 1.5 0 0 1-1.5 1.5H16"/><path d="M8 20H5.5A1.5 1.5 0 0 1 4 18.5V16"/><path d="M8 9h8"/><path d="M8 12h8"/><path d="M8 15h5"/>)";
constexpr const char *kIncomingDrawing = R"(<path d="M12 4v11"/><path d="M7.5 10.5L12 15l4.5-4.5"/><path d="M5 19.5h14"/>)";
constexpr const char *kPersonAddDrawing = R"(<circle cx="10" cy="8.5" r="3.5"/><path d="M3.5 19.5a6.5 6.5 0 0 1 13 0"/><path d="M18.5 8v6"/><path d="M15.5 11h6"/>)";
// The page repeats the outline and fold of kDocumentDrawing, so a change to that page has to be
// made here as well.
constexpr const char *kQuoteRequestDrawing = R"(<path d="M14 3.5H7.5a2 2 0 0 0-2 2v13a2 2 0 0 0 2 2h9a2 2 0 0 0 2-2V8z"/><path d="M14 3.5V8h4.5"/><path d="M12 10.5v7"/><path d="M14 12h-2.8a1.2 1.2 0 0 0 0 2.4h1.6a1.2 1.2 0 0 1 0 2.4H10"/>)";
constexpr const char *kReturnKeyDrawing = R"(<path d="M19 5.5v6a2.5 2.5 0 0 1-2.5 2.5H6"/><path d="M9.5 10.5L6 14l3.5 3.5"/>)";
// The wheels are centred at y 17.5, 1 below the floor line at 16.5 that body and cab share.
constexpr const char *kTruckDrawing = R"(<path d="M3 6.5h11v10H3z"/><path d="M14 10h4l3 3v3.5h-7"/><circle cx="7" cy="17.5" r="1.8"/><circle cx="17.5" cy="17.5" r="1.8"/>)";

} // namespace

// The number is the enumerator's position in AcIcon, so inserting an icon in the list shifts those
// after it; such numbers should not be kept beyond a run. One that matches no case paints nothing.
void paintAcIconNumbered(QPainter &painter, int icon, const QRectF &bounds, const QColor &color)
{
    paintAcIcon(painter, AcIcon(icon), bounds, color);
}

void paintAcIcon(QPainter &painter, AcIcon icon, const QRectF &bounds, const QColor &color)
{
    // There is no default on purpose of coverage: every enumerator has its case, and compilers
    // that check switches over enums can then point out a new one left without.
    switch (icon) {
    case AcIcon::briefcase:
        return paintLineDrawing(painter, kBriefcaseDrawing, bounds, color);
    case AcIcon::deleteForever:
        return paintLineDrawing(painter, kDeleteForeverDrawing, bounds, color);
    case AcIcon::restore:
        return paintLineDrawing(painter, kRestoreDrawing, bounds, color);
    case AcIcon::save:
        return paintLineDrawing(painter, kSaveDrawing, bounds, color);
    case AcIcon::download:
        return paintLineDrawing(painter, kDownloadDrawing, bounds, color);
    case AcIcon::sweep:
        return paintLineDrawing(painter, kSweepDrawing, bounds, color);
    case AcIcon::arrowLeft:
        // Borrowed drawings go by the names of their own set (ArrowBack here, tickCircle for
        // checkCircle, Delete for trash), and a change made there shows here too.
        return paintAppIcon(painter, AppIcon::ArrowBack, bounds, color);
    case AcIcon::arrowRight:
        return paintAppIcon(painter, AppIcon::ArrowForward, bounds, color);
    case AcIcon::aspectRatio:
        return paintLineDrawing(painter, kAspectRatioDrawing, bounds, color);
    case AcIcon::chevronLeft:
        return paintFormIcon(painter, FormIcon::ChevronLeft, bounds, color);
    case AcIcon::dateRange:
        return paintLineDrawing(painter, kDateRangeDrawing, bounds, color);
    case AcIcon::block:
        return paintAppIcon(painter, AppIcon::Block, bounds, color);
    case AcIcon::moreVertical:
        return paintLineDrawing(painter, kMoreVerticalDrawing, bounds, color);
    case AcIcon::printer:
        return paintAppIcon(painter, AppIcon::Printer, bounds, color);
    case AcIcon::radioOff:
        return paintLineDrawing(painter, kRadioOffDrawing, bounds, color);
    case AcIcon::radioOn:
        return paintLineDrawing(painter, kRadioOnDrawing, bounds, color);
    case AcIcon::swap:
        return paintAppIcon(painter, AppIcon::Swap, bounds, color);
    case AcIcon::bank:
        return paintAppIcon(painter, AppIcon::Bank, bounds, color);
    case AcIcon::building:
        return paintAppIcon(painter, AppIcon::Building, bounds, color);
    case AcIcon::calendar:
        return paintFormIcon(painter, FormIcon::Calendar, bounds, color);
    case AcIcon::check:
        return paintFormIcon(painter, FormIcon::Check, bounds, color);
    case AcIcon::checkCircle:
        return paintToastIcon(painter, ToastIcon::tickCircle, bounds, color);
    case AcIcon::chevronDown:
        return paintFormIcon(painter, FormIcon::ChevronDown, bounds, color);
    case AcIcon::chevronRight:
        return paintFormIcon(painter, FormIcon::ChevronRight, bounds, color);
    case AcIcon::close:
        return paintFormIcon(painter, FormIcon::Close, bounds, color);
    case AcIcon::errorCircle:
        return paintToastIcon(painter, ToastIcon::exclamationCircle, bounds, color);
    case AcIcon::info:
        return paintToastIcon(painter, ToastIcon::infoCircle, bounds, color);
    case AcIcon::laptop:
        return paintAppIcon(painter, AppIcon::Laptop, bounds, color);
    case AcIcon::lock:
        return paintAppIcon(painter, AppIcon::Lock, bounds, color);
    case AcIcon::lockOpen:
        return paintLineDrawing(painter, kLockOpenDrawing, bounds, color);
    case AcIcon::plus:
        return paintFormIcon(painter, FormIcon::Plus, bounds, color);
    case AcIcon::receipt:
        return paintAppIcon(painter, AppIcon::Receipt, bounds, color);
    case AcIcon::search:
        return paintLineDrawing(painter, kSearchDrawing, bounds, color);
    case AcIcon::shieldCheck:
        return paintLineDrawing(painter, kShieldCheckDrawing, bounds, color);
    case AcIcon::chart:
        return paintLineDrawing(painter, kChartDrawing, bounds, color);
    case AcIcon::chevronsLeft:
        return paintLineDrawing(painter, kChevronsLeftDrawing, bounds, color);
    case AcIcon::chevronsRight:
        return paintLineDrawing(painter, kChevronsRightDrawing, bounds, color);
    case AcIcon::cloudUpload:
        return paintLineDrawing(painter, kCloudUploadDrawing, bounds, color);
    case AcIcon::document:
        return paintLineDrawing(painter, kDocumentDrawing, bounds, color);
    case AcIcon::expand:
        return paintLineDrawing(painter, kExpandDrawing, bounds, color);
    case AcIcon::grid:
        return paintLineDrawing(painter, kGridDrawing, bounds, color);
    case AcIcon::home:
        return paintLineDrawing(painter, kHomeDrawing, bounds, color);
    case AcIcon::layers:
        return paintLineDrawing(painter, kLayersDrawing, bounds, color);
    case AcIcon::package:
        return paintLineDrawing(painter, kPackageDrawing, bounds, color);
    case AcIcon::sliders:
        return paintLineDrawing(painter, kSlidersDrawing, bounds, color);
    case AcIcon::storefront:
        return paintLineDrawing(painter, kStorefrontDrawing, bounds, color);
    case AcIcon::unfold:
        return paintLineDrawing(painter, kUnfoldDrawing, bounds, color);
    case AcIcon::tag:
        return paintLineDrawing(painter, kTagDrawing, bounds, color);
    case AcIcon::personSearch:
        return paintLineDrawing(painter, kPersonSearchDrawing, bounds, color);
    case AcIcon::priceChange:
        return paintLineDrawing(painter, kPriceChangeDrawing, bounds, color);
    case AcIcon::users:
        return paintLineDrawing(painter, kUsersDrawing, bounds, color);
    case AcIcon::wallet:
        return paintLineDrawing(painter, kWalletDrawing, bounds, color);
    case AcIcon::copy:
        return paintLineDrawing(painter, kCopyDrawing, bounds, color);
    case AcIcon::edit:
        return paintAppIcon(painter, AppIcon::Edit, bounds, color);
    case AcIcon::sparkle:
        return paintLineDrawing(painter, kSparkleDrawing, bounds, color);
    case AcIcon::trash:
        return paintAppIcon(painter, AppIcon::Delete, bounds, color);
    case AcIcon::undo:
        return paintLineDrawing(painter, kUndoDrawing, bounds, color);
    case AcIcon::accountTree:
        return paintLineDrawing(painter, kAccountTreeDrawing, bounds, color);
    case AcIcon::banknote:
        return paintLineDrawing(painter, kBanknoteDrawing, bounds, color);
    case AcIcon::book:
        return paintLineDrawing(painter, kBookDrawing, bounds, color);
    case AcIcon::clipboard:
        return paintLineDrawing(painter, kClipboardDrawing, bounds, color);
    case AcIcon::documentScanner:
        return paintLineDrawing(painter, kDocumentScannerDrawing, bounds, color);
    case AcIcon::incoming:
        return paintLineDrawing(painter, kIncomingDrawing, bounds, color);
    case AcIcon::personAdd:
        return paintLineDrawing(painter, kPersonAddDrawing, bounds, color);
    case AcIcon::quoteRequest:
        return paintLineDrawing(painter, kQuoteRequestDrawing, bounds, color);
    case AcIcon::returnKey:
        return paintLineDrawing(painter, kReturnKeyDrawing, bounds, color);
    case AcIcon::truck:
        return paintLineDrawing(painter, kTruckDrawing, bounds, color);
    case AcIcon::warning:
        return paintToastIcon(painter, ToastIcon::warningTriangle, bounds, color);
    }
}

KitIcon acKitIcon(AcIcon icon)
{
    // The pair holds no drawing, just the number and the function, so the icon is drawn afresh
    // with the bounds and colour given at each paint.
    return ModuleIcon{int(icon), &paintAcIconNumbered};
}

std::optional<KitIcon> acKitIcon(std::optional<AcIcon> icon)
{
    // The dereferenced value picks the plain AcIcon overload, so this does not call itself. The
    // explicit optional gives both branches one type, which a bare KitIcon and nullopt would lack.
    return icon ? std::optional<KitIcon>(acKitIcon(*icon)) : std::nullopt;
}

} // namespace oz::accounting
