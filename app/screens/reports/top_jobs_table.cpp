/*
 * Paints the largest jobs as a table whose rows are drawn whole by one delegate. The factory fills
 * a model with the jobs in the order given and hands the delegate its lookups, which turn a job's
 * material and project ids into names, colours and units while painting. One list of weights
 * serves both the caption line and the rows, so the cells stand under their captions. Fonts and
 * pens stay on the painter between cells, so the order of the drawing steps in a row matters.
 */
#include "screens/reports/top_jobs_table.h"

#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/no_data.h"
#include "screens/reports/report_format.h"
#include "screens/reports/report_table.h"
#include "screens/reports/top_job_cells.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyledItemDelegate>

namespace oz {
namespace {

constexpr int kTopJobRowHeight = 40;
constexpr int kTopJobRowSpacing = 4;
// Shares of the row's width in the order material, date, project, barcode, quantity; their number
// has to match the captions and the five cells that paint() indexes.
const std::vector<int> kTopJobWeights = {3, 2, 3, 2, 2};
constexpr QRgb kTopJobTint = 0xFFF8FAFC;
constexpr QRgb kTopJobNoneInk = 0xFFCBD5E1;

struct SameTopJob {
    bool operator()(const StockTransaction &a, const StockTransaction &b) const
    {
        return a.id == b.id && a.quantity == b.quantity && a.projectId == b.projectId && a.barcode == b.barcode;
    }
};
using TopJobRows = RowListModel<StockTransaction, QString, SameTopJob>;

QFont topJobMonoFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Set in pixels, as the row's boxes are, in place of the size the platform's font comes with.
    font.setPixelSize(11);
    return font;
}

class TopJobRowDelegate final : public QStyledItemDelegate
{
public:
    TopJobRowDelegate(MaterialLookups lookups, ProjectNameLookup projectName, ScreenTheme theme)
        : m_lookups(std::move(lookups))
        , m_projectName(std::move(projectName))
        , m_theme(std::move(theme))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The spacing of 4 is part of the item, and paint() leaves it empty under a box 40 high.
        return {option.rect.width(), kTopJobRowHeight + kTopJobRowSpacing};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const StockTransaction *job = TopJobRows::rowAt(index);
        // Leaves before save(), so that save() and restore() stay paired.
        if (!job)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect box(option.rect.left(), option.rect.top(), option.rect.width(), kTopJobRowHeight);
        // Rows counted from one: the first, third, fifth are tinted.
        painter->setPen(QPen(m_theme(colours::kSurfaceMuted), 1));
        painter->setBrush(m_theme(index.row() % 2 == 0 ? kTopJobTint : colours::kSurface));
        painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const std::vector<QRect> columns = columnRects(box, kTopJobWeights);
        const QFont plain = AppFonts::ui(12, 500);
        const QFont mono = topJobMonoFont();

        painter->setPen(Qt::NoPen);
        painter->setBrush(m_theme(m_lookups.colour(job->materialId)));
        // With its centre 3 in and a radius of 3, the dot fills the first 6 pixels of the column;
        // the name starts at 12.
        painter->drawEllipse(QPointF(columns[0].left() + 3, box.center().y() + 0.5), 3, 3);
        painter->setFont(AppFonts::ui(12, 600));
        painter->setPen(m_theme(colours::kInk));
        const QRect name = columns[0].adjusted(12, 0, -8, 0);
        painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(m_lookups.name(job->materialId), Qt::ElideRight, name.width()));
        painter->setFont(plain);
        painter->setPen(m_theme(colours::kInkSoft));
        painter->drawText(columns[1], Qt::AlignLeft | Qt::AlignVCenter, topJobDate(job->createdAt));

        if (const std::optional<QString> project = topJobProject(job->projectId, m_projectName)) {
            const QFontMetrics metrics(mono);
            // The chip stays 12 short of the column and pads its text by 6 on either side. A
            // column 150 wide gives room 138 and text of up to 126; a text 60 wide makes a chip of
            // 72. Both limits stop at 0 in a narrow column.
            const int room = std::max(0, columns[2].width() - 12);
            const QString text = metrics.elidedText(*project, Qt::ElideRight, std::max(0, room - 12));
            const QRectF chip(columns[2].left(), box.center().y() - 10, std::min(room, metrics.horizontalAdvance(text) + 12), 20);
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            painter->drawRoundedRect(chip, 5, 5);
            painter->setFont(mono);
            painter->setPen(m_theme(colours::kInkMuted));
            painter->drawText(chip, Qt::AlignCenter, text);
        } else {
            // The font is still the date's, since just the chip's branch changes it.
            painter->setPen(m_theme(kTopJobNoneInk));
            painter->drawText(columns[2], Qt::AlignLeft | Qt::AlignVCenter, kTopJobNone);
        }
        // The chip may have left its font behind, so both branches set their own. A missing and an
        // empty barcode read the same.
        if (job->barcode && !job->barcode->isEmpty()) {
            painter->setFont(mono);
            painter->setPen(m_theme(colours::kInkMuted));
            painter->drawText(columns[3], Qt::AlignLeft | Qt::AlignVCenter, topJobBarcode(*job->barcode));
        } else {
            painter->setFont(plain);
            painter->setPen(m_theme(kTopJobNoneInk));
            painter->drawText(columns[3].adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, kTopJobNone);
        }
        painter->setFont(AppFonts::ui(12, 700));
        painter->setPen(m_theme(colours::kInk));
        painter->drawText(columns[4], Qt::AlignLeft | Qt::AlignVCenter,
                          fmtQty(job->quantity) + QLatin1Char(' ') + m_lookups.unit(job->materialId));
        painter->restore();
    }

private:
    MaterialLookups m_lookups;
    ProjectNameLookup m_projectName;
    ScreenTheme m_theme;
};

} // namespace

QWidget *makeTopJobsTable(const std::vector<StockTransaction> &jobs, const MaterialLookups &lookups, ProjectNameLookup projectName,
                          const ScreenTheme &theme)
{
    if (jobs.empty())
        return noData(QStringLiteral("No job data in this period"), theme);
    // The lookups are captured by value, since the model can call this function after the factory
    // has returned.
    auto *model = new TopJobRows([](const StockTransaction &job) { return job.id; },
                                 [lookups](const StockTransaction &job) {
                                     return lookups.name(job.materialId) + QLatin1Char(' ') + topJobDate(job.createdAt) + QLatin1Char(' ') +
                                            fmtQty(job.quantity);
                                 });
    model->setRows(jobs);
    // Height and spacing must be the ones sizeHint() adds up. The project lookup can be moved
    // because this is its last use.
    auto *rows = new ReportRowsView(model, new TopJobRowDelegate(lookups, std::move(projectName), theme), kTopJobRowHeight, kTopJobRowSpacing);
    auto *table = new ReportTable({QStringLiteral("MATERIAL"), QStringLiteral("DATE"), QStringLiteral("PROJECT"), QStringLiteral("BARCODE"),
                                   QStringLiteral("QUANTITY")},
                                  kTopJobWeights, rows, theme);
    table->setObjectName(QStringLiteral("topJobsTable"));
    return table;
}

} // namespace oz
