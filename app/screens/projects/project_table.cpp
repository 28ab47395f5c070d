/*
 * Lays a painted header over a scrolling list inside one rounded frame. The table owns the chosen
 * columns; the header and the rows view keep a reference to it and read them whenever they paint
 * or locate a button, while the delegate is handed them through setColumns. A resize that changes
 * the choice therefore has to update the delegate and repaint both parts.
 * ProjectRowDelegate::geometry does the layout for header, rows and buttons alike, which keeps
 * them aligned.
 */
#include "screens/projects/project_table.h"

#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_row_delegate.h"

#include <toolkit/layout/layout.h>

#include <QLayout>
#include <QPainter>
#include <QScrollBar>

namespace oz {

// "PROJECT" over the name column, then each kept column's label in its width.
class ProjectTable::Header final : public QWidget
{
public:
    Header(const ProjectTable &table, ScreenTheme theme) : m_table(table), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("projectTableHeader"));
        setFixedHeight(kHeaderHeight);
    }

    [[nodiscard]] QStringList labels() const
    {
        QStringList texts{QStringLiteral("PROJECT")};
        for (const ColDef &column : m_table.columns())
            texts.append(column.label);
        return texts;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The rectangle drawn next is taller than the header by the corner radius, so its lower
        // rounded corners fall outside the widget and the bottom edge stays straight.
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        // Rounded at the top, within the card's frame.
        painter.drawRoundedRect(QRectF(0, 0, width(), height() + radius::k12), radius::k12 - 1, radius::k12 - 1);
        // Painted after the background, which would otherwise cover this dividing line.
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
        QFont font = AppFonts::ui(11, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        painter.setFont(font);
        painter.setPen(m_theme(colours::kInkMuted));
        const ProjectRowDelegate::Geometry cells = ProjectRowDelegate::geometry(rect(), m_table.columns());
        painter.drawText(cells.project, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PROJECT"));
        for (const auto &[column, cell] : cells.cells)
            painter.drawText(cell.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, column.label);
    }

private:
    const ProjectTable &m_table;
    ScreenTheme m_theme;
};

// The rows: the buttons where the delegate paints them.
class ProjectTable::RowsView final : public ProjectItemsView
{
public:
    RowsView(ProjectListModel *model, ProjectItemActions actions, const ProjectTable &table)
        : ProjectItemsView(model, std::move(actions)), m_table(table)
    {
        setObjectName(QStringLiteral("projectTableRows"));
    }

    // Worked out from the row's current visual rectangle, so the answer follows scrolling and
    // column changes without being stored.
    [[nodiscard]] QRect pinButtonRect(const QModelIndex &index) const override
    {
        return ProjectRowDelegate::geometry(visualRect(index), m_table.columns()).pin;
    }
    [[nodiscard]] QRect moreButtonRect(const QModelIndex &index) const override
    {
        return ProjectRowDelegate::geometry(visualRect(index), m_table.columns()).more;
    }

private:
    const ProjectTable &m_table;
};

// The member order matters: m_columns is filled before the header and view receive *this, and
// m_delegate exists before it is installed on the view. The columns for width 0 serve until a
// resize brings a real width.
ProjectTable::ProjectTable(ProjectListModel *model, ProjectItemActions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_columns(colsForWidth(0))
    , m_delegate(new ProjectRowDelegate(m_theme, this))
    , m_header(new Header(*this, m_theme))
    , m_view(new RowsView(model, std::move(actions), *this))
{
    setObjectName(QStringLiteral("projectTable"));
    m_delegate->setColumns(m_columns);
    m_view->setItemDelegate(m_delegate);
    m_view->verticalScrollBar()->setSingleStep(26);
    // The bar floats over the rows' right edge: the table's width stays the rows' width.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    keepSlimScrollBar(m_view, m_theme, QMargins(0, 2, 0, 2));
    using namespace tk::layout;
    Column{noMargin, Spacing{0}, m_header, m_view}.attachTo(this);
    // Inside the card's frame, the rows stopping short of its rounded bottom corners.
    layout()->setContentsMargins(1, 1, 1, radius::k6);
}

// Defined here because the conversion to QWidget needs the full Header class, which the header
// file only declares.
QWidget *ProjectTable::header() const
{
    return m_header;
}

void ProjectTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    std::vector<ColDef> columns = colsForWidth(width());
    // Most small width changes keep the same columns, and then there is nothing to hand on or
    // repaint here.
    if (columns == m_columns)
        return;
    m_columns = std::move(columns);
    m_delegate->setColumns(m_columns);
    m_header->update();
    // The rows are painted on the viewport, so that is the widget to update, not the view itself.
    m_view->viewport()->update();
}

void ProjectTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_theme(colours::kBorder));
    painter.setBrush(m_theme(colours::kSurface));
    // The half-pixel inset centres the one-pixel border on whole pixels, keeping it sharp and
    // inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
}

} // namespace oz
