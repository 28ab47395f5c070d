#include "accounting/src/ui/screens/journals_screen/journal_grid.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QHBoxLayout>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kJournalCellHeight = 34;

} // namespace

const std::vector<AcGridColumn> &journalGridColumns()
{
    static const std::vector<AcGridColumn> columns{
        {.header = QStringLiteral("#"), .fixedWidth = 38},
        {.header = QStringLiteral("Account"), .flex = 4},
        {.header = QStringLiteral("Description"), .flex = 4},
        {.header = QStringLiteral("Contact"), .flex = 3},
        {.header = QStringLiteral("Project"), .flex = 2},
        {.header = QStringLiteral("Debit"), .fixedWidth = 132, .alignEnd = true},
        {.header = QStringLiteral("Credit"), .fixedWidth = 132, .alignEnd = true},
        {.header = QString(), .fixedWidth = 36},
    };
    return columns;
}

JournalGridCell::JournalGridCell(JournalColumnSlot slot, QWidget *child, std::function<QColor()> background, QWidget *parent)
    : QWidget(parent), m_last(slot == JournalColumnSlot::remove), m_background(std::move(background))
{
    const AcGridColumn &column = journalGridColumns().at(std::size_t(slot));
    setMinimumHeight(kJournalCellHeight);
    if (column.fixedWidth)
        setFixedWidth(*column.fixedWidth);
    else
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, m_last ? 0 : 1, 0);
    box->setSpacing(0);
    if (child) {
        const Qt::Alignment across = slot == JournalColumnSlot::number ? Qt::AlignHCenter
                                     : column.alignEnd                ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        const bool stretches = child->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        box->addWidget(child, 1, stretches ? Qt::AlignVCenter : across | Qt::AlignVCenter);
    }
}

void JournalGridCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background)
        painter.fillRect(rect(), m_background());
    if (!m_last)
        painter.fillRect(QRect(width() - 1, 0, 1, height()), AcColors::line());
}

JournalGridRow::JournalGridRow(std::vector<QWidget *> cells, std::function<QColor()> background, QWidget *parent)
    : JournalGridRow(std::move(background), parent)
{
    std::vector<JournalGridCell *> made;
    for (std::size_t slot = 0; slot < journalGridColumns().size(); ++slot)
        made.push_back(new JournalGridCell(JournalColumnSlot(slot), slot < cells.size() ? cells[slot] : nullptr));
    setCells(made);
}

JournalGridRow::JournalGridRow(std::function<QColor()> background, QWidget *parent)
    : QWidget(parent), m_background(std::move(background))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
}

void JournalGridRow::setCells(const std::vector<JournalGridCell *> &cells)
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    for (std::size_t slot = 0; slot < cells.size(); ++slot) {
        const AcGridColumn &column = journalGridColumns().at(slot);
        row->addWidget(cells[slot], column.fixedWidth ? 0 : column.flex);
    }
}

void JournalGridRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background)
        painter.fillRect(rect(), m_background());
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::line());
}

} // namespace oz::accounting
