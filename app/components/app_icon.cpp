/*
 * Draws line icons from short SVG fragments. An icon value is first turned into its fragment by
 * drawing(); from there the enum-based functions and those that take a fragment directly share one
 * path. That path wraps the fragment in a complete SVG document with the colour filled in, parses
 * it once, keeps the renderer in a static cache, and renders it into a centred square. Icons for
 * buttons are made by running the same painting onto transparent pixmaps at two pixel densities.
 */
#include "components/app_icon.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace oz {

namespace {

// Stroke drawings on a 24 × 24 grid; "C" stands for the colour.
const char *drawing(AppIcon icon)
{
    // Each case returns a string literal, so the pointer stays valid for the whole run. There is
    // no default case, which lets a compiler warn when a new enumerator has no drawing.
    switch (icon) {
    case AppIcon::Person:
        // The head spans y 4 to 12; the shoulders rise from (4,21) to (12,14) and fall to (20,21),
        // leaving a gap of 2 below the head.
        return R"(<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7"/>)";
    case AppIcon::Envelope:
        return R"(<rect x="3" y="5" width="18" height="14" rx="2.5"/><path d="M3.5 7.5l8.5 6 8.5-6"/>)";
    case AppIcon::Lock:
        // The shackle is a half circle of radius 4 from (8,7.5) to (16,7.5), and both its legs end
        // at y 10.5, the top edge of the body. Moving the body means moving the legs too.
        return R"(<rect x="4.5" y="10.5" width="15" height="10.5" rx="2.5"/><path d="M8 10.5V7.5a4 4 0 0 1 8 0v3"/>)"
               R"(<path d="M12 14.5v2.5"/>)";
    case AppIcon::Eye:
        return R"(<path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/>)"
               R"(<circle cx="12" cy="12" r="3"/>)";
    case AppIcon::EyeOff:
        // Repeats the Eye drawing and adds a slash from (4,4) to (20,20). A change to Eye must be
        // made here as well, or the icon will jump when a field toggles between the two.
        return R"(<path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/>)"
               R"(<circle cx="12" cy="12" r="3"/><path d="M4 4l16 16"/>)";
    case AppIcon::Laptop:
        return R"(<rect x="4.5" y="5" width="15" height="10.5" rx="1.5"/><path d="M2.5 19h19"/>)";
    case AppIcon::Phone:
        return R"(<rect x="7" y="2.5" width="10" height="19" rx="2.5"/><path d="M11 18h2"/>)";
    case AppIcon::Check:
        return R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";
    case AppIcon::Cross:
        return R"(<path d="M6.5 6.5l11 11M17.5 6.5l-11 11"/>)";
    case AppIcon::Printer:
        return R"(<path d="M7 9V3.5h10V9"/><rect x="3" y="9" width="18" height="8" rx="2"/>)"
               R"(<rect x="7" y="14" width="10" height="6.5" rx="1"/>)";
    case AppIcon::Inventory:
        return R"(<path d="M3.5 7.5L12 3.5l8.5 4v9L12 20.5l-8.5-4z"/><path d="M3.5 7.5l8.5 4 8.5-4M12 11.5v9"/>)";
    case AppIcon::Receipt:
        // The lower edge is a zigzag: from (18,21.5) it goes through (15,19.5), (12,21.5) and
        // (9,19.5) to (6,21.5), and z closes the left side.
        return R"(<path d="M6 2.5h12v19l-3-2-3 2-3-2-3 2z"/><path d="M9 7.5h6M9 11.5h6M9 15.5h3.5"/>)";
    case AppIcon::Kanban:
        // The columns start at x 3.5, 9.75 and 16 and are 4.5 wide, which gives equal gaps of 1.75
        // and a margin of 3.5 on both sides.
        return R"(<rect x="3.5" y="4" width="4.5" height="13" rx="1"/><rect x="9.75" y="4" width="4.5" height="8.5" rx="1"/>)"
               R"(<rect x="16" y="4" width="4.5" height="16" rx="1"/>)";
    case AppIcon::AddCircle:
        return R"(<circle cx="12" cy="12" r="9"/><path d="M12 8v8M8 12h8"/>)";
    case AppIcon::Compass:
        // The needle's corners lie in opposite pairs around (12,12), such as (15.5,8.5) and
        // (8.5,15.5), so it stays centred in the ring.
        return R"(<circle cx="12" cy="12" r="9"/><path d="M15.5 8.5l-2 5-5 2 2-5z"/>)";
    case AppIcon::Building:
        return R"(<path d="M4 21V5.5A1.5 1.5 0 0 1 5.5 4h7A1.5 1.5 0 0 1 14 5.5V21"/><path d="M14 10h4.5A1.5 1.5 0 0 1 20 11.5V21"/>)"
               R"(<path d="M2.5 21h19M7.5 8h3M7.5 12h3M7.5 16h3M16.5 14h1M16.5 17.5h1"/>)";
    case AppIcon::Description:
        return R"(<path d="M6 2.5h8l4.5 4.5v13a1.5 1.5 0 0 1-1.5 1.5H6A1.5 1.5 0 0 1 4.5 20V4A1.5 1.5 0 0 1 6 2.5z"/>)"
               R"(<path d="M13.5 2.5V7.5h5M8 12.5h8M8 16.5h8"/>)";
    case AppIcon::MailRead:
        return R"(<path d="M3 10l9-6.5 9 6.5v9.5a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 19.5z"/>)"
               R"(<path d="M3.5 10.5l8.5 6 8.5-6"/>)";
    case AppIcon::Refresh:
        // The arc runs clockwise from (19.5,12) the long way round to (17.3,6.7), about 315
        // degrees; the arrow head sits at the gap, with its corner at (19.5,8).
        return R"(<path d="M19.5 12a7.5 7.5 0 1 1-2.2-5.3"/><path d="M19.5 4v4h-4"/>)";
    case AppIcon::ArrowBack:
        return R"(<path d="M19.5 12h-15M10.5 6l-6 6 6 6"/>)";
    case AppIcon::ArrowForward:
        return R"(<path d="M4.5 12h15M13.5 6l6 6-6 6"/>)";
    case AppIcon::BarChart:
        return R"(<path d="M4 20h16"/><path d="M7 16.5v-5M12 16.5V6.5M17 16.5v-8"/>)";
    case AppIcon::FolderOpen:
        return R"(<path d="M3.5 18.5V6a1.5 1.5 0 0 1 1.5-1.5h4l2 2h7A1.5 1.5 0 0 1 19.5 8v1.5"/>)"
               R"(<path d="M3.5 18.5l2.6-7.2A1.5 1.5 0 0 1 7.5 10.3h13l-2.8 8.2z"/>)";
    case AppIcon::Assignment:
        return R"(<rect x="5" y="4" width="14" height="17" rx="2"/><path d="M9 4V3h6v1"/><path d="M8.5 10.5h7M8.5 14h7M8.5 17.5h4"/>)";
    case AppIcon::Bank:
        return R"(<path d="M3 9.5L12 4l9 5.5z"/><path d="M5.5 10v7M10 10v7M14 10v7M18.5 10v7"/><path d="M3.5 20h17"/>)";
    case AppIcon::Menu:
        return R"(<path d="M4 7h16M4 12h16M4 17h16"/>)";
    case AppIcon::MenuOpen:
        return R"(<path d="M4 7h11M4 12h8M4 17h11"/><path d="M20 8.5L16.5 12l3.5 3.5"/>)";
    case AppIcon::Pin:
        return R"(<path d="M9 3.5h6l-1 6 3 3v1.5H7V12.5l3-3z"/><path d="M12 15v5.5"/>)";
    case AppIcon::PinOff:
        // The Pin drawing again with a slash across it; keep the two outlines the same.
        return R"(<path d="M9 3.5h6l-1 6 3 3v1.5H7V12.5l3-3z"/><path d="M12 15v5.5"/><path d="M4 4l16 16"/>)";
    case AppIcon::Plus:
        return R"(<path d="M12 5v14M5 12h14"/>)";
    case AppIcon::Fullscreen:
        return R"(<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/>)";
    case AppIcon::AdminPanel:
        // The outline is the same path as in Shield, with a head and shoulders placed inside it.
        return R"(<path d="M12 3l7.5 3v5.5c0 4.6-3.2 8.2-7.5 9.5-4.3-1.3-7.5-4.9-7.5-9.5V6z"/><circle cx="12" cy="10.5" r="2.2"/>)"
               R"(<path d="M8.5 16c.8-1.6 2-2.4 3.5-2.4s2.7.8 3.5 2.4"/>)";
    case AppIcon::ChevronDown:
        return R"(<path d="M6.5 9.5l5.5 5.5 5.5-5.5"/>)";
    case AppIcon::People:
        return R"(<circle cx="9" cy="8.5" r="3.2"/><path d="M3 19.5c0-3.3 2.7-5.5 6-5.5s6 2.2 6 5.5"/>)"
               R"(<circle cx="16.5" cy="9" r="2.6"/><path d="M16.5 14c2.6 0 4.5 1.9 4.5 4.5"/>)";
    case AppIcon::Checklist:
        return R"(<path d="M4 6.5l1.5 1.5L8.5 5M4 12.5l1.5 1.5 3-3M4 18.5l1.5 1.5 3-3"/><path d="M11.5 7h8.5M11.5 13h8.5M11.5 19h8.5"/>)";
    case AppIcon::PeopleOutline:
        // Unlike in People, z closes the front figure along its base, and the second figure is
        // only hinted at by two open arcs.
        return R"(<circle cx="9" cy="8.5" r="3.2"/><path d="M3 19.5c0-3.3 2.7-5.5 6-5.5s6 2.2 6 5.5z"/>)"
               R"(<path d="M15.5 5.6a3 3 0 0 1 0 5.8M17.5 14.3c2 .6 3.5 2.5 3.5 5.2"/>)";
    case AppIcon::Supervisor:
        return R"(<circle cx="8.5" cy="9" r="3"/><circle cx="16.5" cy="8" r="2.5"/><path d="M2.5 19.5c0-3 2.7-5 6-5s6 2 6 5"/>)"
               R"(<path d="M14.5 13.7c.6-.2 1.3-.3 2-.3 2.8 0 5 1.7 5 4.6"/>)";
    case AppIcon::Settings:
        return R"(<circle cx="12" cy="12" r="3"/><path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1)"
               R"(M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"/>)";
    case AppIcon::Calendar:
        return R"(<rect x="4" y="5.5" width="16" height="15" rx="2"/><path d="M4 10h16M8.5 3.5v4M15.5 3.5v4"/>)";
    case AppIcon::Keyboard:
        return R"(<rect x="2.5" y="6" width="19" height="12" rx="2"/><path d="M6 10h1M9.5 10h1M13 10h1M16.5 10h1M7.5 14h9"/>)";
    case AppIcon::SignOut:
        return R"(<path d="M14 4.5H6.5a2 2 0 0 0-2 2v11a2 2 0 0 0 2 2H14"/><path d="M10.5 12h10M17 8.5l3.5 3.5-3.5 3.5"/>)";
    case AppIcon::Stop:
        return R"(<circle cx="12" cy="12" r="8.5"/><rect x="9" y="9" width="6" height="6" rx="1"/>)";
    case AppIcon::Wrench:
        return R"(<circle cx="12" cy="12" r="9"/><path d="M14.2 7.2a3.2 3.2 0 0 0-3.6 4.3l-3.3 3.3a1.1 1.1 0 0 0 1.6 1.6l3.3-3.3a3.2 3.2 0 0 0 4.3-3.6l-1.8 1.8-1.8-.5-.5-1.8z"/>)";
    case AppIcon::Block:
        return R"(<circle cx="12" cy="12" r="8.5"/><path d="M6 6l12 12"/>)";
    case AppIcon::Edit:
        return R"(<path d="M4 20h4L19 9l-4-4L4 16z"/><path d="M13.5 6.5l4 4"/>)";
    case AppIcon::RemoveCircle:
        return R"(<circle cx="12" cy="12" r="9"/><path d="M8 12h8"/>)";
    case AppIcon::Delete:
        // The bin has no top line of its own: its sides start at y 7, on the line of the lid.
        return R"(<path d="M4 7h16"/><path d="M9 7V4h6v3"/><path d="M6 7l1 13h10l1-13"/><path d="M10 11v5M14 11v5"/>)";
    case AppIcon::Play:
        return R"(<path d="M8 5.5v13l10.5-6.5z"/>)";
    case AppIcon::Swap:
        return R"(<path d="M4 8.5h14.5M15 5l3.5 3.5L15 12M20 15.5H5.5M9 12l-3.5 3.5L9 19"/>)";
    case AppIcon::Shield:
        return R"(<path d="M12 3l7.5 3v5.5c0 4.6-3.2 8.2-7.5 9.5-4.3-1.3-7.5-4.9-7.5-9.5V6z"/>)";
    case AppIcon::Palette:
        return R"(<path d="M12 3a9 9 0 0 0 0 18c1.2 0 1.8-.8 1.8-1.7 0-1.2-1-1.6-1-2.6 0-.9.7-1.5 1.7-1.5H17a4 4 0 0 0 4-4c0-4.5-4-8.2-9-8.2z"/>)"
               R"(<circle cx="7.5" cy="11.5" r="1"/><circle cx="10" cy="7.5" r="1"/><circle cx="14.5" cy="7.5" r="1"/><circle cx="17" cy="11" r="1"/>)";
    case AppIcon::AccountTree:
        return R"(<rect x="3" y="4" width="6" height="5"/><rect x="15" y="4" width="6" height="5"/><rect x="15" y="15" width="6" height="5"/>)"
               R"(<path d="M9 6.5h6M12 6.5v11h3"/>)";
    case AppIcon::Truck:
        return R"(<path d="M2.5 6.5h11v10h-11z"/><path d="M13.5 9.5h4l3 3.5v3.5h-7"/><circle cx="6.5" cy="17.5" r="1.8"/><circle cx="17" cy="17.5" r="1.8"/>)";
    case AppIcon::Badge:
        return R"(<rect x="3" y="7" width="18" height="13" rx="2"/><path d="M9.5 7V4h5v3"/><circle cx="9" cy="13" r="2"/>)"
               R"(<path d="M6 17.5c.6-1.3 1.7-2 3-2s2.4.7 3 2M14.5 12h3.5M14.5 15h3.5"/>)";
    case AppIcon::ManageAccounts:
        return R"(<circle cx="9.5" cy="8" r="3.8"/><path d="M2.5 20c0-3.6 3.1-6 7-6 1 0 1.9.1 2.7.4"/>)"
               R"(<circle cx="17.5" cy="17" r="2.2"/><path d="M17.5 13.3v1.5M17.5 19.2v1.5M13.8 17h1.5M19.7 17h1.5"/>)";
    case AppIcon::Upload:
        return R"(<path d="M12 15.5V4.5M7.5 9L12 4.5 16.5 9"/><path d="M4.5 15v3.5a1.5 1.5 0 0 0 1.5 1.5h12a1.5 1.5 0 0 0 1.5-1.5V15"/>)";
    // The dots are rings small enough for the stroke to fill them.
    case AppIcon::EllipsisCircle:
        // Half the stroke of 1.8 is 0.9, more than the radius of 0.6, so no hole remains and each
        // dot reaches a radius of 1.5.
        return R"(<circle cx="12" cy="12" r="9"/><circle cx="8" cy="12" r="0.6"/><circle cx="12" cy="12" r="0.6"/>)"
               R"(<circle cx="16" cy="12" r="0.6"/>)";
    case AppIcon::MoreDots:
        // With a radius of 1 these dots reach 1.9 with the stroke, larger than those of
        // EllipsisCircle.
        return R"(<circle cx="5.5" cy="12" r="1"/><circle cx="12" cy="12" r="1"/><circle cx="18.5" cy="12" r="1"/>)";
    }
    // Only a value outside the enumerators gets here, since each of them returns from its own
    // case.
    return "";
}

// Gives the parsed renderer for a drawing in a colour, creating it on first use. The reference
// stays valid when the hash grows, because the hash moves shared pointers and not the renderers.
// Entries are not removed, so the cache grows by one for each new pair of drawing and colour. It
// has no lock, so callers must stay on one thread.
QSvgRenderer &renderer(const char *lines, const QColor &colour)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    // The key holds the text of the drawing, not its address, so equal fragments from different
    // callers share a renderer. The colour includes alpha: opaque red adds "ffff0000".
    const QString key = QStringLiteral("%1:%2").arg(QString::fromLatin1(lines)).arg(colour.rgba(), 8, 16);
    auto found = cache.find(key);
    if (found == cache.end()) {
        // HexRgb leaves out the alpha, so it goes into stroke-opacity instead: red with alpha 128
        // becomes "#ff0000" at about 0.5. With fill set to none, closed shapes stay hollow.
        const QString svg = QStringLiteral(
                                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="24" height="24">)"
                                R"(<g fill="none" stroke="%1" stroke-opacity="%2" stroke-width="1.8" )"
                                R"(stroke-linecap="round" stroke-linejoin="round">%3</g></svg>)")
                                .arg(colour.name(QColor::HexRgb))
                                .arg(colour.alphaF())
                                .arg(QString::fromLatin1(lines));
        // The bytes matter: QSvgRenderer takes a QByteArray as SVG content but a QString as a file
        // name.
        found = cache.insert(key, std::make_shared<QSvgRenderer>(svg.toUtf8()));
    }
    return **found;
}

} // namespace

void paintAppIcon(QPainter &painter, AppIcon icon, const QRectF &bounds, const QColor &colour)
{
    paintLineDrawing(painter, drawing(icon), bounds, colour);
}

void paintLineDrawing(QPainter &painter, const char *lines, const QRectF &bounds, const QColor &colour)
{
    // The shorter side decides the size: bounds of 40 by 24 at the origin give a square of 24 with
    // its corner at (8,0).
    const qreal side = qMin(bounds.width(), bounds.height());
    const QRectF square(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    // Keeps the antialiasing hint from leaking into what the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke scales with the square: 1.8 wide at a side of 24, 3.6 at 48.
    renderer(lines, colour).render(&painter, square);
    painter.restore();
}

QIcon appIcon(AppIcon icon, const QColor &colour, int side)
{
    return lineDrawingIcon(drawing(icon), colour, side);
}

QIcon lineDrawingIcon(const char *lines, const QColor &colour, int side)
{
    QIcon result;
    // A side of 16 gives pixmaps of 16 and 32 pixels, so the icon stays sharp on a screen with a
    // ratio of 2.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * ratio);
        // Must be set before painting starts: the painter then works in logical pixels, and the
        // same rectangle of side by side fills both pixmaps. Without it the drawing would cover a
        // quarter of the larger one.
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap starts with undefined content, so it is cleared before the strokes go on.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintLineDrawing(painter, lines, QRectF(0, 0, side, side), colour);
        // Painting is finished before the icon takes its copy of the pixmap.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace oz
