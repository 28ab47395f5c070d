#include "accounting/src/ui/kit/ac_grid_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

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
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

AcGridCell::AcGridCell(const AcGridColumn &column, bool last, QWidget *child, std::function<QColor()> background,
                       QWidget *parent)
    : QWidget(parent), m_last(last), m_background(std::move(background))
{
    setMinimumHeight(kAcGridCellHeight);
    if (column.fixedWidth)
        setFixedWidth(*column.fixedWidth);
    else
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, m_last ? 0 : 1, 0);
    box->setSpacing(0);
    if (child) {
        const Qt::Alignment across = column.centred ? Qt::AlignHCenter : column.alignEnd ? Qt::AlignRight : Qt::AlignLeft;
        const bool stretches = child->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        box->addWidget(child, 1, stretches ? Qt::AlignVCenter : across | Qt::AlignVCenter);
    }
}

void AcGridCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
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
    for (std::size_t index = 0; index < columns.size(); ++index)
        made.push_back(new AcGridCell(columns[index], index + 1 == columns.size(), index < cells.size() ? cells[index] : nullptr));
    setCells(columns, made);
}

AcGridRow::AcGridRow(std::function<QColor()> background, QWidget *parent) : QWidget(parent), m_background(std::move(background))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
}

void AcGridRow::setCells(const std::vector<AcGridColumn> &columns, const std::vector<AcGridCell *> &cells)
{
    auto *row = static_cast<QHBoxLayout *>(layout());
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

} // namespace oz::accounting
