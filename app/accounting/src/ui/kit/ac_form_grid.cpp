/*
 * Lays out form fields in equal columns without a QLayout. The static arithmetic of columns and
 * widths feeds arrange, which either measures or places, so the height reported to the outer
 * layout and the real positions come from the same pass. Resizes and layout requests from the
 * fields both lead back to it.
 */
#include "accounting/src/ui/kit/ac_form_grid.h"

#include <QEvent>

#include <algorithm>
#include <iterator>

namespace oz::accounting {
namespace {

constexpr int kOneColumnBelow = 520;

int heightOf(const QWidget *field, int width)
{
    return field->hasHeightForWidth() ? field->heightForWidth(width) : field->sizeHint().expandedTo(field->minimumSize()).height();
}

} // namespace

// The result is at least 1, which acFormGridFieldWidth relies on when it divides by it.
int acFormGridColumns(int width, int columns)
{
    return width < kOneColumnBelow ? 1 : std::max(1, columns);
}

int acFormGridFieldWidth(int width, int columns, int spacing)
{
    const int n = acFormGridColumns(width, columns);
    // Three columns in 600 with gaps of 16 give (600 - 32) / 3 = 189; the pixel lost in rounding
    // stays free at the right.
    return std::max(0, (width - (n - 1) * spacing) / n);
}

AcFormGrid::AcFormGrid(std::vector<QWidget *> children, int columns, int spacing, QWidget *parent)
    : QWidget(parent), m_children(std::move(children)), m_columns(columns), m_spacing(spacing)
{
    setObjectName(QStringLiteral("acFormGrid"));
    for (QWidget *child : m_children)
        child->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Returns the total height and moves the fields only when apply is set.
int AcFormGrid::arrange(int width, bool apply) const
{
    const int n = acFormGridColumns(width, m_columns);
    const int fieldWidth = acFormGridFieldWidth(width, m_columns, m_spacing);
    std::vector<QWidget *> shown;
    // Tests isHidden and not isVisible, because before the form is shown no field is visible and
    // the height would come out as 0. Hidden fields leave no hole: the next ones move up.
    std::copy_if(m_children.begin(), m_children.end(), std::back_inserter(shown), [](const QWidget *child) { return !child->isHidden(); });
    int top = 0;
    for (std::size_t rowStart = 0; rowStart < shown.size(); rowStart += std::size_t(n)) {
        const std::size_t rowEnd = std::min(shown.size(), rowStart + std::size_t(n));
        int rowHeight = 0;
        for (std::size_t index = rowStart; index < rowEnd; ++index)
            rowHeight = std::max(rowHeight, heightOf(shown[index], fieldWidth));
        if (apply) {
            for (std::size_t index = rowStart; index < rowEnd; ++index) {
                const int left = int(index - rowStart) * (fieldWidth + m_spacing);
                // Each field keeps its own height, so a short one sits at the top of its row
                // instead of stretching to the tallest.
                shown[index]->setGeometry(left, top, fieldWidth, heightOf(shown[index], fieldWidth));
            }
        }
        top += rowHeight + (rowEnd < shown.size() ? m_spacing : 0);
    }
    return top;
}

int AcFormGrid::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize AcFormGrid::sizeHint() const
{
    // As wide as its widest fields side by side, so that a form with room shows them in columns.
    int widest = 0;
    for (const QWidget *child : m_children)
        widest = std::max(widest, child->sizeHint().width());
    // Two columns of 200 with a gap of 16 need 416, which is raised to 520, the narrowest width
    // that still gets columns.
    const int width = std::max(kOneColumnBelow, m_columns * widest + (m_columns - 1) * m_spacing);
    return {width, heightForWidth(width)};
}

QSize AcFormGrid::minimumSizeHint() const
{
    // Lets the outer layout squeeze the grid below its hint, down to where it falls back to one
    // column.
    return {0, 0};
}

void AcFormGrid::resizeEvent(QResizeEvent *)
{
    arrange(width(), true);
}

bool AcFormGrid::event(QEvent *event)
{
    // A field that grows (an error under it) or is hidden moves the fields after it.
    if (event->type() == QEvent::LayoutRequest) {
        // The width has not changed, so no resizeEvent would come; updateGeometry then passes the
        // new height on to the layout outside.
        arrange(width(), true);
        updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace oz::accounting
