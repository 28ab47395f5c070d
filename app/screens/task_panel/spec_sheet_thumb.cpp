#include "screens/task_panel/spec_sheet_thumb.h"

#include "components/progress_ring.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/spec_sheet_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr qreal kSheetThumbRadius = 8;
constexpr int kSheetDeleteSide = 18;
constexpr int kSheetRingSide = 18;
constexpr int kSheetNameStrip = 18;

// The small red close button at the thumb's lower right.
class SheetDeleteButton final : public QAbstractButton
{
public:
    SheetDeleteButton(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("specSheetDelete"));
        setAccessibleName(QStringLiteral("Delete spec sheet"));
        setFixedSize(kSheetDeleteSide, kSheetDeleteSide);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(colours::kDanger));
        painter.drawEllipse(QRectF(rect()));
        paintPanelIcon(painter, PanelIcon::Close, QRectF(rect()).adjusted(4, 4, -4, -4), Qt::white);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

SpecSheetThumb::SpecSheetThumb(TaskAttachment sheet, int position, Actions actions, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_sheet(std::move(sheet))
    , m_position(position)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_delete(new SheetDeleteButton(m_theme, this))
{
    setObjectName(QStringLiteral("specSheetThumb"));
    setAccessibleName(m_sheet.fileName);
    setToolTip(m_sheet.fileName);
    setFixedSize(kSize);
    setCursor(isUploading() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_delete->hide();
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_actions.remove)
            m_actions.remove();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!isUploading() && !m_sheet.url.isEmpty() && m_actions.open)
            m_actions.open();
    });
    if (isUploading()) {
        m_ring = new ProgressRing(QRgb(0xFFFFFFFF), 2, kSheetRingSide, m_theme, this);
        m_ring->setObjectName(QStringLiteral("specSheetUploadRing"));
        m_ring->setFixedSize(kSheetRingSide, kSheetRingSide);
    }
    if (!m_sheet.url.isEmpty() && m_actions.loadImage)
        tk::launch(this, loadPicture(m_sheet.url));
}

QString SpecSheetThumb::badgeText() const
{
    return specSheetBadge(m_position);
}

QColor SpecSheetThumb::colour() const
{
    return QColor::fromRgba(specSheetColour(m_position));
}

bool SpecSheetThumb::isUploading() const
{
    return isUploadingSheet(m_sheet);
}

QCoro::Task<> SpecSheetThumb::loadPicture(QString url)
{
    auto loading = tk::guarded(this, m_actions.loadImage(std::move(url)));
    const QByteArray bytes = co_await loading;
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        co_return;
    m_picture = std::move(picture);
    update();
}

void SpecSheetThumb::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_delete->setVisible(!isUploading());
}

void SpecSheetThumb::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_delete->hide();
}

void SpecSheetThumb::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_delete->move(width() - kSheetDeleteSide - space::k4, height() - kSheetDeleteSide - space::k4);
    if (m_ring)
        m_ring->move((width() - kSheetRingSide) / 2, height() / 2 - kSheetRingSide);
}

void SpecSheetThumb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool hovered = m_hover.isOn() && !isUploading();
    const QRectF thumb = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (hovered)
        paintSoftShadow(painter, thumb, kSheetThumbRadius,
                        {.colour = m_theme.pick(colours::elevation::kShadowResting), .offset = {0, 1.5}, .blur = 6});
    QPainterPath outline;
    outline.addRoundedRect(thumb, kSheetThumbRadius, kSheetThumbRadius);
    painter.save();
    painter.setClipPath(outline);
    if (m_picture) {
        const QSizeF covering = QSizeF(m_picture->size()).scaled(thumb.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(thumb.center() - QPointF(covering.width() / 2, covering.height() / 2), covering), *m_picture);
    } else {
        painter.fillPath(outline, m_theme(colours::kSurfaceMuted));
        if (!isUploading() && !m_sheet.failed) // the veil's own mark stands there
            paintFileIcon(painter, FileIcon::Picture, QRectF(thumb.center() - QPointF(12, 14), QSizeF(24, 24)), m_theme(colours::kInkFaint));
    }
    const QFont small = AppFonts::ui(10.5, 600);
    if (isUploading() || m_sheet.failed) {
        painter.fillRect(thumb, QColor(0, 0, 0, 115));
        painter.setPen(Qt::white);
        painter.setFont(small);
        if (m_sheet.failed)
            paintPanelIcon(painter, PanelIcon::Error, QRectF(thumb.center() - QPointF(9, 18), QSizeF(18, 18)), Qt::white);
        painter.drawText(QRectF(thumb.left(), thumb.center().y() + 4, thumb.width(), 16), Qt::AlignCenter,
                         m_sheet.failed ? QStringLiteral("Upload failed") : QStringLiteral("Uploading\u2026"));
    }
    if (!isUploading()) {
        const QRectF strip(thumb.left(), thumb.bottom() - kSheetNameStrip, thumb.width(), kSheetNameStrip);
        painter.fillRect(strip, QColor(0, 0, 0, 140));
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::ui(10, 500));
        const int room = int(strip.width()) - 8 - (hovered ? kSheetDeleteSide + 4 : 0);
        painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(m_sheet.fileName, Qt::ElideRight, room));
    }
    painter.restore();

    // The badge at the top left and, with sizes on the server, their count at the top right.
    const QColor ink = colour();
    const QRectF badge(thumb.left() + 5, thumb.top() + 5, 22, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(badge);
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::ui(9.5, 700));
    painter.drawText(badge, Qt::AlignCenter, badgeText());
    if (m_sheet.printSpecs > 0) {
        const QString sizes = specSheetSizesText(m_sheet.printSpecs);
        painter.setFont(AppFonts::ui(9.5, 600));
        const qreal wide = QFontMetrics(painter.font()).horizontalAdvance(sizes) + 10;
        const QRectF pill(thumb.right() - 5 - wide, thumb.top() + 7, wide, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawRoundedRect(pill, 9, 9);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, sizes);
    }

    QColor border = ink;
    border.setAlphaF(hovered ? 0.6 : 0.35);
    if (m_sheet.failed)
        border = QColor::fromRgba(0x80EF4444);
    painter.setPen(QPen(border, m_sheet.failed ? 1.5 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), kSheetThumbRadius, kSheetThumbRadius);
}

} // namespace oz
