#pragma once
// What painted cells drew of their texts, for the one who asks: a delegate that paints a text
// itself (and may cut it to its room) reports the whole text, what it showed and the room it had,
// so that a check of the layout sees into cells no widget stands for. Nobody listens in the
// program; a report then costs one test of an empty function.
//
//   const QString shown = metrics.elidedText(label, Qt::ElideRight, room);
//   tk::PaintedTextProbe::report(painter, box, label, shown, tk::PaintedTextProbe::Cut::notAsked);
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace tk {

class PaintedTextProbe final
{
public:
    // Whether the cell's design lets its text end in an ellipsis when the room runs out.
    enum class Cut { asked, notAsked };

    struct Drawn {
        // The widget painted on (a view's viewport), or null when the painter was on an image.
        const QWidget *surface = nullptr;
        // The room the text had, in the surface's coordinates.
        QRectF room;
        QString whole;
        QString shown;
        Cut cut = Cut::notAsked;
        // The painter's font, which measures the whole text against the room.
        QFont font;
        // The pen's colour the text was drawn in.
        QColor ink;
    };
    using Listener = std::function<void(const Drawn &)>;

    PaintedTextProbe() = delete;

    // Replaces the listener; an empty one stops the reports.
    static void listen(Listener listener);
    static void report(const QPainter &painter, const QRectF &room, const QString &whole, const QString &shown, Cut cut);
};

} // namespace tk
