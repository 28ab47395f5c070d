/*
 * Shows what a batch opens into: painted figures with a usage bar, cards made from its note, and a
 * history of stock-outs. The constructor builds the fixed frame once; render then fills it,
 * working out one BatchUsage from the quantity and the consumptions it is given before passing on
 * to the note and the history. The figures are replaced on every call, the note cards are rebuilt
 * when the note text differs from the last one, and history rows are matched to earlier ones by
 * object name and reused. Nothing here sorts the consumptions, so they must arrive in display
 * order.
 */
#include "screens/materials/batch_detail_panel.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/batch_meta_card.h"
#include "screens/materials/batch_rules.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/count_pill.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock.h"
#include "screens/materials/section_label.h"
#include "screens/materials/stock_dates.h"
#include "screens/materials/stock_note_tags.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// Pixel sizes shared by InfoCard::render, which adds them up to the card's height, and its
// paintEvent, which steps down by them; the two must go on using the same values.
constexpr int kInfoRowHeight = 36;
constexpr int kUsageHeight = 34;
constexpr int kInfoPadding = 12;

QString usedText(const BatchUsage &usage)
{
    return QString::number(usage.percentUsed) + QStringLiteral("% used");
}

// The note card's amber: a pale tint with a stripe of the full colour at its left edge.
class NoteCard final : public QWidget
{
public:
    explicit NoteCard(ScreenTheme theme) : m_theme(std::move(theme)) { setObjectName(QStringLiteral("batchNoteCard")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // The clip has to be set before the fills: both are plain rectangles, and the clip is what
        // rounds the card and the outer corners of the stripe.
        painter.setClipPath(card);
        painter.fillRect(rect(), m_theme(colours::kWarningSoft));
        painter.fillRect(QRect(0, 0, 3, height()), m_theme(colours::kWarning));
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The four figures of the batch, each on its line, and the usage bar under them when the batch
// has a quantity: all painted.
class BatchDetailPanel::InfoCard final : public QWidget
{
public:
    explicit InfoCard(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("batchFigures"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void render(std::vector<InfoRow> rows, std::optional<BatchUsage> usage)
    {
        m_rows = std::move(rows);
        m_usage = usage;
        // Half the padding lies above the rows and half below. Four rows with the bar make 12 + 4
        // * 36 + 34 = 190, without it 156. The painting does not scale to the widget, so the
        // height is set again with each new content.
        setFixedHeight(kInfoPadding / 2 * 2 + int(m_rows.size()) * kInfoRowHeight + (m_usage ? kUsageHeight : 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
        const qreal left = kInfoPadding;
        const qreal right = width() - kInfoPadding;
        qreal top = kInfoPadding / 2.0;
        for (std::size_t index = 0; index < m_rows.size(); ++index) {
            const InfoRow &row = m_rows[index];
            // One 36-pixel band per row. The icon is centred in it, the label starts 24 in to
            // clear the icon, and the value is right-aligned over the same band. Neither text is
            // elided, so both have to be short enough to share the line.
            const QRectF line(left, top, right - left, kInfoRowHeight);
            paintLineDrawing(painter, row.icon, QRectF(line.left(), line.center().y() - 8, 16, 16), m_theme(colours::kInkFaint));
            painter.setFont(AppFonts::ui(12, 500));
            painter.setPen(m_theme(colours::kInkMuted));
            painter.drawText(line.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, row.label);
            tk::PaintedTextProbe::report(painter, line.adjusted(24, 0, 0, 0), row.label, row.label, tk::PaintedTextProbe::Cut::notAsked);
            painter.setFont(AppFonts::ui(13, 700));
            painter.setPen(m_theme(row.colour));
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, row.value);
            tk::PaintedTextProbe::report(painter, line, row.value, row.value, tk::PaintedTextProbe::Cut::notAsked);
            // The hairline separates a row from what follows it, so the last row gets one when the
            // usage bar stands below it and none otherwise.
            if (index + 1 < m_rows.size() || m_usage)
                painter.fillRect(QRectF(left, line.bottom() - 0.5, line.width(), 1), m_theme(colours::kSurfaceMuted));
            top += kInfoRowHeight;
        }
        if (!m_usage)
            return;
        const QString text = usedText(*m_usage);
        painter.setFont(AppFonts::ui(11, 600));
        // Measured with the painter's current font, so this has to come after setFont.
        const qreal textWidth = painter.fontMetrics().horizontalAdvance(text);
        const QRectF area(left, top, right - left, kUsageHeight);
        // The track takes what the percentage text leaves, less a gap of 10: in an area 300 wide,
        // a text of 60 gives a track of 230.
        const QRectF track(area.left(), area.center().y() - 3, area.width() - textWidth - 10, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(track, 3, 3);
        // An unused batch shows the bare track. Otherwise the fill is the share of the track's
        // width: 0.25 of 230 is 57.5.
        if (m_usage->usedShare > 0) {
            painter.setBrush(m_theme(m_usage->level));
            painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * m_usage->usedShare, track.height())), 3, 3);
        }
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, text);
        tk::PaintedTextProbe::report(painter, area, text, text, tk::PaintedTextProbe::Cut::notAsked);
    }

private:
    ScreenTheme m_theme;
    std::vector<InfoRow> m_rows;
    std::optional<BatchUsage> m_usage;
};

// The initialisers read m_theme, not the parameter, which has been moved from by then. They run in
// declaration order, so m_theme must stay declared before the widgets that take it, and m_history
// before the layout installed on it.
BatchDetailPanel::BatchDetailPanel(ConsumptionLookups lookups, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_lookups(std::move(lookups))
    , m_theme(std::move(theme))
    , m_info(new InfoCard(m_theme))
    , m_noteSlot(new QVBoxLayout)
    , m_events(countPill(QStringLiteral("eventCount"), m_theme))
    , m_history(new BorderedBox(QStringLiteral("history"), {.fill = colours::kSurface, .border = colours::kBorder, .radius = radius::k10}, m_theme))
    , m_historyRows(new QVBoxLayout(m_history))
    , m_noConsumption(new BorderedBox(QStringLiteral("noConsumption"), {.fill = colours::kSurface, .border = colours::kBorder, .radius = radius::k10}, m_theme))
{
    setObjectName(QStringLiteral("batchDetail"));
    m_noteSlot->setContentsMargins(0, 0, 0, 0);
    m_noteSlot->setSpacing(space::k10);
    m_historyRows->setContentsMargins(0, 0, 0, 0);
    m_historyRows->setSpacing(0);

    auto *mark = new TintedTile({.fill = colours::kDangerTint, .radius = radius::k6, .icon = materialIcons::kOutgoing, .iconColour = colours::kDanger, .iconSide = 12},
                                m_theme);
    mark->setFixedSize(22, 22);
    auto *historyHead = new QHBoxLayout;
    historyHead->setSpacing(space::k8);
    historyHead->addWidget(mark);
    historyHead->addWidget(plainLineLabel(QStringLiteral("historyTitle"), QStringLiteral("History"), AppFonts::ui(13, 700), m_theme, colours::kInk), 1);
    historyHead->addWidget(m_events);

    auto *empty = new QVBoxLayout(m_noConsumption);
    empty->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    empty->setSpacing(space::k4);
    auto *box = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k8, .icon = materialIcons::kCube, .iconColour = colours::kInkFaint, .iconSide = 16},
                               m_theme);
    box->setFixedSize(32, 32);
    empty->addWidget(box, 0, Qt::AlignHCenter);
    empty->addWidget(plainLabel(QStringLiteral("noConsumptionTitle"), QStringLiteral("No consumption yet"), AppFonts::ui(13, 600), m_theme, colours::kInkSlate));
    empty->addWidget(plainLabel(QStringLiteral("noConsumptionText"), QStringLiteral("This batch has not been used in any job"), type::caption(), m_theme,
                                colours::kInkFaint));

    // The widgets and layouts made above get their parent when this column takes them in. The
    // history box and the empty state both have a place in it, and renderHistory shows one of the
    // two.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    column->addWidget(m_info);
    column->addLayout(m_noteSlot);
    column->addSpacing(space::k4);
    column->addLayout(historyHead);
    column->addWidget(m_history);
    column->addWidget(m_noConsumption);
}

// For a batch of 50 with 12.5 consumed, the rows read 50, 12.5 and 37.5 left, and the bar says 25%
// used. These come from the consumptions passed in, not from batch.remaining().
void BatchDetailPanel::render(const StockTransaction &batch, const std::vector<StockTransaction> &consumptions, const QString &unit)
{
    const BatchUsage usage = batchUsageOf(batch.quantity, consumptions);
    const auto withUnit = [&unit](double value) { return fmtStock(value) + QLatin1Char(' ') + unit; };
    // Remaining plus consumed gives back the batch's quantity, even when more was consumed than
    // received, as batchUsageOf does not clamp the remainder. With nothing consumed the third row
    // shows a dash in a fainter colour, and without a positive quantity no usage is passed, which
    // drops the bar.
    m_info->render({{materialIcons::kCalendar, QStringLiteral("Received"), receivedText(batch.createdAt), colours::kInkSlate},
                    {materialIcons::kPlusCircle, QStringLiteral("Original Qty"), withUnit(usage.remaining + usage.consumed), colours::kSuccess},
                    usage.consumed > 0 ? InfoRow{materialIcons::kMinusCircle, QStringLiteral("Total Consumed"), withUnit(usage.consumed), colours::kDanger}
                                       : InfoRow{materialIcons::kMinusCircle, QStringLiteral("Total Consumed"), QStringLiteral("–"), colours::kBorderStrong},
                    {materialIcons::kCube, QStringLiteral("Remaining"), withUnit(usage.remaining), usage.level}},
                   batch.quantity > 0 ? std::optional(usage) : std::nullopt);
    renderNote(batch, unit);
    renderHistory(consumptions, unit);
}

void BatchDetailPanel::renderNote(const StockTransaction &batch, const QString &unit)
{
    // A batch's note does not change while it is shown: the cards are made once.
    const QString note = batch.notes.value_or(QString());
    // An optional without a value equals no string, so the first render gets past this check even
    // with an empty note.
    if (m_renderedNote == note)
        return;
    m_renderedNote = note;
    // Empties the slot before it is filled again. A layout item does not own its widget, so the
    // two are deleted separately.
    while (QLayoutItem *item = m_noteSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The card this pointed to has just been deleted. It stays null when the note holds no batch
    // tag, so callers of metaCard() must expect that.
    m_metaCard = nullptr;
    if (const std::optional<BatchMeta> meta = BatchMeta::fromNote(note)) {
        m_metaCard = new BatchMetaCard(*meta, unit, m_theme);
        m_noteSlot->addWidget(m_metaCard);
    }
    if (note.trimmed().isEmpty())
        return;
    auto *noteCard = new NoteCard(m_theme);
    auto *column = new QVBoxLayout(noteCard);
    column->setContentsMargins(space::k14, space::k10, space::k12, space::k12);
    column->setSpacing(space::k6);
    auto *head = new QHBoxLayout;
    head->setSpacing(space::k6);
    auto *icon = new TintedTile({.fill = colours::kWarningSoft, .radius = radius::k4, .icon = materialIcons::kNote, .iconColour = colours::kWarningInk, .iconSide = 14},
                                m_theme);
    icon->setFixedSize(16, 16);
    head->addWidget(icon);
    head->addWidget(sectionLabel(QStringLiteral("batchNoteCaption"), QStringLiteral("Batch note"), m_theme), 1);
    column->addLayout(head);
    // The text is shown without the tag, whose values have their place in the card above.
    column->addWidget(plainParagraph(QStringLiteral("batchNote"), stripBatchTag(note), type::bodySmall(), m_theme, colours::kInkSoft));
    m_noteSlot->addWidget(noteCard);
}

// Brings the rows in line with the list while keeping the widgets of stock-outs already shown: old
// rows are looked up by key, missing ones created, each put at its index, and the leftovers
// deleted.
void BatchDetailPanel::renderHistory(const std::vector<StockTransaction> &consumptions, const QString &unit)
{
    m_events->setText(eventCountText(int(consumptions.size())));
    // Keyed by object name, so a row is found again only if its name equals the "consumption_" key
    // built below from the id.
    std::map<QString, ConsumptionRow *> kept;
    for (ConsumptionRow *row : m_rows)
        kept.emplace(row->objectName(), row);
    std::vector<ConsumptionRow *> shown;
    for (std::size_t index = 0; index < consumptions.size(); ++index) {
        const StockTransaction &consumption = consumptions[index];
        const QString key = QStringLiteral("consumption_") + consumption.id;
        ConsumptionRow *row = nullptr;
        if (auto found = kept.find(key); found != kept.end()) {
            row = found->second;
            // Taken out of the map once reused, since whatever remains there after the loop is
            // deleted.
            kept.erase(found);
        } else {
            row = new ConsumptionRow(consumption, m_lookups, m_theme);
        }
        // Reused rows are rendered too: their data, the unit or their being last may have changed,
        // for instance when another stock-out joins the list.
        row->render(consumption, unit, index + 1 == consumptions.size());
        // Inserting a widget the layout already holds moves it, so reused rows end up in the new
        // order and stale ones are pushed behind them.
        m_historyRows->insertWidget(int(index), row);
        shown.push_back(row);
    }
    // These rows have no stock-out in the new list. Deleting a widget also removes it from its
    // layout. m_rows still holds the old pointers at this point and must be replaced before
    // anything reads it.
    for (const auto &[key, row] : kept)
        delete row;
    m_rows = std::move(shown);
    m_history->setVisible(!m_rows.empty());
    m_noConsumption->setVisible(m_rows.empty());
}

} // namespace oz
