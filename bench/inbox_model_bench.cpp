// The inbox feed's cost per row: what the list view asks of the model for 5,000 held
// activities, and what painting one screenful costs, independent of how many are held.
#include "screens/shell/inbox/inbox_item_delegate.h"
#include "screens/shell/inbox/inbox_list_model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Times the inbox model's data calls and the delegate's painting over one shared set of 5,000
// activities. The model is filled on the first call and kept for both benchmarks, so whichever
// runs first pays for filling it before its timed loop. One benchmark walks the rows one at a
// time; the other paints enough rows to cover an image and then moves its starting row on.
oz::InboxListModel &inboxBenchModel()
{
    static oz::InboxListModel model;
    if (model.items().empty()) {
        std::vector<oz::InboxItem> items;
        for (int id = 5000; id > 0; --id) {
            oz::TaskActivity activity;
            activity.id = id;
            // Type and metadata hang on the same remainder and must stay in step: ids divisible by
            // 3 get a message, the others a pair of stages.
            activity.type = id % 3 ? oz::ActivityType::stageForward : oz::ActivityType::taskCreated;
            activity.taskName = QStringLiteral("Banner %1").arg(id);
            activity.actorName = QStringLiteral("Ada Stone");
            activity.metadata = tk::Json::parse(id % 3 ? R"({"fromStage":"pending","toStage":"designing"})" : R"({"message":"Proof attached"})");
            items.push_back(oz::InboxItem::fromActivity(std::move(activity)));
        }
        model.setItems(std::move(items));
    }
    return model;
}

void BM_InboxModelData(benchmark::State &state)
{
    oz::InboxListModel &model = inboxBenchModel();
    int row = 0;
    for (auto _ : state) {
        const QModelIndex index = model.index(row);
        benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
        benchmark::DoNotOptimize(model.data(index, oz::InboxListModel::SeenRole));
        // Wraps before the footer row, so the footer is never asked for.
        row = (row + 1) % model.footerRow();
    }
}
BENCHMARK(BM_InboxModelData);

void BM_InboxPaintScreenful(benchmark::State &state)
{
    oz::InboxListModel &model = inboxBenchModel();
    oz::InboxItemDelegate delegate;
    QImage canvas(760, 700, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&canvas);
        int y = 0;
        // Runs until the rows cover the canvas, so the last one may reach past its bottom edge.
        // Each height must be above zero for the loop to end.
        for (int row = first; y < canvas.height(); ++row) {
            const QModelIndex index = model.index(row);
            option.rect = QRect(0, y, canvas.width(), delegate.sizeHint(option, index).height());
            delegate.paint(&painter, option, index);
            y += option.rect.height();
        }
        // A step of 97 brings different rows into each pass, and the 20 held back keep the start
        // clear of the footer. With the footer at row 5000, a start of 4947 is followed by 64.
        first = (first + 97) % (model.footerRow() - 20);
    }
    // The delegate's own count, not divided by the number of iterations.
    state.counters["rows_painted"] = double(delegate.paints());
}
BENCHMARK(BM_InboxPaintScreenful);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application is made, as Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
