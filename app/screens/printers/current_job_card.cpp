/*
 * Paints a whole button by hand: a rounded tile, an icon at each end and two lines of text between
 * them. The job's name is kept as the button's own text, so the setter, the getter and the
 * painting share one value. The height is the same in both size hints and the vertical policy is
 * fixed, so layouts only vary the width.
 */
#include "screens/printers/current_job_card.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kJobCardHeight = 72;

} // namespace

CurrentJobCard::CurrentJobCard(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("currentJobCard"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CurrentJobCard::setJobName(const QString &name)
{
    setText(name);
    update();
}

QSize CurrentJobCard::sizeHint() const
{
    return {320, kJobCardHeight};
}

QSize CurrentJobCard::minimumSizeHint() const
{
    return {120, kJobCardHeight};
}

void CurrentJobCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the 1 px border lies wholly inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(colours::kPrimaryTint), 1));
    painter.setBrush(m_theme(isDown() ? colours::kPrimaryTint : colours::kPrimarySoft));
    painter.drawRoundedRect(card, radius::k12, radius::k12);

    const qreal middle = card.center().y();
    paintLineDrawing(painter, printerIcons::kAssignment, QRectF(card.left() + 16, middle - 12, 24, 24), m_theme(colours::kPrimary));
    paintLineDrawing(painter, printerIcons::kArrowForward, QRectF(card.right() - 36, middle - 10, 20, 20), m_theme(colours::kPrimary));
    // The left 56 is the margin of 16, the icon's 24 and a gap of 16; the right 48 is the arrow's
    // offset of 36 and a gap of 12. At the hinted width of 320 the card is 319 wide, which leaves
    // 215 for the texts.
    const QRectF texts(card.left() + 56, card.top() + 14, card.width() - 56 - 48, card.height() - 28);
    painter.setFont(AppFonts::ui(12, 600));
    painter.setPen(m_theme(colours::kPrimary));
    painter.drawText(QRectF(texts.left(), texts.top(), texts.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Currently Printing"));
    const QFont nameFont = AppFonts::ui(15, 600);
    painter.setFont(nameFont);
    painter.setPen(m_theme(colours::kInk));
    // Measured with the font it is drawn in, as the cut would otherwise miss the column's edge.
    painter.drawText(QRectF(texts.left(), texts.top() + 20, texts.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont).elidedText(text(), Qt::ElideRight, texts.width()));
}

} // namespace oz
