/*
 * Shows the stock held by materialNotifierProvider as cards with figures, filter chips and a
 * search field. The constructor builds the sections and then subscribes; from there a new state, a
 * typed letter or a tapped chip leads to render(), which works everything out again from the held
 * materials, m_filter and the search text. refresh() starts a load and returns no result: the
 * outcome comes back through the subscription. The two floating buttons lie outside the layout and
 * are placed by hand.
 */
#include "screens/materials/materials_stock_screen.h"

#include "components/busy_overlay.h"
#include "components/phone_kit/phone_search_bar.h"
#include "components/plain_label.h"
#include "components/pull_to_refresh.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/tinted_tile.h"
#include "core/args/route_names.h"
#include "core/args/stock_entry_args.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/material_notifier.h"
#include "providers/material_provider.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock_transactions_screen.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_stock_rules.h"
#include "screens/materials/phone_csv_import.h"
#include "screens/materials/stock_entry_screen.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_material_card_delegate.h"
#include "screens/materials/stock_page_bar.h"
#include "screens/materials/stock_stat_card.h"
#include "screens/materials/stock_icons.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {
namespace {

// A raw colour: the tiles receive it together with the theme, while PullToRefresh is given it
// already passed through m_theme.
constexpr QRgb kStockListBlue = 0xFF2563EB;

} // namespace

// The floating buttons get this page as parent at once because no layout will adopt them. The
// stack and the list start without a parent and receive one when they are added further down.
MaterialsStockScreen::MaterialsStockScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_filter(kStockListAll)
    , m_rows(new MaterialTableModel(this))
    , m_content(new QStackedWidget)
    , m_list(new QListView)
    , m_floatingImport(new RoleButton(QStringLiteral("floatingImportCsv"), QStringLiteral("Import CSV"), ButtonRole::outlined, m_theme, this))
    , m_floatingEntry(new RoleButton(QStringLiteral("floatingStockEntry"), QStringLiteral("Stock Entry"), ButtonRole::primary, m_theme, this))
{
    setObjectName(QStringLiteral("materialsStockScreen"));
    m_list->setObjectName(QStringLiteral("stockMaterialList"));
    // The model holds the filtered rows, not the full stock; render() replaces them as a whole.
    m_list->setModel(m_rows);
    m_list->setItemDelegate(new StockMaterialCardDelegate(m_theme, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lays the cards out again when the view is resized, so they follow the new width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    keepSlimScrollBar(m_list, m_theme);
    // clicked is emitted even with selection turned off. A row without a material or without an id
    // cannot be opened, so a tap on it does nothing.
    connect(m_list, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (const MaterialModel *material = MaterialTableModel::rowAt(index); material && material->id)
            openMaterial(*material->id);
    });
    m_pull = new PullToRefresh(m_list, [this] { refresh(); }, m_theme(kStockListBlue), m_theme);
    // The order fixes the stack's indices, 0 for the list and 1 for the empty state, and render()
    // switches by these numbers.
    m_content->addWidget(m_list);
    m_content->addWidget(buildEmptyState());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildHeader());
    page->addSpacing(space::k12);
    page->addWidget(buildSearch());
    page->addSpacing(space::k16);
    page->addWidget(buildStats());
    page->addSpacing(space::k16);
    page->addWidget(buildChips());
    page->addSpacing(space::k12);
    // The one section with a stretch: it takes the height that the header, search, figures and
    // chips leave over.
    page->addWidget(m_content, 1);

    m_floatingImport->setButtonSize(ButtonSize::medium);
    m_floatingImport->setKitIcon(AppIcon::FolderOpen);
    connect(m_floatingImport, &QAbstractButton::clicked, this, [this] { openImport(); });
    m_floatingEntry->setButtonSize(ButtonSize::medium);
    m_floatingEntry->setKitIcon(FormIcon::Plus);
    connect(m_floatingEntry, &QAbstractButton::clicked, this, [this] { openStockEntry(); });

    // Must stay after the sections are built. fireImmediately runs the callback during this call,
    // and render() then indexes m_stats and m_chips, which buildStats() and buildChips() fill.
    m_ref.listen(
        materialNotifierProvider, this,
        [this](const MaterialState &, const MaterialState &state) {
            // render() reads the held state for itself; the argument is needed here just for its
            // loading flag.
            render();
            followBusy(state.isLoading);
        },
        {.fireImmediately = true});
    // The load waits for the frame that first shows the page.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

QWidget *MaterialsStockScreen::buildHeader()
{
    auto *mark = new TintedTile({.fill = kStockListBlue, .radius = radius::k8, .icon = materialIcons::kCube,
                                 .iconColour = 0xFFFFFFFF, .iconSide = 20},
                                m_theme);
    mark->setObjectName(QStringLiteral("stockListMark"));
    mark->setFixedSize(36, 36);
    return new StockPageBar({.title = QStringLiteral("Materials Stock"),
                             .onBack = [this] {
                                 if (tk::Navigator *navigator = tk::Navigator::of(this))
                                     navigator->popIfTop(this);
                             },
                             .trailing = mark},
                            m_theme);
}

QWidget *MaterialsStockScreen::buildSearch()
{
    const PhoneSearchBar bar = phoneSearchBar(QStringLiteral("stockSearch"), QStringLiteral("Search"), materialIcons::kSearch, m_theme);
    m_search = bar.field;
    // Typing filters the materials already held and sends no request.
    connect(m_search, &QLineEdit::textChanged, this, [this] { render(); });
    return bar.band;
}

QWidget *MaterialsStockScreen::buildStats()
{
    auto *band = new QWidget;
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(space::k16, 0, space::k16, 0);
    row->setSpacing(space::k12);
    // The order is a contract with render(), which writes total, low and critical to m_stats by
    // position. A card added or moved here needs the same change there.
    const struct {
        const char *objectName;
        const char *icon;
        QRgb colour;
        QString label;
    } stats[] = {
        {"totalMaterialsStat", materialIcons::kLayers, kStockListBlue, QStringLiteral("Total Materials")},
        {"lowStockStat", materialIcons::kWarning, 0xFFF59E0B, kStockListLow},
        {"criticalStockStat", materialIcons::kErrorCircle, 0xFFD53D3C, kStockListCritical},
    };
    for (const auto &stat : stats) {
        auto *card = new StockStatCard(QString::fromLatin1(stat.objectName), stat.icon, stat.colour, stat.label, m_theme);
        m_stats.push_back(card);
        row->addWidget(card, 1);
    }
    return band;
}

QWidget *MaterialsStockScreen::buildChips()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(space::k16, 0, space::k16, 0);
    row->setSpacing(space::k8);
    // The label is also the filter's value: a tap stores it in m_filter, and render() marks the
    // chip whose text equals it. The order must match chipCounts in render().
    for (const QString &label : {kStockListAll, kStockListLow, kStockListCritical}) {
        auto *chip = new StockFilterChip(label, m_theme);
        connect(chip, &QAbstractButton::clicked, this, [this, label] { selectFilter(label); });
        m_chips.push_back(chip);
        row->addWidget(chip);
    }
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("stockChipScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip fills a wide page but keeps its minimum width on a narrow one, where it runs past
    // the edge and scrolls without a visible bar.
    scroll->setWidgetResizable(true);
    scroll->setWidget(strip);
    // Measured once the chips are in the strip. Without a fixed height the scroll area would ask
    // for its own default height instead of one row of chips.
    scroll->setFixedHeight(strip->sizeHint().height());
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() switches on the inner widget's background fill, so the rule names
    // that widget as well as the area; the page's colour then shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    return scroll;
}

// Builds the stack's second page. It sits in a scroll area so that a short window can still reach
// the buttons, and so that it can be pulled to refresh like the list.
QWidget *MaterialsStockScreen::buildEmptyState()
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("stockEmptyState"));
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(space::k24, 0, space::k24, space::k24);
    column->setSpacing(space::k8);
    // A thirtieth of the screen's height above the picture.
    auto *gap = new QWidget;
    // resizeEvent() finds the gap by this name and sets its height; a rename has to be made in
    // both places.
    gap->setObjectName(QStringLiteral("stockEmptyGap"));
    column->addWidget(gap);
    auto *picture = new TintedTile({.fill = 0xFFDBEAFE, .radius = -1, .icon = materialIcons::kInbox,
                                    .iconColour = kStockListBlue, .iconSide = 44},
                                   m_theme);
    picture->setFixedSize(96, 96);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addSpacing(space::k12);
    QLabel *title = plainLabel(QStringLiteral("stockEmptyTitle"), QStringLiteral("No Materials"), AppFonts::ui(18, 600), m_theme, colours::kInk);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel *text = plainLabel(QStringLiteral("stockEmptyText"),
                              QStringLiteral("Import your existing Materials and Stock data or start a manual entry"),
                              type::body(), m_theme, colours::kInkMuted);
    text->setAlignment(Qt::AlignCenter);
    // Unwrapped, the label would ask for the sentence's full width, and with the horizontal bar
    // off its end could be cut from view.
    text->setWordWrap(true);
    column->addWidget(text);
    column->addSpacing(space::k16);
    m_emptyImport = new RoleButton(QStringLiteral("emptyImportCsv"), QStringLiteral("Import CSV"), ButtonRole::primary, m_theme);
    m_emptyImport->setKitIcon(AppIcon::FolderOpen);
    m_emptyImport->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_emptyImport, &QAbstractButton::clicked, this, [this] { openImport(); });
    column->addWidget(m_emptyImport);
    m_emptyEntry = new RoleButton(QStringLiteral("emptyStockEntry"), QStringLiteral("Stock Entry"), ButtonRole::text, m_theme);
    connect(m_emptyEntry, &QAbstractButton::clicked, this, [this] {
        // A manual stock-in: the route takes neither a material nor a batch.
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            (void)navigator->pushNamed(routes::kStockInEntry, StockEntryArgs{});
    });
    m_emptyEntry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(m_emptyEntry);
    column->addStretch(1);

    // The list is hidden while this page shows, so its PullToRefresh cannot be reached; this area
    // gets one of its own.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("stockEmptyScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(empty);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    (void)new PullToRefresh(scroll, [this] { refresh(); }, m_theme(kStockListBlue), m_theme);
    return scroll;
}

// The label is stored unchecked. One that names neither the low nor the critical filter would show
// the whole list, with no chip marked unless its text matches.
void MaterialsStockScreen::selectFilter(const QString &label)
{
    m_filter = label;
    render();
}

// Can be called at any time after construction, since it rebuilds the view from current values and
// keeps no earlier result. The figures are counted over the held materials before filtering, so
// neither the search nor a chip changes them.
void MaterialsStockScreen::render()
{
    const std::vector<MaterialModel> &materials = m_ref.read(materialNotifierProvider).materials;
    const StockListCounts counts = stockListCountsOf(materials);
    m_stats[0]->setValue(counts.total);
    m_stats[1]->setValue(counts.low);
    m_stats[2]->setValue(counts.critical);
    // Parallel to m_chips: with 10 materials, 3 of them low and 1 critical, the chips show 10, 3
    // and 1 whichever is selected.
    const int chipCounts[] = {counts.total, counts.low, counts.critical};
    for (std::size_t at = 0; at < m_chips.size(); ++at)
        m_chips[at]->render(chipCounts[at], m_chips[at]->text() == m_filter);
    // m_search is set in buildSearch(); the null check lets a render() before that count as an
    // empty search.
    std::vector<MaterialModel> shown = stockListShown(materials, m_filter, m_search ? m_search->text() : QString());
    // Asked before the vector is moved into the model, after which its content can no longer be
    // relied on.
    const bool nothing = shown.empty();
    m_rows->setRows(std::move(shown));
    // The last card's extra room moves with the list's end.
    m_list->doItemsLayout();
    // An empty result can mean that nothing is held or that the filter and search match nothing;
    // both lead to index 1.
    m_content->setCurrentIndex(nothing ? 1 : 0);
    // The empty state has an import and an entry button of its own, so the floating pair is hidden
    // beside it.
    m_floatingImport->setVisible(!nothing);
    m_floatingEntry->setVisible(!nothing);
    placeFloatingButtons();
}

// Acts on changes alone, with m_busy as the memory of an open overlay. States of loading, loading,
// done give one show() and one dismiss(), and a state that is not loading does nothing when no
// overlay is open.
void MaterialsStockScreen::followBusy(bool loading)
{
    if (loading && !m_busy)
        m_busy = BusyOverlay::show(this);
    else if (!loading && m_busy) {
        m_busy->dismiss();
        // Cleared so that the next load opens a new overlay; a pointer left set would make the
        // first branch skip it.
        m_busy = nullptr;
    }
}

// Called once by the timer after construction and again by a pull on the list or on the empty
// state. The new rows and the loading flag arrive through the listener.
void MaterialsStockScreen::refresh()
{
    // A failed load keeps the held list: the holder records the error and the page shows the rest.
    tk::launch(this, m_ref.notifier(materialNotifierProvider).fetchMaterials());
}

void MaterialsStockScreen::openImport()
{
    PhoneCsvImport::showImportDialog(this, m_ref, m_theme);
}

// Builds the entry page directly, whereas the empty state's button opens the same route by name
// with default StockEntryArgs. A change to what a manual entry starts with concerns both.
void MaterialsStockScreen::openStockEntry()
{
    // release() gives up this function's ownership, as push() is handed the bare pointer. With no
    // navigator the page is not created at all.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->push(StockEntryScreen::stockin(m_ref, std::nullopt, m_theme).release(), routes::kStockInEntry);
}

// Reached from a tap on a card, whose handler has already made sure that the id is present.
void MaterialsStockScreen::openMaterial(const QString &materialId)
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->push(new MaterialStockTransactionsScreen(m_ref, materialId, m_theme), routes::kMaterialsTransactions);
}

void MaterialsStockScreen::paintEvent(QPaintEvent *)
{
    // The list, the chip strip and the empty state are transparent, so this fill is their
    // background too.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void MaterialsStockScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Whole-number division: a page 900 high gives a gap of 30, and so does one of 929.
    if (auto *gap = findChild<QWidget *>(QStringLiteral("stockEmptyGap")))
        gap->setFixedHeight(height() / 30);
    placeFloatingButtons();
}

// Anchors the pair to the bottom right corner, entry below and import above. It runs on a resize
// because the corner moves, and at the end of render() after the buttons' visibility is set.
void MaterialsStockScreen::placeFloatingButtons()
{
    const QSize entry = m_floatingEntry->sizeHint();
    const QSize import = m_floatingImport->sizeHint();
    const int right = width() - space::k20;
    // Worked out from the bottom up: the entry button's top is found first, and the import button
    // is then stacked on it.
    const int entryTop = height() - entry.height() - space::k24;
    m_floatingEntry->setGeometry(right - entry.width(), entryTop, entry.width(), entry.height());
    // The right edges line up although the widths may differ, since each left edge is found by
    // subtracting the button's own width from `right`.
    m_floatingImport->setGeometry(right - import.width(), entryTop - space::k12 - import.height(), import.width(), import.height());
    // The buttons were created before the layout adopted the other sections, and later children
    // lie on top of earlier ones. Without raise() the list would cover them and take their clicks.
    m_floatingImport->raise();
    m_floatingEntry->raise();
}

} // namespace oz
