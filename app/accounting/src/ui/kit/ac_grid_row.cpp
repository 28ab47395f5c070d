/*
 * Builds the rows of a line grid so that the cells of one column get the same width from row to
 * row. Column widths have to be fitted first, because a cell takes its fixed or least width from
 * its column when it is made and later changes to the columns do not reach it. A row then passes
 * the columns' flex to its QHBoxLayout as stretch. Rows and cells keep one pixel free at the
 * bottom and right, where their paint events draw the rules.
 */
#include "accounting/src/ui/kit/ac_grid_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz::accounting {

QLineEdit *acGridEditor(Qt::Alignment alignment)
{
    auto *editor = new QLineEdit;
    editor->setFrame(false);
    editor->setAlignment(alignment | Qt::AlignVCenter);
    editor->setFont(AcText::amount().font);
    return editor;
}

AcInputBox *acGridInputBox(QLineEdit *editor, const QString &hint, Qt::Alignment alignment)
{
    auto *box = new AcInputBox(acCellDecoration(hint), editor);
    box->setTextAlignment(alignment);
    // Expanding is what AcGridCell tests for to let the box fill the cell, and what makes
    // acFitGridColumns measure it by its least size.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

AcGridCell::AcGridCell(const AcGridColumn &column, bool last, QWidget *child, std::function<QColor()> background,
                       QWidget *parent)
    : QWidget(parent), m_last(last), m_background(std::move(background))
{
    setMinimumHeight(kAcGridCellHeight);
    if (column.fixedWidth) {
        setFixedWidth(*column.fixedWidth);
    } else {
        // Ignored makes the layout disregard the cell's size hint; otherwise a long value would
        // widen its column in one row alone and break the line-up.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(column.leastWidth);
    }
    auto *box = new QHBoxLayout(this);
    // The right pixel is kept clear of the child, which would otherwise cover the rule painted
    // there.
    box->setContentsMargins(0, 0, m_last ? 0 : 1, 0);
    box->setSpacing(0);
    if (child) {
        const Qt::Alignment across = column.centred ? Qt::AlignHCenter : column.alignEnd ? Qt::AlignRight : Qt::AlignLeft;
        const bool stretches = child->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        // An alignment across would hold the child at its hinted width, so an expanding child is
        // given the vertical one alone.
        box->addWidget(child, 1, stretches ? Qt::AlignVCenter : across | Qt::AlignVCenter);
    }
}

void AcGridCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour is asked for at each paint, so a changed answer shows with the next repaint. The
    // rule is painted afterwards, on top of it.
    if (m_background)
        painter.fillRect(rect(), m_background());
    if (!m_last)
        painter.fillRect(QRect(width() - 1, 0, 1, height()), AcColors::line());
}

AcGridRow::AcGridRow(const std::vector<AcGridColumn> &columns, std::vector<QWidget *> cells, std::function<QColor()> background,
                     QWidget *parent)
    : AcGridRow(std::move(background), parent)
{
    std::vector<AcGridCell *> made;
    // When there are fewer views than columns, the remaining columns still get empty cells, so the
    // flex shares stay those of the other rows.
    for (std::size_t index = 0; index < columns.size(); ++index)
        made.push_back(new AcGridCell(columns[index], index + 1 == columns.size(), index < cells.size() ? cells[index] : nullptr));
    setCells(columns, made);
}

AcGridRow::AcGridRow(const std::vector<AcGridColumn> &columns, const std::vector<AcGridCell *> &cells,
                     std::function<QColor()> background, QWidget *parent)
    : AcGridRow(std::move(background), parent)
{
    setCells(columns, cells);
}

AcGridRow::AcGridRow(std::function<QColor()> background, QWidget *parent) : QWidget(parent), m_background(std::move(background))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
}

void AcGridRow::setCells(const std::vector<AcGridColumn> &columns, const std::vector<AcGridCell *> &cells)
{
    // The cast relies on the private constructor having installed a QHBoxLayout; a subclass must
    // not replace it with another kind.
    auto *row = static_cast<QHBoxLayout *>(layout());
    // Stops at the shorter list. With a fixed column of 40 and flexes of 1 and 3, a row 440 wide
    // gives 40, 100 and 300, as long as the least widths allow it.
    for (std::size_t index = 0; index < cells.size() && index < columns.size(); ++index)
        row->addWidget(cells[index], columns[index].fixedWidth ? 0 : columns[index].flex);
}

void AcGridRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background)
        painter.fillRect(rect(), m_background());
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
}

namespace {

constexpr int kAcGridTitleInset = 10;

AcTextStyle acGridTitleStyle()
{
    return {acFont(11, QFont::DemiBold, 0.3), AcColors::slate600()};
}

} // namespace

AcGridHeading acGridHeading(const std::vector<AcGridColumn> &columns, const QString &objectName)
{
    AcGridHeading heading;
    std::vector<QWidget *> cells;
    for (const AcGridColumn &column : columns) {
        QLabel *title = acLabel(objectName, column.header.toUpper(), &acGridTitleStyle);
        title->setContentsMargins(kAcGridTitleInset, 0, kAcGridTitleInset, 0);
        title->setAlignment((column.alignEnd ? Qt::AlignRight : column.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        // Keeps a long title from claiming more width than its column has.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        heading.labels.push_back(title);
        cells.push_back(title);
    }
    // The row comes back without a parent, so the caller has to place it in a layout or own it.
    // The labels belong to its cells.
    heading.row = new AcGridRow(columns, cells, [] { return AcColors::slate50(); });
    return heading;
}

// Widths are only ever raised, so a leastWidth set beforehand acts as a floor. Fixed columns are
// passed over.
void acFitGridColumns(std::vector<AcGridColumn> &columns, const std::vector<std::vector<QWidget *>> &rows,
                      const std::optional<QFont> &titleFont)
{
    const QFontMetrics titles(titleFont.value_or(acGridTitleStyle().font));
    for (std::size_t index = 0; index < columns.size(); ++index) {
        AcGridColumn &column = columns[index];
        if (column.fixedWidth)
            continue;
        // Measured as a label measures its size hint, which may run a pixel past the advance.
        const QString title = column.header.toUpper();
        // A title with an advance of 60 and a bounding box of 61 needs 61 + 20 = 81, and the
        // column ends up at 82 or more with the rule's pixel.
        int least = std::max(titles.horizontalAdvance(title), titles.boundingRect(QRect(0, 0, 2000, 100), Qt::AlignLeft, title).width())
                    + 2 * kAcGridTitleInset;
        for (const std::vector<QWidget *> &cells : rows) {
            const QWidget *cell = index < cells.size() ? cells[index] : nullptr;
            if (!cell)
                continue;
            const bool expands = cell->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
            least = std::max(least, expands ? cell->minimumSizeHint().width() : cell->sizeHint().width());
        }
        // The rule on the cell's right takes a pixel.
        column.leastWidth = std::max(column.leastWidth, least + 1);
    }
}

void acReleaseGridRow(QWidget *row, QLayout *layout)
{
    // Hiding a widget that has the focus makes Qt pass it to another one, so the focus is dropped
    // first, while the row is still in place.
    if (QWidget *focused = QApplication::focusWidget(); focused && row->isAncestorOf(focused))
        focused->clearFocus();
    // Leaving the layout does not change the row's parent, so it would stay visible at its old
    // spot until deleted if it were not hidden.
    layout->removeWidget(row);
    row->hide();
    row->deleteLater();
}

} // namespace oz::accounting
