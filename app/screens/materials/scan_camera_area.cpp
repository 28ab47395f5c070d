/*
 * Paints a dark camera-like area with a viewfinder and takes a barcode picture by button or by
 * drag and drop. It decodes nothing: a file path, an image or the request to choose goes out
 * through the callbacks, each of which may be empty. The stopped flag governs all of it, switching
 * the hint, disabling the button, refusing drops and dimming the frame. The drag flag affects only
 * the frame's colour.
 */
#include "screens/materials/scan_camera_area.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

namespace {

// A camera view is dark in either look: the frame's colours are fixed.
constexpr QRgb kCameraDark = 0xFF0B1220;
constexpr QRgb kViewfinderLine = 0xFFFFFFFF;
constexpr QRgb kViewfinderActive = 0xFF60A5FA;
constexpr QRgb kCameraHint = 0xFFE2E8F0;

// Returns the first local file among the dragged URLs and passes over the others, so a web link
// followed by a file gives the file. The result is empty when there is none; the file's type is
// not examined here.
QString droppedImageFile(const QMimeData &data)
{
    for (const QUrl &url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

ScanCameraArea::ScanCameraArea(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_hint(plainLabel(QStringLiteral("scanHint"), QString(), type::bodySmall(), ScreenTheme{}, kCameraHint))
    , m_choose(new RoleButton(QStringLiteral("chooseImageButton"), QStringLiteral("Choose Image"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("scanCameraArea"));
    setAcceptDrops(true);
    setMinimumHeight(320);
    m_hint->setWordWrap(true);
    connect(m_choose, &QAbstractButton::clicked, this, [this] {
        if (!m_stopped && m_actions.onChoose)
            m_actions.onChoose();
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k32);
    column->setSpacing(space::k12);
    // Pushes the hint and the button to the bottom, leaving the upper part to the viewfinder,
    // which is painted and takes no part in the layout.
    column->addStretch(1);
    column->addWidget(m_hint);
    column->addWidget(m_choose, 0, Qt::AlignHCenter);
    // Sets the first hint text, which the label was created without.
    setStopped(false);
}

void ScanCameraArea::setStopped(bool stopped)
{
    m_stopped = stopped;
    m_hint->setText(stopped ? QStringLiteral("Scanning has stopped. Go back and open the scanner again to scan another code.")
                            : QStringLiteral("Drop a picture of the barcode here, or choose one."));
    m_choose->setEnabled(!stopped);
    setAcceptDrops(!stopped);
    update();
}

QRectF ScanCameraArea::viewfinder() const
{
    // The frame is at most 300 wide and 0.6 times as high. In an area 600 by 500 it measures 300
    // by 180, with its left edge at 150 and its top at (500 - 180) / 2 - 48 = 112, above the
    // middle to leave room for the hint. In a low area the top margin takes over as the minimum.
    const qreal side = std::min(width() - 2.0 * space::k32, 300.0);
    const qreal high = side * 0.6;
    const qreal top = std::max<qreal>(space::k24, (height() - high) / 2 - 48);
    return {(width() - side) / 2, top, side, high};
}

void ScanCameraArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor::fromRgba(kCameraDark));
    const QRectF frame = viewfinder();
    // A fifth of the shorter side: 36 for a frame of 300 by 180.
    const qreal arm = std::min(frame.width(), frame.height()) / 5;
    QPainterPath corners;
    // Each moveTo starts a new piece of the path, so the four corners are drawn as separate angles
    // with no line between them.
    corners.moveTo(frame.left(), frame.top() + arm);
    corners.lineTo(frame.topLeft());
    corners.lineTo(frame.left() + arm, frame.top());
    corners.moveTo(frame.right() - arm, frame.top());
    corners.lineTo(frame.topRight());
    corners.lineTo(frame.right(), frame.top() + arm);
    corners.moveTo(frame.right(), frame.bottom() - arm);
    corners.lineTo(frame.bottomRight());
    corners.lineTo(frame.right() - arm, frame.bottom());
    corners.moveTo(frame.left() + arm, frame.bottom());
    corners.lineTo(frame.bottomLeft());
    corners.lineTo(frame.left(), frame.bottom() - arm);
    QColor line = QColor::fromRgba(m_dragOver ? kViewfinderActive : kViewfinderLine);
    if (m_stopped)
        line.setAlphaF(0.35);
    painter.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(corners);
    if (!m_stopped) {
        QColor scanLine = QColor::fromRgba(kViewfinderActive);
        scanLine.setAlphaF(0.8);
        painter.setPen(QPen(scanLine, 2));
        painter.drawLine(QPointF(frame.left() + space::k12, frame.center().y()), QPointF(frame.right() - space::k12, frame.center().y()));
    }
}

void ScanCameraArea::dragEnterEvent(QDragEnterEvent *event)
{
    // Refusing the drag on entry also keeps its drop from being delivered here, and the frame is
    // not highlighted for something that cannot be used.
    if (m_stopped || !(event->mimeData()->hasImage() || !droppedImageFile(*event->mimeData()).isEmpty()))
        return event->ignore();
    m_dragOver = true;
    update();
    event->acceptProposedAction();
}

void ScanCameraArea::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dragOver = false;
    update();
}

void ScanCameraArea::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a leave event, so the highlight has to be cleared here, ahead of
    // every return.
    m_dragOver = false;
    update();
    if (m_stopped)
        return event->ignore();
    const QMimeData &data = *event->mimeData();
    // A local file takes precedence when the drag carries image data as well, so exactly one of
    // the two callbacks is considered.
    if (const QString path = droppedImageFile(data); !path.isEmpty()) {
        if (m_actions.onFileDropped)
            m_actions.onFileDropped(path);
    } else if (data.hasImage()) {
        if (m_actions.onImageDropped)
            m_actions.onImageDropped(qvariant_cast<QImage>(data.imageData()));
    } else {
        return event->ignore();
    }
    event->acceptProposedAction();
}

} // namespace oz
