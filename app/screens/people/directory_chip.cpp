/*
 * Draws a toolbar chip and the count pill inside it. The chip and the standalone CountPill share
 * countPillSize and paintCountPill for the pill. A chip adds up its width in sizeHint and walks
 * the same sequence in paintEvent (padding, dot, label, gap, pill), so a change to one has to be
 * made in the other. Neither widget has a setter for its data: a tap just calls onTap, and a new
 * count or selection takes a new widget.
 */
#include "screens/people/directory_chip.h"

#include "screens/people/people_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kChipHeight = 30;
constexpr int kChipPadding = 10;
constexpr int kChipGap = 6;
constexpr int kChipDot = 6;
constexpr int kPillHeight = 18;

QFont chipLabelFont(const QFont &base, bool selected)
{
    QFont font = base;
    font.setPixelSize(13);
    font.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    return font;
}

QFont pillFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

QSize countPillSize(int count)
{
    const int text = QFontMetrics(pillFont(QFont())).horizontalAdvance(QString::number(count));
    // Leaves six pixels on each side of the digits but never goes below 22: digits 7 wide give 19
    // and so 22, digits 21 wide give 33.
    return {std::max(kPillHeight + 4, text + 12), kPillHeight};
}

void paintCountPill(QPainter &painter, const QRect &bounds, int count, const ScreenTheme &theme)
{
    const T t(theme);
    // The painter belongs to the caller, so its pen, brush and font are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.slate200());
    painter.drawRoundedRect(QRectF(bounds), bounds.height() / 2.0, bounds.height() / 2.0);
    painter.setPen(t.slate600());
    painter.setFont(pillFont(painter.font()));
    painter.drawText(bounds, Qt::AlignCenter, QString::number(count));
    painter.restore();
}

CountPill::CountPill(int count, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_count(count), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("countPill"));
    setFixedSize(countPillSize(count));
}

void CountPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCountPill(painter, rect(), m_count, m_theme);
}

DirectoryChip::DirectoryChip(DirectoryChipEntry entry, bool selected, std::function<void()> onTap, ScreenTheme theme,
                             QWidget *parent)
    : QAbstractButton(parent)
    , m_entry(std::move(entry))
    , m_selected(selected)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("directoryChip"));
    setAccessibleName(m_entry.label);
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab and not by a click, so tapping with the mouse does not bring up the focus
    // ring.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        // Calling an empty std::function would throw, so a chip without a callback ignores the
        // tap.
        if (onTap)
            onTap();
    });
}

QSize DirectoryChip::sizeHint() const
{
    // Measured in the selected weight even when not selected, so the chip asks for the same width
    // either way and its neighbours do not shift. With a dot, a label 50 wide and a pill of 22 the
    // sum is 10 + 12 + 50 + 6 + 22 + 10 = 110.
    const int label = QFontMetrics(chipLabelFont(font(), true)).horizontalAdvance(m_entry.label);
    const int dot = m_entry.dot ? kChipDot + kChipGap : 0;
    return {kChipPadding + dot + label + kChipGap + countPillSize(m_entry.count).width() + kChipPadding, kChipHeight};
}

void DirectoryChip::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_selected ? t.slate300() : t.slate200(), 1));
    painter.setBrush(m_selected || m_hover.isOn() ? t.slate100() : t.white());
    painter.drawRoundedRect(box, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(t.blue(), 1.5));
        painter.setBrush(Qt::NoBrush);
        // One pixel further in, the radius drops from 8 to 7 so that the ring's corners follow the
        // outline.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7, 7);
    }
    int x = kChipPadding;
    if (m_entry.dot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.toned(*m_entry.dot));
        painter.drawEllipse(QRectF(x, (height() - kChipDot) / 2.0, kChipDot, kChipDot));
        x += kChipDot + kChipGap;
    }
    const QFont labelFont = chipLabelFont(font(), m_selected);
    painter.setFont(labelFont);
    painter.setPen(m_selected ? t.ink() : t.slate600());
    // Uses the weight really drawn: an unselected label that comes out narrower draws the pill to
    // the left, and the spare room falls at the right end.
    const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(m_entry.label);
    painter.drawText(QRect(x, 0, labelWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, m_entry.label);
    x += labelWidth + kChipGap;
    const QSize pill = countPillSize(m_entry.count);
    paintCountPill(painter, QRect(QPoint(x, (height() - pill.height()) / 2), pill), m_entry.count, m_theme);
}

} // namespace oz::people
