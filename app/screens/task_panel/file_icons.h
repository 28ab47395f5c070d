#pragma once
// The icons of the Files tab and the file preview, on the kit's 24-point grid, and the tile each
// kind of attachment shows: its icon in its colour on its ground (light values, toned when
// painted).
#include "components/form_kit/form_icon.h"
#include "core/models/attachment_kind.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace oz {

enum class FileIcon { Picture, PdfDocument, TextPage, Grid, ZippedFolder, BlankFile, Upload, Hourglass, Plus, Download };

struct KindTileStyle {
    FileIcon icon;
    QRgb colour;
    QRgb ground;
};

[[nodiscard]] KindTileStyle kindTileStyle(AttachmentKind kind);
void paintFileIcon(QPainter &painter, FileIcon icon, const QRectF &bounds, const QColor &colour);
// The icon for a kit control.
[[nodiscard]] LineDrawing fileKitIcon(FileIcon icon);

} // namespace oz
