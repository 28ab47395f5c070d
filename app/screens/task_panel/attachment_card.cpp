#include "screens/task_panel/attachment_card.h"

#include "components/progress_ring.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/panel_icons.h"
#include "utils/format_file_size.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr int kAttachmentCardInset = 3; // room for the lifted card's shadow
constexpr int kAttachmentCardRadius = radius::k10;
constexpr int kPreviewStripHeight = 66;
constexpr int kKindIconSide = 26;
constexpr int kCardDeleteSide = 20;
constexpr int kUploadRingSide = 22;

// The small round button with the red cross at the card's corner.
class CardDeleteButton final : public QAbstractButton
{
public:
    explicit CardDeleteButton(ScreenTheme theme, QWidget *parent) : QAbstractButton(parent), m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("attachmentDelete"));
        setAccessibleName(QStringLiteral("Delete file"));
        setToolTip(QStringLiteral("Delete"));
        setFixedSize(kCardDeleteSide, kCardDeleteSide);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(m_hover.isOn() ? colours::kDanger : colours::kBorder), 1));
        painter.setBrush(m_theme(m_hover.isOn() ? colours::kDangerTint : colours::kSurface));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        paintPanelIcon(painter, PanelIcon::Close, QRectF(rect()).adjusted(4, 4, -4, -4), m_theme(colours::kDanger));
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace

AttachmentCard::AttachmentCard(TaskAttachment attachment, Actions actions, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_attachment(std::move(attachment))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_delete(new CardDeleteButton(m_theme, this))
{
    setObjectName(QStringLiteral("attachmentCard"));
    setAccessibleName(m_attachment.fileName);
    setToolTip(m_attachment.fileName);
    setFixedSize(kSize);
    setCursor(isUploading() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_delete->hide();
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_actions.remove)
            m_actions.remove();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!isUploading() && m_actions.open)
            m_actions.open();
    });
    if (isUploading()) {
        m_ring = new ProgressRing(colours::kPrimary, 2.5, kUploadRingSide, m_theme, this);
        m_ring->setObjectName(QStringLiteral("attachmentUploadRing"));
        m_ring->setFixedSize(kUploadRingSide, kUploadRingSide);
    }
    if (m_attachment.kind() == AttachmentKind::image && !m_attachment.url.isEmpty() && m_actions.loadImage)
        tk::launch(this, loadPicture(m_attachment.url));
}

QCoro::Task<> AttachmentCard::loadPicture(QString url)
{
    auto loading = tk::guarded(this, m_actions.loadImage(std::move(url)));
    const QByteArray bytes = co_await loading;
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        co_return;
    m_picture = std::move(picture);
    update();
}

void AttachmentCard::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    showDeleteButton(true);
}

void AttachmentCard::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    showDeleteButton(false);
}

void AttachmentCard::showDeleteButton(bool hovered)
{
    m_delete->setVisible(hovered && !isUploading());
}

void AttachmentCard::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_delete->move(width() - kAttachmentCardInset - kCardDeleteSide - space::k4, kAttachmentCardInset + space::k4);
    if (m_ring)
        m_ring->move((width() - kUploadRingSide) / 2, kAttachmentCardInset + (kPreviewStripHeight - kUploadRingSide) / 2 + space::k10);
}

void AttachmentCard::paintPreview(QPainter &painter, const QRectF &strip) const
{
    if (m_picture) {
        // Cropped to fill: scaled until it covers the strip, centred.
        const QSizeF covering = QSizeF(m_picture->size()).scaled(strip.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(strip.center() - QPointF(covering.width() / 2, covering.height() / 2), covering);
        painter.drawImage(target, *m_picture);
        return;
    }
    const KindTileStyle style = kindTileStyle(m_attachment.kind());
    painter.fillRect(strip, m_theme(style.ground));
    const QRectF icon(strip.center() - QPointF(kKindIconSide / 2.0, kKindIconSide / 2.0), QSizeF(kKindIconSide, kKindIconSide));
    paintFileIcon(painter, style.icon, icon, m_theme(style.colour));
}

void AttachmentCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = QRectF(rect()).adjusted(kAttachmentCardInset, kAttachmentCardInset, -kAttachmentCardInset, -kAttachmentCardInset);
    const bool hovered = m_hover.isOn();
    if (hovered)
        paintSoftShadow(painter, card, kAttachmentCardRadius,
                        {.colour = m_theme.pick(colours::elevation::kShadowResting), .offset = {0, 1.5}, .blur = 6});

    QPainterPath outline;
    outline.addRoundedRect(card, kAttachmentCardRadius, kAttachmentCardRadius);
    painter.fillPath(outline, m_theme(colours::kSurface));
    painter.save();
    painter.setClipPath(outline);
    paintPreview(painter, QRectF(card.left(), card.top(), card.width(), kPreviewStripHeight));

    const QRectF text = card.adjusted(space::k8, kPreviewStripHeight + space::k6, -space::k8, -space::k6);
    const QFont nameFont = AppFonts::ui(12, 600);
    painter.setFont(nameFont);
    painter.setPen(m_theme(colours::kInk));
    const QString name = QFontMetrics(nameFont).elidedText(m_attachment.fileName, Qt::ElideRight, int(text.width()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom, formatFileSize(m_attachment.sizeBytes));

    if (m_attachment.failed) {
        QColor veil = m_theme(colours::kDangerTint);
        veil.setAlphaF(0.85);
        painter.fillRect(card, veil);
        const QRectF mark(card.center() - QPointF(12, 12), QSizeF(24, 24));
        paintPanelIcon(painter, PanelIcon::Error, mark, m_theme(colours::kDanger));
    } else if (isUploading()) {
        QColor veil = m_theme(colours::kSurface);
        veil.setAlphaF(0.75);
        painter.fillRect(card, veil);
    }
    painter.restore();

    painter.setPen(QPen(m_theme(hovered ? colours::kBorderStrong : colours::kBorder), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kAttachmentCardRadius, kAttachmentCardRadius);
}

} // namespace oz
