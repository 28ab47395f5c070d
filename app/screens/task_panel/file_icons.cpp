/*
 * Keeps the line drawings of the file icons and picks the icon and colours for each kind of
 * attachment. fileDrawing() is the single source of the shapes: paintFileIcon() draws them
 * directly, while fileKitIcon() wraps them for kit controls, so both show the same icon.
 */
#include "screens/task_panel/file_icons.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

// Each drawing is a run of SVG elements without a root element or a colour; the colour comes from
// whoever paints it. The strings are literals, so the returned pointer stays valid for the whole
// run. The switch has no default, which lets a compiler warn when a new icon has no case.
const char *fileDrawing(FileIcon icon)
{
    switch (icon) {
    case FileIcon::Picture:
        return R"(<rect x="3.5" y="4.5" width="17" height="15" rx="2"/><circle cx="9" cy="9.5" r="1.6"/>)"
               R"(<path d="M4 17l4.5-4.5 3.5 3.5 2.5-2.5 5.5 5"/>)";
    case FileIcon::PdfDocument:
        return R"(<path d="M6 3.5h8.5L19 8v12.5H6z"/><path d="M14 3.5V8.5h5"/><path d="M8.5 16.5v-4h1.3a1.2 1.2 0 0 1 0 2.4H8.5"/>)"
               R"(<path d="M12.5 12.5v4h.8a2 2 0 0 0 0-4z"/><path d="M16.5 16.5v-4h1.5M16.5 14.5h1.2"/>)";
    case FileIcon::TextPage:
        return R"(<path d="M6 3.5h8.5L19 8v12.5H6z"/><path d="M14 3.5V8.5h5M9 12.5h7M9 15.5h7M9 18h4"/>)";
    case FileIcon::Grid:
        return R"(<rect x="3.5" y="4.5" width="17" height="15" rx="2"/><path d="M3.5 9.5h17M3.5 14.5h17M9.5 9.5v10M15 9.5v10"/>)";
    case FileIcon::ZippedFolder:
        return R"(<path d="M3.5 7a2 2 0 0 1 2-2H10l2 2.5h6.5a2 2 0 0 1 2 2V18a2 2 0 0 1-2 2h-13a2 2 0 0 1-2-2z"/>)"
               R"(<path d="M14 7.5v1.5M14 11v1.5M14 14.5v1.5"/>)";
    case FileIcon::BlankFile:
        return R"(<path d="M6 3.5h8.5L19 8v12.5H6z"/><path d="M14 3.5V8.5h5"/>)";
    case FileIcon::Upload:
        return R"(<path d="M12 15.5V4.5M7.5 9L12 4.5 16.5 9"/><path d="M4.5 15v3.5a2 2 0 0 0 2 2h11a2 2 0 0 0 2-2V15"/>)";
    case FileIcon::Hourglass:
        return R"(<path d="M7 3.5h10M7 20.5h10"/><path d="M8 3.5c0 4 4 5.5 4 8.5s-4 4.5-4 8.5M16 3.5c0 4-4 5.5-4 8.5s4 4.5 4 8.5"/>)";
    case FileIcon::Plus:
        return R"(<path d="M12 5v14M5 12h14"/>)";
    case FileIcon::Download:
        return R"(<path d="M12 4.5v11M7.5 11l4.5 4.5 4.5-4.5"/><path d="M4.5 15v3.5a2 2 0 0 0 2 2h11a2 2 0 0 0 2-2V15"/>)";
    }
    return "";
}

} // namespace

// A kind without a case of its own ends at the blank file in muted colours, as "other" does by
// breaking out of the switch. The colours are plain theme constants, not yet resolved against a
// ScreenTheme, so the caller has to do that when painting.
KindTileStyle kindTileStyle(AttachmentKind kind)
{
    switch (kind) {
    case AttachmentKind::image:
        return {FileIcon::Picture, colours::kViolet, colours::kVioletSoft};
    case AttachmentKind::pdf:
        return {FileIcon::PdfDocument, colours::kDanger, colours::kDangerTint};
    case AttachmentKind::document:
        return {FileIcon::TextPage, colours::kPrimary, colours::kPrimarySoft};
    case AttachmentKind::spreadsheet:
        return {FileIcon::Grid, colours::kSuccess, colours::kSuccessSoft};
    case AttachmentKind::archive:
        return {FileIcon::ZippedFolder, colours::kWarning, colours::kWarningSoft};
    case AttachmentKind::other:
        break;
    }
    return {FileIcon::BlankFile, colours::kInkMuted, colours::kSurfaceMuted};
}

void paintFileIcon(QPainter &painter, FileIcon icon, const QRectF &bounds, const QColor &colour)
{
    paintLineDrawing(painter, fileDrawing(icon), bounds, colour);
}

LineDrawing fileKitIcon(FileIcon icon)
{
    return LineDrawing{fileDrawing(icon)};
}

} // namespace oz
