/*
 * Lays out and paints the report tables: a caption strip drawn by the table itself above a list
 * view whose delegate draws the rows. The view is made exactly as tall as its rows, so it never
 * scrolls and the page around it does. It also holds the progress of the growing bars, which a
 * delegate reads back through its style option while painting.
 */
#include "screens/reports/report_table.h"

#include "components/clock_tween.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <numeric>

namespace oz {
namespace {

// Shared by the constructor, which reserves the strip, and paintEvent, which draws in it. The
// divider lies at y 32 and the rows start at 37, leaving 4 pixels between them.
constexpr int kReportCaptionHeight = 28;

QFont reportCaptionFont()
{
    QFont font = AppFonts::ui(10, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

} // namespace

// A row 124 wide leaves 100 after the margins, so weights 2, 1, 1 give widths of 50, 25 and 25
// starting at 12, 62 and 87. Weights summing to 0 give columns of no width, as does a row narrower
// than its two margins.
std::vector<QRect> columnRects(const QRect &row, const std::vector<int> &weights)
{
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    const int inner = std::max(0, row.width() - 2 * kReportTableMargin);
    std::vector<QRect> rects;
    int used = 0;
    for (const int weight : weights) {
        // Edges come from the running sum of weights, so each column starts exactly where the one
        // before ended and rounding errors do not build up.
        const int left = row.left() + kReportTableMargin + (total ? inner * used / total : 0);
        used += weight;
        const int right = row.left() + kReportTableMargin + (total ? inner * used / total : 0);
        rects.emplace_back(left, row.top(), right - left, row.height());
    }
    return rects;
}

// The tween is made on first use, so a view that never calls this has none and reports full bars.
// Jumping to 0 first makes every later call start over. Each step repaints the viewport, which is
// where a list view draws its items.
void ReportRowsView::growFills()
{
    if (!m_fill)
        m_fill = new ClockTween(0, std::chrono::milliseconds(kFillMs), [this](double) { viewport()->update(); }, this, &motion::easeOutCubic);
    m_fill->jumpTo(0);
    m_fill->moveTo(1);
}

double ReportRowsView::fillProgress() const { return m_fill ? m_fill->value() : 1.0; }

// A delegate used with another kind of view, or with no widget in its option, gets 1 and draws
// full bars.
double reportFillProgress(const QStyleOptionViewItem &option)
{
    const auto *rows = qobject_cast<const ReportRowsView *>(option.widget);
    return rows ? rows->fillProgress() : 1.0;
}

ReportRowsView::ReportRowsView(QAbstractItemModel *model, QAbstractItemDelegate *delegate, int rowHeight, int spacing, QWidget *parent)
    : QListView(parent)
    , m_rowHeight(rowHeight)
    , m_spacing(spacing)
{
    setObjectName(QStringLiteral("reportRows"));
    // The view takes over the model and the delegate, so they must not be shared with another
    // owner.
    model->setParent(this);
    delegate->setParent(this);
    setModel(model);
    setItemDelegate(delegate);
    setUniformItemSizes(true);
    // The gap is part of the delegate's size hint; spacing added here would make the rows outgrow
    // the height set by fitRows.
    setSpacing(0);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ReportRowsView::fitRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportRowsView::fitRows);
    connect(model, &QAbstractItemModel::modelReset, this, &ReportRowsView::fitRows);
    // Covers the rows the model already holds, for which no signal will come.
    fitRows();
}

// Three rows of 40 with a spacing of 8 give 144; an empty model gives 0.
void ReportRowsView::fitRows()
{
    // The delegate's size hint carries the spacing below each row; the last keeps it too.
    setFixedHeight(model()->rowCount() * (m_rowHeight + m_spacing));
}

ReportTable::ReportTable(QStringList captions, std::vector<int> weights, ReportRowsView *rows, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_captions(std::move(captions))
    , m_weights(std::move(weights))
    , m_rows(rows)
    , m_theme(std::move(theme))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, m_captions.isEmpty() ? 0 : kReportCaptionHeight + 9, 0, 0);
    column->setSpacing(0);
    column->addWidget(rows);
}

void ReportTable::paintEvent(QPaintEvent *)
{
    if (m_captions.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(reportCaptionFont());
    painter.setPen(m_theme(colours::kInkMuted));
    const std::vector<QRect> rects = columnRects(QRect(0, 0, width(), kReportCaptionHeight), m_weights);
    // Stops at the shorter list, so weights and captions may differ in number.
    for (std::size_t i = 0; i < rects.size() && i < std::size_t(m_captions.size()); ++i)
        painter.drawText(rects[i], Qt::AlignLeft | Qt::AlignVCenter, m_captions[qsizetype(i)]);
    painter.fillRect(QRect(0, kReportCaptionHeight + 4, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
