/*
 * Draws a stage's pill by hand and sizes it from the same insets, gaps and fonts. The render call
 * only stores the state and asks for a repaint; the paint then names the target colour of each
 * part, and the four transitions supply the colour to draw at that moment.
 */
#include "screens/tasks/board_stage_pill.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "screens/tasks/task_row_texts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr qreal kPillInsetX = 12;
constexpr qreal kPillDot = 7;
constexpr qreal kPillDotGap = 7;
constexpr qreal kPillCountGap = 6;

// The label is heavier while selected, so measuring and painting must both pass the selection.
QFont pillLabelFont(bool selected)
{
    return AppFonts::ui(12.5, selected ? 600 : 500);
}
QFont pillCountFont()
{
    return AppFonts::ui(11.5, 700);
}

} // namespace

BoardStagePill::BoardStagePill(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(std::move(theme)),
      m_fill(new ColourTransition(this, std::chrono::milliseconds(kChangeMs), QEasingCurve::OutCubic)),
      m_border(new ColourTransition(this, std::chrono::milliseconds(kChangeMs), QEasingCurve::OutCubic)),
      m_label(new ColourTransition(this, std::chrono::milliseconds(kChangeMs), QEasingCurve::OutCubic)),
      m_countInk(new ColourTransition(this, std::chrono::milliseconds(kChangeMs), QEasingCurve::OutCubic))
{
    setObjectName(QStringLiteral("stagePill"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);
}

// No count reads as "loading", while a count of zero reads as "0 tasks".
QString BoardStagePill::accessibleText(const QString &label, std::optional<int> count)
{
    return QStringLiteral("%1, %2 tasks").arg(label, count ? QString::number(*count) : QStringLiteral("loading"));
}

QString BoardStagePill::countText() const
{
    return m_count ? QString::number(*m_count) : kCellDash;
}

void BoardStagePill::render(const DesignStageInfo &stage, std::optional<int> count, bool selected)
{
    // Compared before the members are overwritten. Selection counts too, as it changes the label's
    // weight and so its width; a new colour alone needs just the repaint.
    const bool resized = stage.label != m_stage.label || count != m_count || selected != m_selected;
    m_stage = stage;
    m_count = count;
    m_selected = selected;
    // As a tap leaves the check state alone, it follows the selection given here.
    setChecked(selected);
    setAccessibleName(accessibleText(stage.label, count));
    if (resized)
        updateGeometry();
    update();
}

// The fixed parts come to 12 + 7 + 7 + 6 + 12 = 44, to which the widths of label and count are
// added. Rounding up keeps a fraction of a point from being cut off.
QSize BoardStagePill::sizeHint() const
{
    const qreal width = kPillInsetX + kPillDot + kPillDotGap + QFontMetricsF(pillLabelFont(m_selected)).horizontalAdvance(m_stage.label) + kPillCountGap +
                        QFontMetricsF(pillCountFont()).horizontalAdvance(countText()) + kPillInsetX;
    return {int(std::ceil(width)), kHeight};
}

void BoardStagePill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor stageColour = m_stage.color;
    const QColor fill = m_fill->follow(m_selected ? faded(stageColour, 0.12) : m_theme(0xFFF1F5F9));
    const QColor border = m_border->follow(m_selected ? stageColour : m_theme(0xFFE2E8F0));
    const qreal borderWidth = m_selected ? 1.2 : 1;
    // The pen straddles the outline, so half its width is taken off each side to keep the stroke
    // inside the widget. Selected, 32 points of height leave 30.8 and a corner radius of 15.4.
    const QRectF pill = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    qreal x = kPillInsetX;
    const qreal middle = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(stageColour);
    painter.drawEllipse(QRectF(x, middle - kPillDot / 2, kPillDot, kPillDot));
    x += kPillDot + kPillDotGap;
    const QFont label = pillLabelFont(m_selected);
    const qreal labelWidth = QFontMetricsF(label).horizontalAdvance(m_stage.label);
    painter.setFont(label);
    painter.setPen(m_label->follow(m_theme(m_selected ? 0xFF0F172A : 0xFF64748B)));
    painter.drawText(QRectF(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, m_stage.label);
    x += labelWidth + kPillCountGap;
    painter.setFont(pillCountFont());
    painter.setPen(m_countInk->follow(m_selected ? stageColour : m_theme(0xFF94A3B8)));
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, countText());
}

} // namespace oz
