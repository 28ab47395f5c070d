/*
 * Paints a text button as a link with an arrow after its label, measuring the label in one shared
 * font so that the size hint and the painting agree.
 */
#include "screens/projects/text_link.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_icons.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kArrowSide = 14;

QFont linkFont() { return AppFonts::ui(13, 600); }

} // namespace

TextLink::TextLink(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent)
    : PaintedButton(objectName, label, std::move(theme), parent)
{
}

QSize TextLink::sizeHint() const
{
    // Holds the same run that paintEvent lays out, label, gap and arrow, plus one more gap at the
    // end.
    return {QFontMetrics(linkFont()).horizontalAdvance(text()) + space::k4 + kArrowSide + space::k4, 28};
}

void TextLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = linkFont();
    font.setUnderline(isHovered() || hasFocus());
    painter.setFont(font);
    const QColor ink = m_theme(colours::kPrimary);
    painter.setPen(ink);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text());
    // The spare point keeps a width rounded down from clipping the last letter.
    painter.drawText(QRectF(0, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    // At the hinted height of 28 the arrow starts at (28 - 14) / 2 = 7.
    paintLineDrawing(painter, projectIcons::kArrowForward, QRectF(textWidth + space::k4, (height() - kArrowSide) / 2.0, kArrowSide, kArrowSide), ink);
}

} // namespace oz
