#include "accounting/src/ui/screens/documents/documents_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/screens/documents/contact_payment_dialog.h"
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/document_columns.h"
#include "accounting/src/ui/screens/documents/documents_csv.h"
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <algorithm>

#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Holds the empty states; while the table scrolls sideways (phone widths) it keeps them inside
// the part of the table in view rather than centred on the whole scrolled width.
class InViewHolder final : public QWidget
{
public:
    InViewHolder() { m_column = new QVBoxLayout(this); }
    QVBoxLayout *column() const { return m_column; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            follow();
        return QWidget::event(event);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        return QWidget::eventFilter(watched, event);
    }

private:
    void follow()
    {
        if (!m_area) {
            for (QWidget *up = parentWidget(); up && !m_area; up = up->parentWidget())
                m_area = qobject_cast<QScrollArea *>(up);
            if (!m_area)
                return;
            m_area->viewport()->installEventFilter(this);
            connect(m_area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
        }
        const int left = std::max(0, mapTo(m_area->viewport(), QPoint(0, 0)).x() * -1);
        const int right = std::max(0, width() - left - m_area->viewport()->width());
        m_column->setContentsMargins(left, 0, right, 0);
    }

    QVBoxLayout *m_column = nullptr;
    QPointer<QScrollArea> m_area;
};

const std::vector<TradeDocument> &noTradeDocuments()
{
    static const std::vector<TradeDocument> none;
    return none;
}

std::vector<AcTabItem<std::optional<DocumentKind>>> documentKindTabs(bool sales)
{
    std::vector<AcTabItem<std::optional<DocumentKind>>> tabs{{std::nullopt, QStringLiteral("All documents")}};
    for (const DocumentKind kind : kindsOfSide(sales))
        tabs.push_back({kind, pluralLabel(kind)});
    return tabs;
}

std::vector<AcTabItem<DocumentStatusTab>> documentStatusTabs()
{
    std::vector<AcTabItem<DocumentStatusTab>> tabs;
    for (const DocumentStatusTab tab : {DocumentStatusTab::all, DocumentStatusTab::draft, DocumentStatusTab::open,
                                        DocumentStatusTab::overdue, DocumentStatusTab::paid, DocumentStatusTab::voided})
        tabs.push_back({tab, statusTabLabel(tab)});
    return tabs;
}

QString lowerDocumentKind(DocumentKind kind)
{
    return QString(label(kind)).toLower();
}

std::vector<AcKpi> documentKpis(bool sales, const DocumentFigures &figures, const Money &money,
                             const std::function<void(DocumentStatusTab)> &show)
{
    const bool nothingLate = figures.overdue == 0;
    return {{.label = QStringLiteral("Drafts"),
             .value = QString::number(figures.drafts),
             .note = money.format(figures.draftsTotal) + QStringLiteral(" not posted"),
             .onTap = [show] { show(DocumentStatusTab::draft); }},
            {.label = sales ? QStringLiteral("Outstanding receivables") : QStringLiteral("Outstanding payables"),
             .value = money.compact(figures.outstanding),
             .note = openDocumentsNote(figures.open),
             .tone = AcTone::info,
             .onTap = [show] { show(DocumentStatusTab::open); }},
            {.label = QStringLiteral("Overdue"),
             .value = money.compact(figures.overdueOutstanding),
             .note = nothingLate ? QStringLiteral("Nothing past due")
                                 : QString::number(figures.overdue) + QStringLiteral(" past due date"),
             .tone = nothingLate ? AcTone::positive : AcTone::negative,
             .onTap = [show] { show(DocumentStatusTab::overdue); }},
            {.label = sales ? QStringLiteral("Collected, last 30 days") : QStringLiteral("Paid, last 30 days"),
             .value = money.compact(figures.settledTotal),
             .note = QString::number(figures.settled) + QStringLiteral(" settled"),
             .onTap = [show] { show(DocumentStatusTab::paid); }}};
}

} // namespace

DocumentsScreen::DocumentsScreen(tk::Ref ref, bool sales, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_sales(sales),
      m_lookups(std::make_unique<Lookups>(m_ref, this, [this] { render(); })),
      m_values(std::make_shared<DocumentCellValues>())
{
    setObjectName(QStringLiteral("documentsScreen"));
    m_header = new AcPageHeader({.title = title(),
                                 .subtitle = sales ? QStringLiteral("Customer invoices, credit notes and money received")
                                                   : QStringLiteral("Supplier bills, supplier credits and expenses"),
                                 .actions = headerActions()});
    m_figures = new AcKpiStrip;
    m_kindTabs = new AcPivotTabs<std::optional<DocumentKind>>(
        documentKindTabs(sales), [this](const std::optional<DocumentKind> &kind) { setKind(kind); });
    m_statusTabs = new AcTabs<DocumentStatusTab>(documentStatusTabs(), [this](const DocumentStatusTab &tab) { setStatus(tab); });
    m_search = new AcSearchField(QStringLiteral("Number, ") + (sales ? QStringLiteral("customer") : QStringLiteral("supplier")) +
                                     QStringLiteral(" or reference"),
                                 260, [this](const QString &text) { setQuery(text); });
    QPointer<DocumentsScreen> alive(this);
    m_table = new AcTable<TradeDocument>(documentColumns(sales, m_values),
                                         {.onTap = [alive](const TradeDocument &document) {
                                              if (alive)
                                                  openDocument(alive, document.id);
                                          },
                                          .actions = [alive](const TradeDocument &document) {
                                              return alive ? documentActions(alive, alive->m_ref, document)
                                                           : std::vector<AcRowAction>{};
                                          },
                                          .empty = emptyStates(),
                                          .dimmed = [](const TradeDocument &document) {
                                              return document.status == DocumentStatus::voided;
                                          },
                                          .noun = QStringLiteral("document"),
                                          .key = [](const TradeDocument &document) { return document.id; }});
    m_table->setObjectName(QStringLiteral("documentsTable"));
    m_async = new AcAsync;

    acListPage(this, {m_header, m_figures, m_kindTabs, new AcFilterBar({m_statusTabs}, m_search)}, m_async);

    m_kindTabs->setSelected(m_filter.kind);
    m_statusTabs->setSelected(m_filter.status);
    m_ref.watch(documentsProvider(sales), this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
}

DocumentsScreen::~DocumentsScreen() = default;

QString DocumentsScreen::title() const
{
    return m_sales ? QStringLiteral("Sales") : QStringLiteral("Purchases");
}

std::optional<QString> DocumentsScreen::emptyTitle() const
{
    if (!m_table->rows().empty())
        return std::nullopt;
    return documents().empty() ? QStringLiteral("No ") + (m_sales ? QStringLiteral("sales") : QStringLiteral("purchases")) +
                                     QStringLiteral(" yet")
                               : QStringLiteral("No documents match these filters");
}

void DocumentsScreen::setKind(std::optional<DocumentKind> kind)
{
    m_filter.kind = kind;
    m_kindTabs->setSelected(kind);
    render();
}

void DocumentsScreen::setStatus(DocumentStatusTab status)
{
    m_filter.status = status;
    m_statusTabs->setSelected(status);
    render();
}

void DocumentsScreen::setQuery(const QString &text)
{
    m_filter.query = text.toLower();
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    render();
}

const std::vector<TradeDocument> &DocumentsScreen::documents() const
{
    const auto &loaded = m_ref.read(documentsProvider(m_sales));
    return loaded.value() ? *loaded.value() : noTradeDocuments();
}

void DocumentsScreen::render()
{
    const std::vector<TradeDocument> &all = documents();
    const QDate now = today();
    m_values->money = m_ref.read(moneyProvider);
    m_values->contacts = m_lookups->contactMap();
    m_values->today = now;
    m_figures->setItems(documentKpis(m_sales, documentFigures(all, tk::Clock::current().now(), now), m_values->money,
                                  [this](DocumentStatusTab tab) { setStatus(tab); }));
    m_table->setRows(filteredDocuments(all, m_filter, m_values->contacts, now));
    const bool none = all.empty();
    m_noDocuments->setVisible(none);
    m_noMatches->setVisible(!none);
    m_table->body()->viewport()->update(); // the contacts or the money may have changed the cells
    m_async->render(m_ref.read(documentsProvider(m_sales)), [this](const auto &) { return m_table; });
}

std::vector<QWidget *> DocumentsScreen::headerActions()
{
    QPointer<DocumentsScreen> alive(this);
    std::vector<QWidget *> actions;
    auto *exportButton = acButton(QStringLiteral("Export"), ButtonRole::secondary, [this] { exportRows(); });
    exportButton->setObjectName(QStringLiteral("exportDocuments"));
    exportButton->setKitIcon(acKitIcon(AcIcon::document));
    actions.push_back(exportButton);
    if (!m_sales) {
        auto *scan = acButton(QStringLiteral("Scan invoice"), ButtonRole::secondary,
                                  [this] { tk::launch(this, scanInvoice()); });
        scan->setObjectName(QStringLiteral("scanInvoice"));
        scan->setKitIcon(acKitIcon(AcIcon::receipt));
        actions.push_back(scan);
    }
    std::vector<AcMenuItem> others;
    for (const DocumentKind kind : kindsOfSide(m_sales))
        if (kind != primaryKindOf(m_sales))
            others.push_back({.label = QString(label(kind)), .onChosen = [alive, kind] {
                                  if (alive)
                                      openNewDocument(alive, kind);
                              }});
    auto *more = new AcMenuButton(QStringLiteral("New"), ButtonRole::secondary, std::move(others));
    more->setObjectName(QStringLiteral("newMenu"));
    more->setKitIcon(acKitIcon(AcIcon::plus));
    actions.push_back(more);
    auto *payment = acButton(m_sales ? QStringLiteral("Customer receipt") : QStringLiteral("Supplier payment"),
                                 ButtonRole::secondary, [this] { showContactPayment(this, m_sales); });
    payment->setObjectName(QStringLiteral("contactPayment"));
    payment->setKitIcon(acKitIcon(AcIcon::wallet));
    actions.push_back(payment);
    const DocumentKind primary = primaryKindOf(m_sales);
    auto *create = acButton(QStringLiteral("New ") + lowerDocumentKind(primary), ButtonRole::primary,
                                [this, primary] { openNewDocument(this, primary); });
    create->setObjectName(QStringLiteral("newPrimary"));
    create->setKitIcon(acKitIcon(AcIcon::plus));
    actions.push_back(create);
    return actions;
}

QWidget *DocumentsScreen::emptyStates()
{
    const AcIcon icon = m_sales ? AcIcon::document : AcIcon::receipt;
    auto *holder = new InViewHolder;
    QVBoxLayout *column = holder->column();
    column->setContentsMargins(0, 0, 0, 0);
    m_noDocuments = new AcEmptyState(
        icon, QStringLiteral("No ") + (m_sales ? QStringLiteral("sales") : QStringLiteral("purchases")) + QStringLiteral(" yet"),
        QStringLiteral("Create your first ") + lowerDocumentKind(primaryKindOf(m_sales)) + QStringLiteral(" to start tracking ") +
            (m_sales ? QStringLiteral("what customers owe") : QStringLiteral("what you owe suppliers")) + QStringLiteral("."));
    m_noDocuments->setObjectName(QStringLiteral("noDocuments"));
    m_noMatches = new AcEmptyState(icon, QStringLiteral("No documents match these filters"));
    m_noMatches->setObjectName(QStringLiteral("noMatches"));
    column->addStretch(1);
    column->addWidget(m_noDocuments);
    column->addWidget(m_noMatches);
    column->addStretch(1);
    return holder;
}

void DocumentsScreen::exportRows()
{
    tk::launch(this, exportCsv(this, m_sales ? QStringLiteral("sales") : QStringLiteral("purchases"),
                               documentsCsvRows(m_sales, m_table->rows(), m_values->contacts, m_values->money)));
}

QCoro::Task<> DocumentsScreen::scanInvoice()
{
    QCoro::Task<std::optional<BillScan>> picking = pickAndScanInvoice(this);
    const std::optional<BillScan> scan = co_await tk::guarded(this, std::move(picking));
    if (scan)
        (void)pushAcPage(this, scannedBillEditorPage(m_ref, *scan));
}

} // namespace oz::accounting
