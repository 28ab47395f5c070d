/*
 * Draws the whole strip by hand in one paint pass and treats it as a single button. The wrapped
 * height of the two text lines depends on the width, so textArea, stripTextHeight and the two font
 * helpers serve both heightForWidth and paintEvent, which keeps the measured and drawn layouts in
 * step. Hover is read at paint time: each colour's target goes through its own transition, whose
 * result is drawn. A click starts the coroutine that hands the address to the system.
 */
#include "screens/materials/template_download_strip.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"

#include <toolkit/async/launch.h>
#include <toolkit/channels/host_url_launcher.h>

#include <QPainter>

namespace oz {
namespace {

constexpr int kStripPadding = space::k12;
constexpr int kStripTileSide = 32;
// This width is kept free in textArea even while the badge is invisible, so the text does not
// rewrap when the badge appears.
constexpr int kStripBadgeWidth = 96;
constexpr int kStripBadgeHeight = 22;

const QString kStripTitle = QStringLiteral("Not sure about the format?");
const QString kStripHint = QStringLiteral("Download the Excel template → fill it in → export as CSV → import here.");
const QString kStripBadge = QStringLiteral("Download .xlsx");

// Measuring and painting both take the font from here; a different font in one of them would make
// the computed heights wrong for the drawn text.
QFont stripTitleFont()
{
    return AppFonts::ui(13, 700);
}

QFont stripHintFont()
{
    return type::caption();
}

// The height of `text` wrapped at `width`.
int stripTextHeight(const QFont &font, const QString &text, int width)
{
    // The 10000 is only ample vertical room, so that the width alone decides where the lines
    // break.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

// Opens the address and lets it be: the strip says nothing when the system cannot open it.
QCoro::Task<> openTemplate(QString url)
{
    // The address is a by-value parameter, so the coroutine keeps its own copy while suspended and
    // does not depend on the strip's member.
    try {
        (void)co_await tk::host::launchUrl(std::move(url));
    } catch (const std::exception &) {
    }
}

} // namespace

TemplateDownloadStrip::TemplateDownloadStrip(QString url, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_url(std::move(url))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_frame(this, std::chrono::milliseconds(kHoverMs))
    , m_fill(this, std::chrono::milliseconds(kHoverMs))
    , m_secondLine(this, std::chrono::milliseconds(kHoverMs))
    , m_badge(this, std::chrono::milliseconds(kHoverMs))
{
    setObjectName(QStringLiteral("templateDownloadStrip"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(kStripTitle);
    // Minimum makes the hinted height a floor: a layout may stretch the strip but should not
    // squeeze the wrapped lines.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QAbstractButton::clicked, this, [this] { tk::launch(this, openTemplate(m_url)); });
}

bool TemplateDownloadStrip::isAnimating() const
{
    return m_frame.running() || m_fill.running() || m_secondLine.running() || m_badge.running();
}

QRect TemplateDownloadStrip::textArea(int width) const
{
    // Only the left edge, top and width are meaningful; the height stays 0 because it depends on
    // the font. When the tile, badge and paddings leave less than 40, the width stops at 40, so
    // wrapping still has positive room.
    const int left = kStripPadding + kStripTileSide + space::k12;
    const int right = width - kStripPadding - kStripBadgeWidth - space::k12;
    return {left, kStripPadding, std::max(40, right - left), 0};
}

int TemplateDownloadStrip::heightForWidth(int width) const
{
    const QRect area = textArea(width);
    // The taller of the tile and the text block decides. If both texts and their gap come to 50,
    // that beats the tile's 32 and the result is 50 plus the padding above and below.
    return std::max(kStripTileSide, stripTextHeight(stripTitleFont(), kStripTitle, area.width()) + space::k2
                                        + stripTextHeight(stripHintFont(), kStripHint, area.width()))
           + 2 * kStripPadding;
}

QSize TemplateDownloadStrip::sizeHint() const
{
    // The height must be hinted for the width it will be wrapped at, so the current width is used
    // once it exceeds 420: a strip 300 wide hints 420, one 600 wide hints 600.
    const int width = std::max(this->width(), 420);
    return {width, heightForWidth(width)};
}

void TemplateDownloadStrip::paintEvent(QPaintEvent *)
{
    const bool hovered = isHovered();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame's thickness switches at once, while its colour eases. Insetting the card by half
    // the thickness keeps the stroke inside the widget.
    const qreal frameWidth = hovered ? 1.5 : 1.0;
    const QRectF card = QRectF(rect()).adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2);
    painter.setPen(QPen(m_frame.follow(m_theme(hovered ? colours::kSuccess : colours::kBorder)), frameWidth));
    painter.setBrush(m_fill.follow(m_theme(hovered ? colours::kSuccessSoft : colours::kSurface)));
    painter.drawRoundedRect(card, radius::k10, radius::k10);

    const QRectF tile(kStripPadding, (height() - kStripTileSide) / 2.0, kStripTileSide, kStripTileSide);
    painter.setPen(Qt::NoPen);
    QColor tileFill = m_theme(colours::kSuccess);
    tileFill.setAlphaF(0.14);
    painter.setBrush(tileFill);
    painter.drawRoundedRect(tile, radius::k8, radius::k8);
    // Insetting the 32-pixel tile by 7 on each side leaves an 18-pixel icon.
    paintLineDrawing(painter, materialIcons::kDownload, tile.adjusted(7, 7, -7, -7), m_theme(colours::kSuccess));

    const QRect area = textArea(width());
    // These are the same measurements as in heightForWidth; any extra height is split evenly above
    // and below the text.
    const int titleHeight = stripTextHeight(stripTitleFont(), kStripTitle, area.width());
    const int hintHeight = stripTextHeight(stripHintFont(), kStripHint, area.width());
    const int top = (height() - titleHeight - space::k2 - hintHeight) / 2;
    painter.setFont(stripTitleFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRect(area.left(), top, area.width(), titleHeight), Qt::TextWordWrap, kStripTitle);
    painter.setFont(stripHintFont());
    painter.setPen(m_secondLine.follow(m_theme(hovered ? colours::kInkSoft : colours::kInkMuted)));
    painter.drawText(QRect(area.left(), top + titleHeight + space::k2, area.width(), hintHeight), Qt::TextWordWrap, kStripHint);

    // The badge's colour carries its opacity: it eases between transparent and the green.
    QColor hidden = m_theme(colours::kSuccess);
    // Starting from the same green at zero alpha keeps the hue constant during the fade.
    hidden.setAlpha(0);
    // This has to run before the early return below, since the transition learns of a new hover
    // target only through this call.
    const QColor badge = m_badge.follow(hovered ? m_theme(colours::kSuccess) : hidden);
    if (badge.alpha() == 0)
        return;
    const QRectF pill(width() - kStripPadding - kStripBadgeWidth, (height() - kStripBadgeHeight) / 2.0, kStripBadgeWidth, kStripBadgeHeight);
    painter.setBrush(badge);
    painter.drawRoundedRect(pill, kStripBadgeHeight / 2.0, kStripBadgeHeight / 2.0);
    QColor ink = QColor::fromRgba(colours::kOnPrimary);
    // The text takes the badge's current alpha, so the two fade together.
    ink.setAlphaF(badge.alphaF());
    painter.setPen(ink);
    painter.setFont(type::badge());
    painter.drawText(pill, Qt::AlignCenter, kStripBadge);
}

} // namespace oz
