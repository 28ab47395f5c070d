/*
 * Shows one material's stock movements from the shared material state and opens details sheets
 * over them. The watch set up in the constructor copies the material, its movements and its load
 * phase into members, then render() draws everything from those, so a filter change or a found
 * creator name only calls render() again. The content widgets are built on the first render that
 * has a material. Creator names are looked up one by one, and each name found updates both the
 * cards and the open sheet.
 */
#include "screens/materials/material_stock_transactions_screen.h"

#include "components/busy_overlay.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/models/member.h"
#include "core/models/project.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "notifiers/material_notifier.h"
#include "notifiers/member_notifier.h"
#include "providers/material_provider.h"
#include "providers/member_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/materials/drawer_scroll_area.h"
#include "screens/materials/export_barcode_to_jpg.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/stock_details_sheet.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_icons.h"
#include "screens/materials/stock_page_bar.h"
#include "screens/materials/stock_summary_card.h"
#include "screens/materials/stock_transaction_card.h"
#include "screens/materials/stock_transaction_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

namespace {

// Positions in m_faces, so they follow the order the faces are added: loading and failed in the
// constructor, the shown page last, in buildContent().
constexpr int kTransactionFaceLoading = 0;
constexpr int kTransactionFaceFailed = 1;
constexpr int kTransactionFaceShown = 2;

// The long unit after a quantity: "5.0 meters".
QString stockQuantityText(double quantity, const MaterialModel &material)
{
    return shortestDecimalText(quantity) + QLatin1Char(' ') + material.unit();
}

void launchBarcodeExport(StockDetailsSheet *sheet, QPointer<ProductBarcode> label)
{
    tk::launch(sheet, exportToJpg(sheet, std::move(label)));
}

} // namespace

MaterialStockTransactionsScreen::MaterialStockTransactionsScreen(tk::Ref ref, QString materialId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_materialId(std::move(materialId))
    , m_theme(std::move(theme))
    , m_selectedFilter(kAllFilter)
    , m_faces(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("materialStockTransactionsScreen"));
    // The loading face is blank; followBusy() puts the progress over it.
    m_faces->addWidget(new QWidget);

    auto *failed = new QWidget;
    auto *failedColumn = new QVBoxLayout(failed);
    failedColumn->setContentsMargins(0, 0, 0, 0);
    failedColumn->addWidget(new StockPageBar({.title = QStringLiteral("Stock transactions"), .onBack = [this] { closePage(); }}, m_theme));
    m_failure = new MaterialsMessage(QStringLiteral("materialLoadFailure"),
                                     {.icon = materialIcons::kErrorCircle,
                                      .title = QStringLiteral("Couldn't load this material"),
                                      .text = QStringLiteral("Check the connection and try again."),
                                      .buttonLabel = QStringLiteral("Try again"),
                                      .onButton = [this] { loadMaterial(); }},
                                     m_theme);
    failedColumn->addWidget(m_failure, 1);
    m_faces->addWidget(failed);

    // The faces above must be in place first, as render() switches between them by position.
    m_ref.watch(materialNotifierProvider, this, [this](const MaterialState &state) {
        m_transactions = state.byMaterial(m_materialId);
        m_phase = state.materialPhase(m_materialId);
        // Only a held material replaces the copy. Once there is one it is never cleared, so a
        // later failed load leaves the page shown instead of putting the failure in its place.
        if (std::optional<MaterialModel> held = state.material(m_materialId))
            m_material = std::move(held);
        render();
    });
    // Behind the push that shows the page, so the progress covers the page's own navigator.
    QTimer::singleShot(0, this, [this] { loadMaterial(); });
}

void MaterialStockTransactionsScreen::loadMaterial()
{
    // The result is not used here: it comes back as a phase and a material through the watch, for
    // the first load and for "Try again" alike.
    MaterialNotifier &materials = m_ref.notifier(materialNotifierProvider);
    tk::launch(&materials, materials.loadMaterial(m_materialId));
}

void MaterialStockTransactionsScreen::buildContent()
{
    // Runs its body once. render() calls this only with a material held, which the title below
    // reads without a test.
    if (m_content)
        return;
    m_content = new QWidget;
    auto *page = new QVBoxLayout(m_content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_bar = new StockPageBar({.title = m_material->name(),
                              .line = QStringLiteral("Stock transactions"),
                              .onBack = [this] { closePage(); },
                              .actions = {{.objectName = QStringLiteral("materialInfoButton"),
                                           .drawing = materialIcons::kInfo,
                                           .toolTip = QStringLiteral("Material details"),
                                           .onTap = [this] { showMaterialDetails(); }}}},
                             m_theme);
    page->addWidget(m_bar);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k24);
    column->setSpacing(0);
    m_summary = new StockSummaryCard(m_theme);
    column->addWidget(m_summary);
    column->addSpacing(space::k16);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(space::k8);
    // The order matters: render() gives each chip its count by position. The label is also the
    // filter's key.
    for (const QString &label : {kAllFilter, kStockInFilter, kStockOutFilter}) {
        auto *chip = new StockFilterChip(label, m_theme);
        connect(chip, &QAbstractButton::clicked, this, [this, label] { selectFilter(label); });
        chips->addWidget(chip);
        m_chips.push_back(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    column->addSpacing(space::k16);
    m_list = new QVBoxLayout;
    m_list->setSpacing(space::k12);
    column->addLayout(m_list);
    m_empty = new QWidget;
    m_empty->setObjectName(QStringLiteral("noTransactions"));
    auto *empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(0, space::k40, 0, space::k40);
    empty->setSpacing(space::k12);
    auto *receipt = new TintedTile({.fill = 0x00000000, .radius = 0, .icon = stockIcons::kReceipt, .iconColour = colours::kInkFaint, .iconSide = 48}, m_theme);
    receipt->setFixedSize(52, 52);
    empty->addWidget(receipt, 0, Qt::AlignHCenter);
    empty->addWidget(plainLabel(QStringLiteral("noTransactionsText"), QStringLiteral("No transactions found"), type::body(), m_theme,
                                colours::kInkMuted));
    column->addWidget(m_empty);
    column->addStretch(1);
    page->addWidget(drawerScrollArea(QStringLiteral("transactionsScroll"), body, m_theme), 1);
    m_faces->addWidget(m_content);
}

void MaterialStockTransactionsScreen::render()
{
    // Before the test for a material, so that a reload shows its progress over the content too.
    followBusy();
    if (!m_material) {
        // Any phase but a failure counts as loading while there is no material.
        m_face = m_phase.isFailed() ? Face::failed : Face::loading;
        m_faces->setCurrentIndex(m_phase.isFailed() ? kTransactionFaceFailed : kTransactionFaceLoading);
        return;
    }
    buildContent();
    m_face = Face::shown;
    m_faces->setCurrentIndex(kTransactionFaceShown);
    const StockTotals totals = stockTotalsOf(m_transactions);
    m_summary->render(*m_material, totals);
    // Counted over all movements, not the filtered ones: with 3 in and 2 out the chips get 5, 3
    // and 2 whichever is selected.
    const int counts[] = {int(m_transactions.size()), totals.stockInCount, totals.stockOutCount};
    for (std::size_t index = 0; index < m_chips.size(); ++index)
        m_chips[index]->render(counts[index], m_chips[index]->text() == m_selectedFilter);
    const std::vector<StockTransaction> shown = filteredTransactions(m_transactions, m_selectedFilter);
    // Only the creators of the movements now listed are asked for; another filter asks for its own
    // when it is picked.
    for (const StockTransaction &transaction : shown)
        askCreator(transaction.createdById);
    renderCards(shown);
}

void MaterialStockTransactionsScreen::renderCards(const std::vector<StockTransaction> &shown)
{
    // One time for the whole list, so that two movements of the same moment get the same age.
    const DateTime now = DateTime::nowUtc();
    QHash<QString, StockTransactionCard *> kept;
    m_shownCards.clear();
    for (const StockTransaction &transaction : shown) {
        // Taken out of m_cards, so what is left there after the loop is no longer listed. With
        // cards a, b and c held and b and d to show, b is reused, d is made, and a and c are
        // deleted. This counts on each id standing once in the list.
        StockTransactionCard *card = m_cards.take(transaction.id);
        if (!card) {
            card = new StockTransactionCard(m_theme);
            // Connected once, when the card is made, and by id: a click finds the movement as it
            // is held then, not as it was when the card was made, and does nothing if it has gone.
            connect(card, &QAbstractButton::clicked, this, [this, id = transaction.id] {
                for (const StockTransaction &held : m_transactions)
                    if (held.id == id)
                        return showTransactionDetails(held);
            });
        }
        // Reused cards are rendered too, as the age, the creator's name or the figures may have
        // changed.
        card->render(transaction, {.unit = m_material->unit(),
                                   .unitShort = m_material->unitShort(),
                                   .timeAgo = timeAgo(transaction.createdAt, now),
                                   .creator = creatorName(transaction.createdById)});
        kept.insert(transaction.id, card);
        m_shownCards.push_back(card);
    }
    qDeleteAll(m_cards);
    m_cards = std::move(kept);
    // The cards in the order of the list, each taken out and put back where it now stands.
    while (QLayoutItem *item = m_list->takeAt(0))
        delete item;
    for (StockTransactionCard *card : m_shownCards) {
        m_list->addWidget(card);
        // After addWidget(), which gives a new card its parent; shown without one it would open as
        // a window of its own.
        card->show();
    }
    m_empty->setVisible(shown.empty());
}

void MaterialStockTransactionsScreen::followBusy()
{
    const bool busy = m_phase.isLoading();
    // At most one overlay at a time, and none for a page that is not visible; a later render while
    // still loading tries again.
    if (busy && !m_busy && isVisible())
        m_busy = BusyOverlay::show(this);
    else if (!busy && m_busy) {
        m_busy->dismiss();
        // Cleared at once, so showsBusy() is false and a new load can show its own overlay without
        // waiting for this one to go.
        m_busy = nullptr;
    }
}

void MaterialStockTransactionsScreen::askCreator(const QString &memberId)
{
    if (memberId.isEmpty() || m_askedCreators.contains(memberId))
        return;
    // Marked before the answer and never unmarked: a found name renders, and render() asks again,
    // so without this the lookups would repeat. It also means a failed lookup is not tried again
    // on this page.
    m_askedCreators.insert(memberId);
    tk::launch(this, lookUpCreator(memberId));
}

// Takes the id by value, as the coroutine may go on after the caller's reference has gone.
QCoro::Task<> MaterialStockTransactionsScreen::lookUpCreator(QString memberId)
{
    // A failure leaves the loading bar where the name would be.
    const tk::ErrorHandler barStays = [](std::exception_ptr error) { qInfo().noquote() << "creator not found: " + tk::describeError(error); };
    auto asked = tk::guarded(this, m_ref.notifier(memberNotifierProvider).getMemberById(memberId));
    const std::optional<Member> member = co_await tk::guardedCall(std::move(asked), barStays);
    if (!member)
        co_return;
    m_creators.insert(memberId, member->name);
    // An open sheet is not redrawn by render(), so its row is set here, but only if the sheet is
    // for this creator: another may have been opened while the answer was awaited.
    if (m_sheet && m_sheetCreatorId == memberId)
        m_sheet->setValue(QStringLiteral("createdBy"), member->name);
    render();
}

std::optional<QString> MaterialStockTransactionsScreen::creatorName(const QString &memberId) const
{
    // No value means not found yet, which is not the same as an empty name.
    const auto found = m_creators.constFind(memberId);
    return found == m_creators.constEnd() ? std::nullopt : std::optional(*found);
}

void MaterialStockTransactionsScreen::selectFilter(const QString &label)
{
    m_selectedFilter = label;
    render();
}

void MaterialStockTransactionsScreen::showTransactionDetails(const StockTransaction &transaction)
{
    if (!m_material)
        return;
    // Read once for this sheet, unlike the task, whose name may come later.
    const ProjectRow project = transaction.projectId ? m_ref.read(projectByIdProvider(*transaction.projectId)) : nullptr;
    qInfo().noquote() << "transaction taskid:" << (transaction.taskId ? QString::number(*transaction.taskId) : QStringLiteral("null"));
    StockDetailsSheet::Params params{.title = QStringLiteral("Transaction Details"), .barcode = transaction.barcode};
    params.rows = {
        {QStringLiteral("type"), QStringLiteral("Type"), transaction.type == TransactionType::stockIn ? kStockInFilter : kStockOutFilter},
        {QStringLiteral("quantity"), QStringLiteral("Quantity"), stockQuantityText(transaction.quantity, *m_material)},
        {QStringLiteral("balanceAfter"), QStringLiteral("Balance After"), stockQuantityText(transaction.balanceAfter, *m_material)},
    };
    if (transaction.notes && !transaction.notes->trimmed().isEmpty())
        params.rows.push_back({QStringLiteral("notes"), QStringLiteral("Notes"), *transaction.notes});
    // The key must match the one lookUpCreator() sets, which fills the row if the name is not
    // known yet.
    params.rows.push_back({QStringLiteral("createdBy"), QStringLiteral("Created By"), creatorName(transaction.createdById)});
    params.rows.push_back({QStringLiteral("date"), QStringLiteral("Date"), stockDateText(transaction.createdAt)});
    if (project) {
        params.rows.push_back({QStringLiteral("project"), QStringLiteral("Project"), project->name});
        if (!project->clients.empty())
            params.rows.push_back({QStringLiteral("clients"), clientsLabel(int(project->clients.size())), project->clientNames()});
    }
    // A movement out of stock gets no export.
    if (transaction.type == TransactionType::stockIn)
        params.onExport = launchBarcodeExport;
    if (transaction.taskId)
        params.rowsAfterExport.push_back({QStringLiteral("job"), QStringLiteral("Job"), std::nullopt});
    auto *sheet = new StockDetailsSheet(std::move(params), m_theme);
    openSheet(sheet, QStringLiteral("transactionDetailsSheet"), transaction.createdById);
    if (transaction.taskId)
        m_ref.watch(taskByIdProvider(*transaction.taskId), sheet, [sheet](const tk::AsyncValue<TaskRow> &answer) {
            if (const TaskRow *task = answer.value(); task && *task)
                sheet->setValue(QStringLiteral("job"), (*task)->name);
        });
}

void MaterialStockTransactionsScreen::showMaterialDetails()
{
    if (!m_material)
        return;
    const MaterialModel &material = *m_material;
    StockDetailsSheet::Params params{.title = QStringLiteral("Material Details"), .barcode = material.barcode.value_or(QString())};
    params.rows = {
        {QStringLiteral("material"), QStringLiteral("Material"), material.name()},
        {QStringLiteral("unit"), QStringLiteral("Unit"), material.unit()},
        {QStringLiteral("quantity"), QStringLiteral("Quantity"), stockQuantityText(material.currentStock, material)},
    };
    if (material.description && !material.description->trimmed().isEmpty())
        params.rows.push_back({QStringLiteral("notes"), QStringLiteral("Notes"), *material.description});
    params.rows.push_back({QStringLiteral("createdBy"), QStringLiteral("Created By"), creatorName(material.createdById)});
    // An empty text, not a missing value, which would stand for one still to come.
    params.rows.push_back({QStringLiteral("date"), QStringLiteral("Date"), material.createdAt ? stockDateText(*material.createdAt) : QString()});
    params.onExport = launchBarcodeExport;
    openSheet(new StockDetailsSheet(std::move(params), m_theme), QStringLiteral("materialDetailsSheet"), material.createdById);
}

void MaterialStockTransactionsScreen::openSheet(StockDetailsSheet *sheet, const QString &name, const QString &creatorId)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator) {
        delete sheet;
        return;
    }
    // Set before askCreator(), so that an answer, however soon, finds the sheet it belongs to.
    m_sheet = sheet;
    m_sheetCreatorId = creatorId;
    askCreator(creatorId);
    (void)navigator->showBottomSheet(sheet, {.name = name, .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
}

void MaterialStockTransactionsScreen::closePage()
{
    // Without a navigator above the page, back does nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void MaterialStockTransactionsScreen::paintEvent(QPaintEvent *)
{
    // The ground for every face, the blank loading one included.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
