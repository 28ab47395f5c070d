/*
 * Measures and paints a one-line capsule with an optional mark before its text. Size hints and
 * painting share font(), markWidth() and the padding, so the width asked for is the width the
 * drawing needs; a change to one of these must keep both sides in step. The text is elided at
 * paint time, while m_text keeps the whole string.
 */
#include "screens/viewer/waiting_pill.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz {
namespace {

constexpr int kPillPadding = 9;
constexpr int kMarkGap = 5;

} // namespace

WaitingPill::WaitingPill(const QString &objectName, const QString &text, Look look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_text(text), m_look(look), m_theme(std::move(theme))
{
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(m_look.height);
    // Maximum lets a layout squeeze the pill below its hint, down to minimumSizeHint(), but not
    // stretch it; Fixed holds it at the hint.
    setSizePolicy(m_look.shrinks ? QSizePolicy::Maximum : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WaitingPill::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A new text changes the size hint, so the layout is told as well as the painter.
    updateGeometry();
    update();
}

QFont WaitingPill::font() const
{
    return AppFonts::ui(m_look.fontSize, 700);
}

int WaitingPill::markWidth() const
{
    switch (m_look.mark) {
    case Mark::dot:
        return 6 + kMarkGap;
    case Mark::check:
        // The check is 12 wide and drawn one point left of the padding, so it takes 12 + 5 - 1 =
        // 16. It covers x 8 to 20 and the text starts at 9 + 16 = 25, leaving the full gap of 5.
        return 12 + kMarkGap - 1;
    case Mark::none:
        break;
    }
    return 0;
}

QSize WaitingPill::sizeHint() const
{
    // Rounding up matters: a width even a fraction short would cut a text that should fit whole.
    const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_text)));
    return {2 * kPillPadding + markWidth() + textWidth, m_look.height};
}

QSize WaitingPill::minimumSizeHint() const
{
    if (!m_look.shrinks)
        return sizeHint();
    // Room for the mark and an ellipsis: the rest of a long name may go.
    return {2 * kPillPadding + markWidth() + int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("W…")))),
            m_look.height};
}

void WaitingPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = m_theme(m_look.ink);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_look.borderOpacity ? QPen(faded(ink, *m_look.borderOpacity), 1) : Qt::NoPen);
    painter.setBrush(m_theme(m_look.fill));
    // Half the height as radius makes the ends full half circles: a 22-high pill has an area 21
    // high and a radius of 10.5.
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);

    qreal x = kPillPadding;
    const qreal middle = area.center().y();
    if (m_look.mark == Mark::dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(x, middle - 3, 6, 6));
    } else if (m_look.mark == Mark::check) {
        paintAppIcon(painter, AppIcon::Check, QRectF(x - 1, middle - 6, 12, 12), ink);
    }
    x += markWidth();
    painter.setFont(font());
    painter.setPen(ink);
    // What remains between the mark and the right padding; elidedText() leaves the text whole when
    // it fits.
    const QRectF textArea(x, 0, width() - x - kPillPadding, height());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(m_text, Qt::ElideRight, int(textArea.width())));
}

} // namespace oz
