/*
 * Shows materials as a table: sort labels on top, painted rows beneath, and a footer with a count
 * and a link that clears the filters. The owner pushes state in through render(), which hands the
 * rows to the model, the form and the selection to the delegate, and keeps the sort for the header
 * to read as it paints. Taps go the other way, through the callbacks in m_actions, and show once
 * the owner renders again. Header and rows share one list of columns, held by the delegate and
 * chosen from the width on a resize.
 */
#include "screens/materials/materials_table.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_table_model.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace oz {
namespace {

// The footer's count: 12 of 12 reads "12 materials", 1 of 1 "1 material", 0 of 0 "0 materials",
// and 3 of 12 "Showing 3 of 12".
QString countText(int visible, int total)
{
    if (visible == total)
        return QString::number(total) + (total == 1 ? QStringLiteral(" material") : QStringLiteral(" materials"));
    return QStringLiteral("Showing %1 of %2").arg(visible).arg(total);
}

// Painting and hit testing both measure with this font, so the tap area follows the drawn text
// when its size or spacing changes.
QFont sortLabelFont()
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

} // namespace

// The sort labels: "MATERIAL" over the free width, then each kept column's in its width.
class MaterialsTable::Header final : public QWidget
{
public:
    // Built from the table's own initializer list, before the table's later members exist, so it
    // stores the reference and reads nothing through it yet.
    Header(const MaterialsTable &table, ScreenTheme theme) : m_table(table), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("materialsTableHeader"));
        setFixedHeight(kHeaderHeight);
        setMouseTracking(true);
    }

    // One column's place in the header. Without a key the column cannot be sorted: its text is not
    // painted and a tap on it does nothing.
    struct Label {
        QRect cell;
        QString text;
        std::optional<MaterialSortKey> key;
    };

    // Lays the cells side by side, the name first. With a name width of 300 and columns of 100 and
    // 80, they start at the margin, the margin + 300 and the margin + 400. Painting and hit
    // testing both call this, so they agree on the current width.
    [[nodiscard]] std::vector<Label> labels() const
    {
        const std::vector<MaterialColumn> &columns = m_table.columns();
        const int nameWidth = MaterialRowDelegate::materialWidth(width(), columns);
        std::vector<Label> labels{{QRect(MaterialRowDelegate::kSideMargin, 0, nameWidth, height()), QStringLiteral("MATERIAL"),
                                   MaterialSortKey::name}};
        int left = MaterialRowDelegate::kSideMargin + nameWidth;
        for (const MaterialColumn &column : columns) {
            labels.push_back({QRect(left, 0, column.width, height()), column.header, column.sortKey});
            left += column.width;
        }
        return labels;
    }

    // The text and arrow of a label, where a tap sorts.
    [[nodiscard]] QRect hitRect(const Label &label) const
    {
        if (!label.key)
            return {};
        // A text 60 wide gives 76 with room for the arrow; the area is then 84 wide from 4 left of
        // the text, ending 20 past it. The cap stops it 4 short of the cell's end, so a long label
        // cannot take taps meant for the next column.
        const int textWidth = int(QFontMetricsF(sortLabelFont()).horizontalAdvance(label.text)) + 16;
        return QRect(label.cell.left() + MaterialRowDelegate::kCellPadding - 4, 0, std::min(label.cell.width() - MaterialRowDelegate::kCellPadding, textWidth + 8), height());
    }

    [[nodiscard]] std::optional<MaterialSortKey> keyAt(const QPoint &point) const
    {
        for (const Label &label : labels()) {
            if (hitRect(label).contains(point))
                return label.key;
        }
        return std::nullopt;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), m_theme(colours::kPage));
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
        const std::vector<Label> all = labels();
        const MaterialSort sort = m_table.m_inputs.sort;
        painter.setFont(sortLabelFont());
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Label &label = all[i];
            // Drawn before the check for a key, so that a column without a sort label still gets
            // its divider. The last column has none.
            if (i + 1 < all.size())
                painter.fillRect(QRect(label.cell.right(), 8, 1, height() - 16), m_theme(colours::kBorder));
            if (!label.key)
                continue;
            const bool active = label.key == sort.key;
            painter.setPen(m_theme(active ? colours::kPrimary : colours::kInkMuted));
            const QRectF text = QRectF(label.cell).adjusted(MaterialRowDelegate::kCellPadding, 0, -MaterialRowDelegate::kCellPadding, 0);
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label.text);
            tk::PaintedTextProbe::report(painter, text, label.text, label.text, tk::PaintedTextProbe::Cut::notAsked);
            if (!active)
                continue;
            // The arrow of the order: up ascending, down descending.
            const qreal x = text.left() + QFontMetricsF(painter.font()).horizontalAdvance(label.text) + 8;
            const qreal y = height() / 2.0;
            // The arrow's point lies at y + tip. At a height of 36, y is 18: ascending draws the
            // shaft from 22 up to 14, with the head's strokes starting at 17; descending draws it
            // from 14 down to 22, with strokes starting at 19.
            const qreal tip = sort.ascending ? -4 : 4;
            painter.save();
            painter.setPen(QPen(m_theme(colours::kPrimary), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(x, y - tip), QPointF(x, y + tip));
            painter.drawLine(QPointF(x - 3, y + tip * 0.25), QPointF(x, y + tip));
            painter.drawLine(QPointF(x + 3, y + tip * 0.25), QPointF(x, y + tip));
            painter.restore();
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        setCursor(keyAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Just the key goes out; the arrow changes when a render brings the new sort.
        if (const std::optional<MaterialSortKey> key = keyAt(event->position().toPoint()); key && m_table.m_actions.sort)
            m_table.m_actions.sort(*key);
    }

private:
    const MaterialsTable &m_table;
    ScreenTheme m_theme;
};

// The rows: hover, the tap that selects, the actions that do not, and their tooltips.
class MaterialsTable::RowsView final : public QListView
{
public:
    explicit RowsView(MaterialsTable &table) : m_table(table)
    {
        setObjectName(QStringLiteral("materialsTableRows"));
        setMouseTracking(true);
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::NoSelection);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalScrollBar()->setSingleStep(26);
        viewport()->setAutoFillBackground(false);
    }

    // The point must be in viewport coordinates, as visualRect() is. Rect i stands for the
    // RowAction of value i, so the delegate's order and the enum must stay in step. Empty when the
    // row has no action rects or the point is outside them.
    [[nodiscard]] std::optional<RowAction> actionAt(const QModelIndex &index, const QPoint &point) const
    {
        const auto rects = m_table.m_delegate->actionRects(visualRect(index));
        if (!rects)
            return std::nullopt;
        for (int i = 0; i < 3; ++i) {
            if ((*rects)[std::size_t(i)].contains(point))
                return RowAction(i);
        }
        return std::nullopt;
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint point = event->position().toPoint();
        const QModelIndex index = indexAt(point);
        setHover({index.isValid() ? index.row() : -1, index.isValid() ? actionAt(index, point) : std::nullopt});
        viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void leaveEvent(QEvent *event) override
    {
        setHover({});
        QListView::leaveEvent(event);
    }

    // Taking presses and double clicks here keeps the list's own current item, selection and drag
    // handling from running. Taps act on release, so a double click acts twice.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint point = event->position().toPoint();
        const QModelIndex index = indexAt(point);
        const MaterialModel *material = MaterialTableModel::rowAt(index);
        if (!material)
            return;
        // A copy: the action may render the table anew.
        const MaterialModel chosen = *material;
        const Actions &actions = m_table.m_actions;
        // A tap beside the actions becomes RowAction(-1), which matches no named case and lands in
        // default together with view: both call select. Receive and edit return first, even with
        // an empty callback, so a tap on them does not select the row.
        switch (actionAt(index, point).value_or(RowAction(-1))) {
        case RowAction::receive:
            if (actions.receive)
                actions.receive(chosen);
            return;
        case RowAction::edit:
            if (actions.edit)
                actions.edit(chosen);
            return;
        case RowAction::view:
        default:
            if (actions.select)
                actions.select(chosen);
        }
    }

    bool viewportEvent(QEvent *event) override
    {
        // A tooltip belongs to an action and not to the row, so elsewhere a shown one is hidden.
        // Returning true keeps the view from asking the delegate for its own.
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const QModelIndex index = indexAt(help->pos());
            if (const std::optional<RowAction> action = index.isValid() ? actionAt(index, help->pos()) : std::nullopt)
                QToolTip::showText(help->globalPos(), MaterialRowDelegate::actionTooltip(*action), viewport());
            else
                QToolTip::hideText();
            return true;
        }
        return QListView::viewportEvent(event);
    }

private:
    // Kept here for comparing and in the delegate for painting. A move within the same row and
    // action stops at once; otherwise the row left and the row entered are repainted, where -1
    // means no row.
    void setHover(MaterialRowDelegate::Hover hover)
    {
        if (hover.row == m_hover.row && hover.action == m_hover.action)
            return;
        const int before = m_hover.row;
        m_hover = hover;
        m_table.m_delegate->setHover(hover);
        for (int row : {before, hover.row}) {
            if (row >= 0)
                viewport()->update(visualRect(model()->index(row, 0)));
        }
    }

    MaterialsTable &m_table;
    MaterialRowDelegate::Hover m_hover;
};

// The initializers use m_theme because theme has been moved from by then, so m_theme must stay
// declared before the parts built from it. The header, view and footer get their parent from the
// layout at the end.
MaterialsTable::MaterialsTable(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new MaterialTableModel(this))
    , m_delegate(new MaterialRowDelegate(m_theme, this))
    , m_header(new Header(*this, m_theme))
    , m_view(new RowsView(*this))
    , m_footer(new QWidget)
    , m_count(plainLabel(QStringLiteral("footerCount"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_clear(new RoleButton(QStringLiteral("clearFilters"), QStringLiteral("Clear filters"), ButtonRole::text, m_theme))
{
    setObjectName(QStringLiteral("materialsTable"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    keepSlimScrollBar(m_view, m_theme, QMargins(0, 2, 0, 2));
    m_clear->setButtonSize(ButtonSize::small);
    m_clear->setVisible(false);
    connect(m_clear, &QAbstractButton::clicked, this, [this] {
        if (m_actions.clearFilters)
            m_actions.clearFilters();
    });
    m_footer->setObjectName(QStringLiteral("materialsTableFooter"));
    m_footer->setFixedHeight(kFooterHeight);
    auto *footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(MaterialRowDelegate::kSideMargin + MaterialRowDelegate::kCellPadding, 0, MaterialRowDelegate::kSideMargin + MaterialRowDelegate::kCellPadding, 0);
    footer->addWidget(m_count);
    footer->addStretch(1);
    footer->addWidget(m_clear);
    // The rule above the footer.
    keepStyleSheet(m_footer, [theme = m_theme] {
        return QStringLiteral("#materialsTableFooter { border-top: 1px solid %1; }").arg(theme(colours::kBorder).name(QColor::HexArgb));
    });
    m_footer->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_view, 1);
    column->addWidget(m_footer);
}

const std::vector<MaterialColumn> &MaterialsTable::columns() const
{
    return m_delegate->columns();
}

void MaterialsTable::render(Inputs inputs)
{
    // Compared here because setCompact() below overwrites the old form.
    const bool compactChanged = inputs.compact != m_delegate->isCompact();
    m_count->setText(countText(int(inputs.visible.size()), inputs.total));
    m_clear->setVisible(inputs.filtered);
    m_header->setVisible(!inputs.compact);
    m_delegate->setCompact(inputs.compact);
    m_delegate->setSelectedId(inputs.selectedId);
    // The rows end up in the model alone: m_inputs.visible stays empty, so later code must read
    // them from m_model. The clear() is there because a moved-from vector has no guaranteed
    // content. The count above has to be taken before this move.
    std::vector<MaterialModel> rows = std::move(inputs.visible);
    inputs.visible.clear();
    m_inputs = std::move(inputs);
    m_model->setRows(std::move(rows));
    if (compactChanged)
        m_view->reset(); // the rows' height changes with the form
    m_header->update();
    m_view->viewport()->update();
}

// The comparison spares repaints while a resize leaves the columns as they are. The header reads
// the list as it paints, so a repaint is enough for it to follow.
void MaterialsTable::chooseColumns()
{
    std::vector<MaterialColumn> columns = materialColsForWidth(width());
    if (columns == m_delegate->columns())
        return;
    m_delegate->setColumns(std::move(columns));
    m_header->update();
    m_view->viewport()->update();
}

void MaterialsTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chooseColumns();
}

} // namespace oz
