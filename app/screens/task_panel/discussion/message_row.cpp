/*
 * Measures and paints one message from the Facts that render() stores. heightForWidth() and
 * paintEvent() build on the same spaces, fonts and wrapping, so a change to one needs the same
 * change in the other or the text is cut off. Two further values affect only the painting: the
 * arrival step set from outside, and the opacity of a grouped row's time, which hovering fades in
 * and out.
 */
#include "screens/task_panel/discussion/message_row.h"

#include "components/form_kit/avatar_widget.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"

#include <QDebug>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kRowGroupTop = 10;
constexpr int kRowGroupedTop = 2;
constexpr int kRowNewestBottom = 4;
constexpr int kRowHeaderGap = 3;
constexpr int kRowTimeGap = 7;
// An author without a colour of their own.
constexpr QRgb kRowAvatarSlate = 0xFF334155;

QFont rowAuthorFont()
{
    return AppFonts::ui(13, 700);
}

QFont rowTimeFont()
{
    return AppFonts::ui(11, 500);
}

QFont rowTextFont()
{
    return AppFonts::ui(13, 400);
}

// Wraps the text in a rectangle tall enough not to limit it, with the font and wrap flag that
// paintEvent() draws with. The width is at least 1, because bodyWidth() goes negative for a very
// narrow row.
int rowTextHeight(const QString &text, int width)
{
    return QFontMetrics(rowTextFont()).boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, text).height();
}

} // namespace

MessageRow::MessageRow(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_timeFade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("messageRow"));
    setAttribute(Qt::WA_Hover);
    // The fixed vertical policy keeps the layout from stretching a row beyond the height it asks
    // for; spare height goes to the list's stretch.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_timeFade->setDuration(kTimeFadeMs);
    connect(m_timeFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_timeOpacity = value.toReal();
        update();
    });
}

// The list renders all its rows on each update, so unchanged facts return early. Otherwise
// updateGeometry() is needed as well as a repaint, since text, grouping and being newest all
// affect the height.
void MessageRow::render(const Facts &facts)
{
    if (facts == m_facts)
        return;
    m_facts = facts;
    setAccessibleName(facts.authorLabel + QStringLiteral(": ") + facts.message.message);
    updateGeometry();
    update();
}

void MessageRow::setArrival(qreal step)
{
    if (step == m_arrival)
        return;
    m_arrival = step;
    update();
}

int MessageRow::topSpace() const
{
    return m_facts.grouped ? kRowGroupedTop : kRowGroupTop;
}

// What is left beside the avatar column: a row 320 wide leaves 320 - 32 - 30 - 10 = 248 for the
// text.
int MessageRow::bodyWidth(int width) const
{
    return width - 2 * kSideMargin - kLeadingWidth - kLeadingGap;
}

// If author line and text each measured 16, a newest row starting a group would take 10 + 35 + 4 =
// 49, and a grouped row that is not the newest 2 + 16 = 18. The maximum with kLeadingWidth leaves
// room for the avatar when header and text are shorter than it.
int MessageRow::heightForWidth(int width) const
{
    int body = rowTextHeight(m_facts.message.message, bodyWidth(width));
    if (!m_facts.grouped)
        body = std::max(kLeadingWidth, QFontMetrics(rowAuthorFont()).height() + kRowHeaderGap + body);
    return topSpace() + body + (m_facts.newest ? kRowNewestBottom : 0);
}

// A row narrower than 320 still hints for 320, so a small starting width does not wrap the text
// into a very tall hint.
QSize MessageRow::sizeHint() const
{
    const int width = std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

void MessageRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An arriving row fades in and rises into place from a tenth of its height below.
    painter.setOpacity(m_arrival);
    painter.translate(0, (1 - m_arrival) * 0.1 * height());
    if (m_hovered)
        painter.fillRect(rect(), faded(m_theme(colours::kSurfaceMuted), 0.6));

    const int top = topSpace();
    const int bodyLeft = kSideMargin + kLeadingWidth + kLeadingGap;
    const int width = bodyWidth(this->width());
    int textTop = top;
    if (!m_facts.grouped) {
        const QColor colour = m_facts.message.userColor ? toQColor(*m_facts.message.userColor) : QColor::fromRgba(kRowAvatarSlate);
        AvatarWidget::paint(painter, QRectF(kSideMargin, top, kLeadingWidth, kLeadingWidth), m_facts.message.authorInitials(), colour);
        const QFontMetrics author(rowAuthorFont());
        const int baseline = top + author.ascent();
        painter.setFont(rowAuthorFont());
        painter.setPen(m_theme(colours::kInk));
        // Holds back 60 for the time behind the name: with a body of 248 the label is elided at
        // 188. The time then follows the label as drawn, on the same baseline.
        const QString label = author.elidedText(m_facts.authorLabel, Qt::ElideRight, std::max(0, width - 60));
        painter.drawText(bodyLeft, baseline, label);
        painter.setFont(rowTimeFont());
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(bodyLeft + author.horizontalAdvance(label) + kRowTimeGap, baseline, m_facts.time);
        textTop = top + author.height() + kRowHeaderGap;
    } else if (m_timeOpacity > 0) {
        painter.save();
        // setOpacity() replaces the painter's opacity, so the arrival step has to be multiplied
        // in: halfway through both, the time shows at 0.25. restore() brings back the row's own
        // opacity for the text below.
        painter.setOpacity(m_arrival * m_timeOpacity);
        painter.setFont(rowTimeFont());
        painter.setPen(m_theme(colours::kInkFaint));
        painter.drawText(QRect(kSideMargin, top + 4, kLeadingWidth, QFontMetrics(rowTimeFont()).height()), Qt::AlignHCenter | Qt::AlignTop,
                         m_facts.time);
        painter.restore();
    }
    painter.setFont(rowTextFont());
    painter.setPen(m_theme(colours::kInkSoft));
    painter.drawText(QRect(bodyLeft, textTop, width, height() - textTop), Qt::TextWordWrap, m_facts.message.message);
}

// Only a grouped row fades its time, since a header shows it anyway. The fade starts from the
// current opacity, so a pointer that leaves halfway through does not make the time jump.
void MessageRow::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (m_facts.grouped) {
        m_timeFade->stop();
        m_timeFade->setStartValue(m_timeOpacity);
        m_timeFade->setEndValue(hovered ? 1.0 : 0.0);
        m_timeFade->start();
    }
    update();
}

void MessageRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void MessageRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void MessageRow::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that is dragged off the row and released outside does not count as a tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Passing both values to one arg() call fills them in a single pass, so a "%2" inside a user
    // name stays as it is.
    qInfo().noquote() << QStringLiteral("tapped message user, {user: %1, userId: %2}").arg(m_facts.message.userName, m_facts.message.userId);
}

} // namespace oz
