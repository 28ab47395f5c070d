#include "toolkit/layout/painted_text_probe.h"

#include <QPainter>
#include <QWidget>

namespace tk {
namespace {

PaintedTextProbe::Listener &listener()
{
    static PaintedTextProbe::Listener current;
    return current;
}

} // namespace

void PaintedTextProbe::listen(Listener next)
{
    listener() = std::move(next);
}

void PaintedTextProbe::report(const QPainter &painter, const QRectF &room, const QString &whole, const QString &shown,
                              Cut cut)
{
    if (!listener())
        return;
    QPaintDevice *device = painter.device();
    const auto *surface = device && device->devType() == QInternal::Widget ? static_cast<QWidget *>(device) : nullptr;
    // The room as the painter maps it, so that a cell painted in a translated frame still names
    // where it lies on its widget.
    listener()({.surface = surface, .room = painter.transform().mapRect(room), .whole = whole, .shown = shown, .cut = cut, .font = painter.font(), .ink = painter.pen().color()});
}

} // namespace tk
