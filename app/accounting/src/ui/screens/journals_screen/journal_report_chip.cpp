/*
 * Measures and paints a pill whose selected state is fixed when it is built; a tap only runs the
 * callback, and the owner shows the new state with a new chip. Measuring and painting use the same
 * font and sizes, so a change to one must reach the other or the label is cut.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_chip.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kJournalChipHeight = 30;
constexpr int kJournalChipPadding = 12;
constexpr int kJournalChipBox = 14;

QFont journalChipFont()
{
    return acFont(12.5, 500);
}

} // namespace

JournalReportChip::JournalReportChip(const QString &label, bool selected, bool withCheckBox, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_label(label), m_selected(selected), m_withCheckBox(withCheckBox)
{
    setAccessibleName(label);
    repaintOnHover();
    // The size depends on m_label and m_withCheckBox, both set by now.
    setFixedSize(sizeHint());
}

QSize JournalReportChip::sizeHint() const
{
    // A label 50 wide needs 50 + 24 = 74, or 94 with the box and its gap of 6.
    const int box = m_withCheckBox ? kJournalChipBox + 6 : 0;
    return {QFontMetrics(journalChipFont()).horizontalAdvance(m_label) + 2 * kJournalChipPadding + box, kJournalChipHeight};
}

void JournalReportChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the outline one pixel wide falls inside the widget and is not
    // clipped.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_selected ? AcColors::blue() : (underMouse() ? AcColors::lineStrong() : AcColors::line()), 1));
    painter.setBrush(m_selected ? AcColors::blue50() : AcColors::surface());
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    qreal left = kJournalChipPadding;
    const QColor ink = m_selected ? AcColors::blue() : AcColors::ink2();
    if (m_withCheckBox) {
        const QRectF box(left, (height() - kJournalChipBox) / 2.0, kJournalChipBox, kJournalChipBox);
        painter.setPen(QPen(m_selected ? AcColors::blue() : AcColors::slate400(), 1.2));
        painter.setBrush(m_selected ? AcColors::blue() : Qt::transparent);
        painter.drawRoundedRect(box, 3, 3);
        if (m_selected)
            paintAcIcon(painter, AcIcon::check, box.adjusted(2, 2, -2, -2), AcColors::surface());
        // The same 14 + 6 that sizeHint() added.
        left += kJournalChipBox + 6;
    }
    painter.setFont(journalChipFont());
    painter.setPen(ink);
    painter.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace oz::accounting
