/*
 * Draws one spec sheet as a tile whose number and colour follow from its position in the strip.
 * The constructor hands AttachmentTile the delete button and the ring settings, and placeParts
 * sets where those two stand. paintEvent draws the rest: picture or grey ground, veil and name
 * strip clipped to the rounded outline, then the badge, the size count and the border over them.
 * The ring and the failure mark share one spot, so the offsets in both methods must change
 * together.
 */
#include "screens/task_panel/spec_sheet_thumb.h"

#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/spec_sheet_rules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr qreal kSheetThumbRadius = 8;
constexpr int kSheetDeleteSide = 18;
constexpr int kSheetRingSide = 18;
constexpr int kSheetNameStrip = 18;

ButtonMetrics sheetDeleteMetrics(ButtonRole, ButtonSize)
{
    return {kSheetDeleteSide, 0, 0, kSheetDeleteSide - 2 * space::k4, 0, QFont()};
}

// White on red in both looks: it stands on the sheet's picture, not on the page.
ButtonLook sheetDeleteLook(ButtonRole, ButtonStyle::State)
{
    ButtonLook look;
    look.fill = QColor::fromRgba(colours::kDanger);
    look.ink = Qt::white;
    look.iconInk = look.ink;
    return look;
}

// The small red close button at the thumb's lower right.
RoleButton *sheetDeleteButton()
{
    // Static, so that one style serves the delete buttons of all thumbs and the address passed to
    // setStyle stays valid after this function returns.
    static const ButtonStyle style = instantIconStyle(&sheetDeleteMetrics, &sheetDeleteLook);
    auto *button = new RoleButton(QStringLiteral("specSheetDelete"), QString(), ButtonRole::ghost, ScreenTheme());
    button->setStyle(&style);
    button->setRound(true);
    button->setKitIcon(panelKitIcon(PanelIcon::Close));
    button->setAccessibleName(QStringLiteral("Delete spec sheet"));
    button->setFixedSize(kSheetDeleteSide, kSheetDeleteSide);
    return button;
}

} // namespace

SpecSheetThumb::SpecSheetThumb(TaskAttachment sheet, int position, Actions actions, ScreenTheme theme, QWidget *parent)
    : AttachmentTile(std::move(sheet), std::move(actions), theme,
                     {.size = kSize,
                      .deleteButton = sheetDeleteButton(),
                      .ringColour = QRgb(0xFFFFFFFF),
                      .ringWidth = 2,
                      .ringSide = kSheetRingSide,
                      .ringName = QStringLiteral("specSheetUploadRing"),
                      .picturesOfEveryKind = true,
                      .opensOnlyWithAddress = true},
                     parent)
    , m_position(position)
{
    setObjectName(QStringLiteral("specSheetThumb"));
}

QString SpecSheetThumb::badgeText() const
{
    return specSheetBadge(m_position);
}

QColor SpecSheetThumb::colour() const
{
    return QColor::fromRgba(specSheetColour(m_position));
}

void SpecSheetThumb::placeParts(QAbstractButton &deleteButton, ProgressRing *ring)
{
    // The button stands over the right end of the name strip, which is why paintEvent shortens the
    // name while hovered.
    deleteButton.move(width() - kSheetDeleteSide - space::k4, height() - kSheetDeleteSide - space::k4);
    // The ring may be null. At 104 by 96 it goes to x (104 - 18) / 2 = 43 and y 48 - 18 = 30, so
    // it ends on the middle line and leaves the space below for the text.
    if (ring)
        ring->move((width() - kSheetRingSide) / 2, height() / 2 - kSheetRingSide);
}

void SpecSheetThumb::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool hovered = isHovered() && !isUploading();
    // The inset leaves some space in the widget for the hover shadow and makes the thumb 100 by 92
    // with its centre at (52, 48).
    const QRectF thumb = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (hovered)
        paintSoftShadow(painter, thumb, kSheetThumbRadius,
                        {.colour = theme().pick(colours::elevation::kShadowResting), .offset = {0, 1.5}, .blur = 6});
    QPainterPath outline;
    outline.addRoundedRect(thumb, kSheetThumbRadius, kSheetThumbRadius);
    // The veil and the name strip are plain rectangles, so the clip gives them the rounded
    // corners. restore() lifts it and also brings back the earlier pen and font.
    painter.save();
    painter.setClipPath(outline);
    if (showsPicture()) {
        paintPictureCovering(painter, thumb);
    } else {
        painter.fillPath(outline, theme()(colours::kSurfaceMuted));
        if (!isUploading() && !attachment().failed) // the veil's own mark stands there
            paintFileIcon(painter, FileIcon::Picture, QRectF(thumb.center() - QPointF(12, 14), QSizeF(24, 24)), theme()(colours::kInkFaint));
    }
    const QFont small = AppFonts::ui(10.5, 600);
    if (isUploading() || attachment().failed) {
        painter.fillRect(thumb, QColor(0, 0, 0, 115));
        painter.setPen(Qt::white);
        painter.setFont(small);
        // Centred on (52, 48), the failure mark covers x 43 to 61 and y 30 to 48, just where the
        // ring goes, and the text follows from y 52.
        if (attachment().failed)
            paintPanelIcon(painter, PanelIcon::Error, QRectF(thumb.center() - QPointF(9, 18), QSizeF(18, 18)), Qt::white);
        painter.drawText(QRectF(thumb.left(), thumb.center().y() + 4, thumb.width(), 16), Qt::AlignCenter,
                         attachment().failed ? QStringLiteral("Upload failed") : QStringLiteral("Uploading\u2026"));
    }
    // An uploading sheet has no name strip; a failed one keeps it, so the user can see which file
    // it was.
    if (!isUploading()) {
        const QRectF strip(thumb.left(), thumb.bottom() - kSheetNameStrip, thumb.width(), kSheetNameStrip);
        painter.fillRect(strip, QColor(0, 0, 0, 140));
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::ui(10, 500));
        // Of the strip's 100 points, 8 go to the side margins and, while hovered, 22 more to the
        // delete button and a gap, so the name gets 92 or 70.
        const int room = int(strip.width()) - 8 - (hovered ? kSheetDeleteSide + 4 : 0);
        painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(attachment().fileName, Qt::ElideRight, room));
    }
    painter.restore();

    // The badge at the top left and, with sizes on the server, their count at the top right.
    const QColor ink = colour();
    // Badge and count pill share a centre line: 5 + 11 and 7 + 9 are both 16 below the thumb's
    // top.
    const QRectF badge(thumb.left() + 5, thumb.top() + 5, 22, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(badge);
    painter.setPen(Qt::white);
    painter.setFont(AppFonts::ui(9.5, 700));
    painter.drawText(badge, Qt::AlignCenter, badgeText());
    if (attachment().printSpecs > 0) {
        const QString sizes = specSheetSizesText(attachment().printSpecs);
        painter.setFont(AppFonts::ui(9.5, 600));
        const qreal wide = QFontMetrics(painter.font()).horizontalAdvance(sizes) + 10;
        const QRectF pill(thumb.right() - 5 - wide, thumb.top() + 7, wide, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawRoundedRect(pill, 9, 9);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, sizes);
    }

    // The failed colour is set last and so replaces the sheet's own, hovered or not.
    QColor border = ink;
    border.setAlphaF(hovered ? 0.6 : 0.35);
    if (attachment().failed)
        border = QColor::fromRgba(0x80EF4444);
    painter.setPen(QPen(border, attachment().failed ? 1.5 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), kSheetThumbRadius, kSheetThumbRadius);
}

} // namespace oz
