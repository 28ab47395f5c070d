/*
 * Gives the shared AttachmentTile its card form: the constructor hands the base a size, a delete
 * button and the ring's measures, and the base's state is read back while painting. Painting goes
 * from the back forwards: shadow, ground, preview, text, veil, frame. The same inset and strip
 * height place both the painted parts and the child widgets, so a change to either constant moves
 * them together.
 */
#include "screens/task_panel/attachment_card.h"

#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/panel_icons.h"
#include "utils/format_file_size.h"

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

// The icon side is what remains of the 20 point button after a k4 margin on both sides.
ButtonMetrics cardDeleteMetrics(ButtonRole, ButtonSize)
{
    return {kCardDeleteSide, 0, 0, kCardDeleteSide - 2 * space::k4, 0, QFont()};
}

// The red cross in a framed circle, the frame red on a pale red ground under the pointer.
ButtonLook cardDeleteLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.theme(state.hovered ? colours::kDangerTint : colours::kSurface);
    look.frame = state.theme(state.hovered ? colours::kDanger : colours::kBorder);
    look.ink = state.theme(colours::kDanger);
    look.iconInk = look.ink;
    return look;
}

// The small round button with the red cross at the card's corner.
RoleButton *cardDeleteButton(ScreenTheme theme)
{
    // Shared by the delete buttons of all cards and passed by address, so it must outlive each of
    // them.
    static const ButtonStyle style = instantIconStyle(&cardDeleteMetrics, &cardDeleteLook);
    auto *button = new RoleButton(QStringLiteral("attachmentDelete"), QString(), ButtonRole::ghost, std::move(theme));
    button->setStyle(&style);
    button->setRound(true);
    button->setKitIcon(panelKitIcon(PanelIcon::Close));
    button->setAccessibleName(QStringLiteral("Delete file"));
    button->setToolTip(QStringLiteral("Delete"));
    button->setFixedSize(kCardDeleteSide, kCardDeleteSide);
    return button;
}

} // namespace

// The theme is copied, not moved, into the base: the same call also reads it to make the delete
// button, and the order in which arguments are evaluated is not fixed. The button is made without
// a parent and handed to the base with the other parts.
AttachmentCard::AttachmentCard(TaskAttachment attachment, Actions actions, ScreenTheme theme, QWidget *parent)
    : AttachmentTile(std::move(attachment), std::move(actions), theme,
                     {.size = kSize,
                      .deleteButton = cardDeleteButton(theme),
                      .ringColour = colours::kPrimary,
                      .ringWidth = 2.5,
                      .ringSide = kUploadRingSide,
                      .ringName = QStringLiteral("attachmentUploadRing")},
                     parent)
{
    setObjectName(QStringLiteral("attachmentCard"));
}

// The ring may be null, so it is moved only when there is one. On a card 128 wide its left edge is
// (128 - 22) / 2 = 53; its top is 3 + (66 - 22) / 2 = 25, lowered by k10 from the middle of the
// strip.
void AttachmentCard::placeParts(QAbstractButton &deleteButton, ProgressRing *ring)
{
    deleteButton.move(width() - kAttachmentCardInset - kCardDeleteSide - space::k4, kAttachmentCardInset + space::k4);
    if (ring)
        ring->move((width() - kUploadRingSide) / 2, kAttachmentCardInset + (kPreviewStripHeight - kUploadRingSide) / 2 + space::k10);
}

void AttachmentCard::paintPreview(QPainter &painter, const QRectF &strip) const
{
    if (showsPicture()) {
        paintPictureCovering(painter, strip);
        return;
    }
    const KindTileStyle style = kindTileStyle(attachment().kind());
    painter.fillRect(strip, theme()(style.ground));
    // Centred by stepping back half a side: the strip runs from 3 to 125 across and 3 to 69 down,
    // so its centre is (64, 36) and the icon starts at (51, 23).
    const QRectF icon(strip.center() - QPointF(kKindIconSide / 2.0, kKindIconSide / 2.0), QSizeF(kKindIconSide, kKindIconSide));
    paintFileIcon(painter, style.icon, icon, theme()(style.colour));
}

void AttachmentCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = QRectF(rect()).adjusted(kAttachmentCardInset, kAttachmentCardInset, -kAttachmentCardInset, -kAttachmentCardInset);
    const bool hovered = isHovered();
    // Painted first and before the clip is set, because the shadow has to spread into the inset
    // around the card.
    if (hovered)
        paintSoftShadow(painter, card, kAttachmentCardRadius,
                        {.colour = theme().pick(colours::elevation::kShadowResting), .offset = {0, 1.5}, .blur = 6});

    QPainterPath outline;
    outline.addRoundedRect(card, kAttachmentCardRadius, kAttachmentCardRadius);
    painter.fillPath(outline, theme()(colours::kSurface));
    painter.save();
    // The preview and the veils are plain rectangles; this clip is what rounds their corners. It
    // holds until the restore below.
    painter.setClipPath(outline);
    paintPreview(painter, QRectF(card.left(), card.top(), card.width(), kPreviewStripHeight));

    // Name and size share this rectangle, one aligned to its top and the other to its bottom, so
    // the size keeps its place whatever the name.
    const QRectF text = card.adjusted(space::k8, kPreviewStripHeight + space::k6, -space::k8, -space::k6);
    const QFont nameFont = AppFonts::ui(12, 600);
    painter.setFont(nameFont);
    painter.setPen(theme()(colours::kInk));
    const QString name = QFontMetrics(nameFont).elidedText(attachment().fileName, Qt::ElideRight, int(text.width()));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, name);
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(theme()(colours::kInkMuted));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom, formatFileSize(attachment().sizeBytes));

    // A failed file shows the error mark even if it also counts as uploading. The veil comes after
    // preview and text so that it dims both.
    if (attachment().failed) {
        QColor veil = theme()(colours::kDangerTint);
        veil.setAlphaF(0.85);
        painter.fillRect(card, veil);
        const QRectF mark(card.center() - QPointF(12, 12), QSizeF(24, 24));
        paintPanelIcon(painter, PanelIcon::Error, mark, theme()(colours::kDanger));
    } else if (isUploading()) {
        QColor veil = theme()(colours::kSurface);
        veil.setAlphaF(0.75);
        painter.fillRect(card, veil);
    }
    // Ends the clip before the frame is drawn, so the outline's edge does not trim the line.
    painter.restore();

    // The half point inset puts the 1 wide line on whole pixels, just inside the card's edge.
    painter.setPen(QPen(theme()(hovered ? colours::kBorderStrong : colours::kBorder), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kAttachmentCardRadius, kAttachmentCardRadius);
}

} // namespace oz
