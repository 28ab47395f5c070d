/*
 * Builds a table that compares materials by what an average job uses. makeEfficiencyTable finds
 * the largest average once and gives it to the delegate as the length of a full bar, then puts a
 * model and a row view under a header. The delegate paints every row itself from its summary, with
 * the texts of efficiencyCells, which also supply the model's one-line text for a row.
 */
#include "screens/reports/efficiency_table.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/no_data.h"
#include "screens/reports/report_format.h"
#include "screens/reports/report_table.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace oz {
namespace {

constexpr int kEfficiencyRowHeight = 40;
constexpr int kEfficiencyRowSpacing = 8;
// Shared by the header and the delegate so that captions and cells line up. It needs one weight
// per caption, and paint reads columns 0 to 4.
const std::vector<int> kEfficiencyWeights = {3, 2, 2, 2, 3};

// Rows count as equal when the name and the three figures match. The doubles are compared exactly,
// so a change too small to alter the written text still makes a difference.
struct SameEfficiencyRow {
    bool operator()(const ReportMaterialSummary &a, const ReportMaterialSummary &b) const
    {
        return a.material.name() == b.material.name() && a.total == b.total && a.jobCount == b.jobCount && a.avgPerJob == b.avgPerJob;
    }
};
using EfficiencyRows = RowListModel<ReportMaterialSummary, QString, SameEfficiencyRow>;

class EfficiencyRowDelegate final : public QStyledItemDelegate
{
public:
    EfficiencyRowDelegate(double largestAverage, MaterialLookups lookups, ScreenTheme theme)
        : m_largestAverage(largestAverage)
        , m_lookups(std::move(lookups))
        , m_theme(std::move(theme))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Each row takes 48 pixels: the 40 of the box that paint draws and the 8 left blank below
        // it as spacing.
        return {option.rect.width(), kEfficiencyRowHeight + kEfficiencyRowSpacing};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const ReportMaterialSummary *summary = EfficiencyRows::rowAt(index);
        if (!summary)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect box(option.rect.left(), option.rect.top(), option.rect.width(), kEfficiencyRowHeight);
        painter->setPen(QPen(m_theme(colours::kSurfaceMuted), 1));
        painter->setBrush(m_theme(0xFFF8FAFC));
        // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays sharp and
        // inside the box.
        painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QColor colour = m_theme(m_lookups.colour(summary->material.id.value_or(QString())));
        const QStringList cells = efficiencyCells(*summary);
        const std::vector<QRect> columns = columnRects(box, kEfficiencyWeights);
        const QFont plain = AppFonts::ui(12, 500);
        const QFont bold = AppFonts::ui(12, 700);

        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        // With a radius of 3 and its centre 3 in, the dot touches the column's left edge; the name
        // starts at 12, which leaves 6 pixels between them.
        painter->drawEllipse(QPointF(columns[0].left() + 3, box.center().y() + 0.5), 3, 3);
        painter->setFont(AppFonts::ui(12, 600));
        painter->setPen(m_theme(colours::kInk));
        const QRect name = columns[0].adjusted(12, 0, -8, 0);
        painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter, painter->fontMetrics().elidedText(cells[0], Qt::ElideRight, name.width()));
        painter->setFont(plain);
        painter->setPen(m_theme(colours::kInkSoft));
        painter->drawText(columns[1], Qt::AlignLeft | Qt::AlignVCenter, cells[1]);
        painter->drawText(columns[2], Qt::AlignLeft | Qt::AlignVCenter, cells[2]);
        painter->setFont(bold);
        painter->setPen(colour);
        painter->drawText(columns[3], Qt::AlignLeft | Qt::AlignVCenter, cells[3]);

        // An average of 5 against a largest of 20 gives 0.25, and 0.125 while the fill progress is
        // 0.5. When no average is above 0 the share is 0, which avoids a division by zero.
        const double share = (m_largestAverage > 0 ? summary->avgPerJob / m_largestAverage : 0) * reportFillProgress(option);
        const QRectF track(columns[4].left(), box.center().y() - 2.5, columns[4].width(), 6);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_theme(colours::kBorder));
        painter->drawRoundedRect(track, 3, 3);
        // A share of 0 leaves the bare track, and the cap at 1.0 keeps the fill from running past
        // its end.
        if (share > 0) {
            painter->setBrush(colour);
            painter->drawRoundedRect(QRectF(track.left(), track.top(), track.width() * std::min(share, 1.0), track.height()), 3, 3);
        }
        // Undoes the pen, brush, font and render hint, since the view paints its other rows with
        // the same painter.
        painter->restore();
    }

private:
    double m_largestAverage;
    MaterialLookups m_lookups;
    ScreenTheme m_theme;
};

} // namespace

QStringList efficiencyCells(const ReportMaterialSummary &summary)
{
    // The unit follows the total and the average only; the job count stands bare. The order of the
    // list must match the columns, as paint picks cells by index.
    const QString unit = QLatin1Char(' ') + summary.material.unitShort();
    return {summary.material.name(), QString::number(summary.jobCount), fmtQty(summary.total) + unit, fmtQty(summary.avgPerJob) + unit};
}

QWidget *makeEfficiencyTable(const std::vector<ReportMaterialSummary> &summaries, const MaterialLookups &lookups, const ScreenTheme &theme)
{
    if (summaries.empty())
        return noData(QStringLiteral("No job data to analyse"), theme);
    // Starting from 0 means the result is never negative, and the delegate's test for above 0
    // covers the case where every average is 0.
    double largestAverage = 0;
    for (const ReportMaterialSummary &summary : summaries)
        largestAverage = std::max(largestAverage, summary.avgPerJob);
    // The first function gives a row's material id, or an empty string when the material has none;
    // the second gives its four cells joined by spaces.
    auto *model = new EfficiencyRows([](const ReportMaterialSummary &summary) { return summary.material.id.value_or(QString()); },
                                     [](const ReportMaterialSummary &summary) { return efficiencyCells(summary).join(QLatin1Char(' ')); });
    model->setRows(summaries);
    auto *rows = new ReportRowsView(model, new EfficiencyRowDelegate(largestAverage, lookups, theme), kEfficiencyRowHeight,
                                    kEfficiencyRowSpacing);
    rows->growFills();
    auto *table = new ReportTable({QStringLiteral("MATERIAL"), QStringLiteral("JOBS"), QStringLiteral("TOTAL"), QStringLiteral("AVG / JOB"),
                                   QStringLiteral("DISTRIBUTION")},
                                  kEfficiencyWeights, rows, theme);
    table->setObjectName(QStringLiteral("efficiencyTable"));
    return table;
}

} // namespace oz
