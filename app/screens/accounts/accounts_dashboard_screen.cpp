/*
 * Draws the accounts dashboard from two watched providers, one for the figures and one for the
 * invoice list. Each watch stores the latest result in a member and calls its render method, which
 * reads only members, so the page can be drawn again without asking the providers. resizeEvent
 * uses this when the width crosses the phone limit: it sets m_narrow and runs all three render
 * methods. The figure tiles are made once and then moved and refilled, while the quick actions and
 * the recent invoices are deleted and built anew each time.
 */
#include "screens/accounts/accounts_dashboard_screen.h"

#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_kpi_tile.h"
#include "components/elided_label.h"
#include "components/icon_view.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/invoice_provider.h"
#include "screens/accounts/accounts_dashboard_format.h"

#include <toolkit/async/clock.h>
#include <toolkit/layout/layout.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace oz {
namespace {

constexpr int kQuickActionGlyphWidth = 20;

// Gives bare declarations without a selector; callers wrap them in an object name rule so that the
// border does not spread to the labels inside. HexArgb keeps the alpha of a translucent colour.
QString boxStyle(const ScreenTheme &theme, QRgb background, QRgb border, int radius)
{
    return QStringLiteral("background:%1;border:1px solid %2;border-radius:%3px;")
        .arg(theme(background).name(QColor::HexArgb), theme(border).name(QColor::HexArgb))
        .arg(radius);
}

// `ground` is the style sheet's tail after the text colour: what the label stands on.
QLabel *styled(QLabel *label, const QString &name, qreal size, int weight, const ScreenTheme &theme, QRgb colour,
               std::function<QString()> ground = [] { return QStringLiteral("background:transparent;border:none;"); })
{
    label->setObjectName(name);
    // Client names, invoice numbers and error messages pass through here, and without this QLabel
    // could take markup in them for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::ui(size, weight));
    // The style is passed as a function, so its colours are looked up each time it runs. It
    // captures the theme by value because it can outlive the reference given to this call.
    keepStyleSheet(label, [theme, colour, ground = std::move(ground)] { return plainTextStyle(theme(colour)) + ground(); });
    return label;
}

QLabel *textLabel(const QString &name, const QString &text, qreal size, int weight, const ScreenTheme &theme, QRgb colour)
{
    return styled(new QLabel(text), name, size, weight, theme, colour);
}

QWidget *quickAction(const QString &glyph, const QString &label, QRgb colour, const ScreenTheme &theme)
{
    auto *tile = new QFrame;
    tile->setObjectName(QStringLiteral("quickAction"));
    keepStyleSheet(tile, [theme] { return QStringLiteral("#quickAction{") + boxStyle(theme, colours::kSurface, colours::kBorder, 10) + QStringLiteral("}"); });
    // The glyphs differ in width: a column of one width for each keeps the labels of the tiles,
    // stacked at phone width, starting in one line.
    QLabel *mark = textLabel(QStringLiteral("quickActionGlyph"), glyph, 16, 700, theme, colour);
    mark->setFixedWidth(kQuickActionGlyphWidth);
    mark->setAlignment(Qt::AlignCenter);
    using namespace tk::layout;
    Row{mark, Space{8}, textLabel(QStringLiteral("quickActionLabel"), label, 13, 600, theme, colour), stretch}.attachTo(tile);
    // The layout exists only after attachTo, so the margins have to be set after it.
    tile->layout()->setContentsMargins(14, 12, 14, 12);
    return tile;
}

// Label and colours all come from invoiceBadgeLook, so a change to how a status looks belongs
// there. The background is tied to the object name, which keeps it off the dot and the label.
QWidget *statusBadge(InvoiceStatus status, const ScreenTheme &theme)
{
    const InvoiceBadgeLook look = invoiceBadgeLook(status);
    auto *badge = new QFrame;
    badge->setObjectName(QStringLiteral("statusBadge"));
    keepStyleSheet(badge, [theme, ground = look.background] { return QStringLiteral("#statusBadge{background:%1;border-radius:10px;}").arg(theme(ground).name()); });
    auto *dot = new QFrame;
    dot->setFixedSize(6, 6);
    keepStyleSheet(dot, [theme, colour = look.dot] { return QStringLiteral("background:%1;border-radius:3px;").arg(theme(colour).name()); });
    using namespace tk::layout;
    Row{dot, Space{5}, textLabel(QStringLiteral("statusLabel"), look.label, 11, 600, theme, look.text)}.attachTo(badge);
    badge->layout()->setContentsMargins(8, 3, 8, 3);
    return badge;
}

void clearLayout(QWidget *host)
{
    // The layout goes first, because a widget takes no new layout while it still has one. Deleting
    // a layout leaves its widgets alive, hence the loop that follows. On the first call there is
    // no layout, and deleting null does nothing.
    delete host->layout();
    // Only direct children are listed: each one deletes its own descendants, so a recursive list
    // would hold pointers that are already dead.
    for (QWidget *child : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
}

} // namespace

// m_figuresError is made with m_theme, so m_theme has to stay declared before it in the class. The
// widgets made here have no parent yet and get one when the column is attached to the content.
AccountsDashboardScreen::AccountsDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_figures(new QWidget)
    , m_figuresError(textLabel(QStringLiteral("figuresError"), QString(), 13, 400, m_theme, colours::kDanger))
    , m_quick(new QWidget)
    , m_recent(new QWidget)
{
    setObjectName(QStringLiteral("accountsDashboard"));
    // Has to run before the watches below, since renderFigures expects the grid, the two
    // placeholders and the four tiles to be there.
    buildFigures();
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area and its content are transparent so that the page colour filled in by
    // paintEvent shows through.
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("accountsContent"));
    content->setStyleSheet(QStringLiteral("#accountsContent{background:transparent;}"));

    using namespace tk::layout;
    // The date is read from the toolkit's clock once, while the page is built. The three host
    // widgets keep their places in this column for good, and the render methods change only what
    // is inside them.
    Column{textLabel(QStringLiteral("accountsTitle"), QStringLiteral("Accounts Dashboard"), 22, 700, m_theme, colours::kInk),
           textLabel(QStringLiteral("accountsDate"), headerDateText(tk::Clock::current().now().date()), 13, 400, m_theme, colours::kInkMuted),
           Space{20},
           m_figures,
           Space{24},
           textLabel(QString(), QStringLiteral("Quick Actions"), 15, 600, m_theme, colours::kInk),
           Space{10},
           m_quick,
           Space{24},
           Row{textLabel(QString(), QStringLiteral("Recent Invoices"), 15, 600, m_theme, colours::kInk), stretch,
               textLabel(QStringLiteral("viewAllLink"), QStringLiteral("View all →"), 13, 600, m_theme, colours::kPrimary)},
           Space{10},
           m_recent,
           stretch}
        .attachTo(content);
    content->layout()->setContentsMargins(24, 24, 24, 24);
    scroll->setWidget(content);
    // With no horizontal bar, anything wider than the window would be out of reach, so the narrow
    // arrangements must fit the width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Column{noMargin, scroll}.attachTo(this);
    // The quick actions depend on no provider, so they are drawn here once and later only when the
    // width class changes.
    renderQuickActions();

    // The result is kept as well as drawn, because a resize or a change of look draws the figures
    // again with no new delivery.
    m_ref.watch(dashboardStatsProvider, this, [this](const InvoiceStats &stats) {
        m_stats = stats;
        renderFigures();
    });
    m_ref.watch(invoicesStreamProvider, this, [this](const InvoiceList &list) {
        m_invoices = list;
        renderRecent();
    });
    // The tiles take their icons' colours as they are: a change of look tones them again.
    keepToned(m_figures, [this] { renderFigures(); });
}

// The four tiles, two placeholders while the figures load, and the error's line, made once;
// renderFigures shows the ones the figures call for.
void AccountsDashboardScreen::buildFigures()
{
    auto *grid = new QGridLayout(m_figures);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    // Grid row 0 belongs to the error, row 1 to the placeholders, and the tiles start at row 2.
    // The three never share a cell, so showing or hiding them is enough to switch between states.
    grid->addWidget(m_figuresError, 0, 0, 1, 4);
    for (int i = 0; i < 2; ++i) {
        auto *skeleton = new QFrame;
        skeleton->setObjectName(QStringLiteral("kpiSkeleton"));
        skeleton->setFixedHeight(90);
        keepStyleSheet(skeleton, [theme = m_theme] { return QStringLiteral("background:%1;border-radius:12px;").arg(theme(colours::kSurfaceMuted).name()); });
        grid->addWidget(skeleton, 1, i);
        m_skeletons.push_back(skeleton);
    }
    for (int i = 0; i < 4; ++i) {
        // A tile is a hidden child of m_figures from the start but enters the grid only when
        // renderFigures first has values for it.
        auto *tile = new DashKpiTile({}, m_theme, m_figures);
        tile->hide();
        m_tiles.push_back(tile);
    }
}

void AccountsDashboardScreen::renderFigures()
{
    auto *grid = static_cast<QGridLayout *>(m_figures->layout());
    // Null both before the first delivery and when the delivery has no value. With neither a value
    // nor an error the placeholders show.
    const InvoiceDashboardStats *figures = m_stats ? m_stats->value() : nullptr;
    const bool failed = m_stats && m_stats->hasError();
    m_figuresError->setVisible(failed);
    if (failed)
        m_figuresError->setText(QStringLiteral("Error: ") + m_stats->errorMessage());
    // Error and value are tested apart: an error without a value shows only its line, while a
    // result with both would show the line above the tiles.
    const bool loaded = figures != nullptr;
    for (QWidget *skeleton : m_skeletons)
        skeleton->setVisible(!failed && !loaded);
    for (DashKpiTile *tile : m_tiles)
        tile->setVisible(loaded);
    // Side by side, or two by two at phone width; the placeholders take two columns.
    const int perRow = m_narrow || !loaded ? 2 : 4;
    // Columns beyond perRow go back to stretch 0. Otherwise columns 2 and 3 would keep their share
    // of the width after a change from four tiles a row to two.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, column < perRow ? 1 : 0);
    if (!figures)
        return;
    // The order matches the tile positions, left to right and then down. Drafts is a count, so it
    // does not go through aedText.
    const DashKpiTile::Params params[] = {
        {QStringLiteral("Outstanding"), aedText(figures->totalOutstanding), dashIcons::kInbox, m_theme(colours::kPrimary)},
        {QStringLiteral("Overdue"), aedText(figures->totalOverdue), dashIcons::kError, m_theme(colours::kDanger)},
        {QStringLiteral("Paid This Month"), aedText(figures->totalPaidThisMonth), dashIcons::kCheckCircle, m_theme(colours::kSuccess)},
        {QStringLiteral("Drafts"), QString::number(figures->draftCount), dashIcons::kFlag, m_theme(colours::kWarning)},
    };
    for (int i = 0; i < 4; ++i) {
        m_tiles[std::size_t(i)]->setParams(params[i]);
        // The last tile, i = 3, lands in row 2, column 3 with four a row, and in row 3, column 1
        // with two. Adding a tile that is already in the grid moves it to the new cell.
        grid->addWidget(m_tiles[std::size_t(i)], 2 + i / perRow, i % perRow);
    }
}

void AccountsDashboardScreen::renderQuickActions()
{
    // Built from scratch so that no cell of the former arrangement remains in the grid.
    clearLayout(m_quick);
    auto *grid = new QGridLayout(m_quick);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const std::pair<QWidget *, int> tiles[] = {
        {quickAction(QStringLiteral("⊕"), QStringLiteral("New Invoice"), colours::kPrimary, m_theme), 0},
        {quickAction(QStringLiteral("¤"), QStringLiteral("Record Payment"), colours::kSuccess, m_theme), 1},
        {quickAction(QStringLiteral("☰"), QStringLiteral("View All Invoices"), colours::kViolet, m_theme), 2},
    };
    // The index serves as row at phone width and as column otherwise: the third tile goes to row
    // 2, column 0 or to row 0, column 2.
    for (const auto &[tile, index] : tiles)
        grid->addWidget(tile, m_narrow ? index : 0, m_narrow ? 0 : index);
}

void AccountsDashboardScreen::renderRecent()
{
    // Clearing comes before every early return, so a former list, error or loading text never
    // stays beside the new state.
    clearLayout(m_recent);
    if (!m_invoices)
        return;
    const InvoiceList &list = *m_invoices;
    auto *column = new QVBoxLayout(m_recent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The error is tested before the value, so a list delivered along with an error is not shown.
    if (list.hasError()) {
        column->addWidget(textLabel(QStringLiteral("recentError"), QStringLiteral("Error: ") + list.errorMessage(), 13, 400, m_theme,
                                    colours::kDanger));
        return;
    }
    // Neither an error nor a value means the list is still loading; an empty list does have a
    // value and gets its own panel below.
    if (!list.value()) {
        column->addWidget(textLabel(QStringLiteral("recentLoading"), QStringLiteral("Loading…"), 13, 400, m_theme, colours::kInkFaint), 0,
                          Qt::AlignCenter);
        return;
    }
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("recentPanel"));
    keepStyleSheet(panel, [theme = m_theme] { return QStringLiteral("#recentPanel{") + boxStyle(theme, colours::kSurface, colours::kBorder, 12) + QStringLiteral("}"); });
    column->addWidget(panel);
    const std::vector<Invoice> &invoices = *list.value();
    if (invoices.empty()) {
        using namespace tk::layout;
        auto *icon = new IconView(AppIcon::Receipt, 28, colours::kInkFaint, m_theme);
        icon->setObjectName(QStringLiteral("emptyReceipt"));
        Column{icon, Space{8}, textLabel(QStringLiteral("emptyText"), QStringLiteral("No invoices yet"), 14, 600, m_theme, colours::kInk),
               Space{4},
               textLabel(QStringLiteral("createFirstLink"), QStringLiteral("Create your first invoice"), 13, 600, m_theme, colours::kPrimary)}
            .attachTo(panel);
        panel->layout()->setAlignment(Qt::AlignCenter);
        panel->layout()->setContentsMargins(24, 32, 24, 32);
        // The alignment set on the layout does not reach its items, so each is centred by itself.
        for (int i = 0; i < panel->layout()->count(); ++i)
            panel->layout()->itemAt(i)->setAlignment(Qt::AlignHCenter);
        return;
    }
    // Both methods give the panel its layout, so exactly one of them may run on a fresh panel.
    if (m_narrow)
        addRecentEntries(panel, invoices);
    else
        addRecentTable(panel, invoices);
}

// Returns a line without a parent; the layout it is added to hands it to the panel, which then
// deletes it.
QFrame *AccountsDashboardScreen::rule() const
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    keepStyleSheet(line, [theme = m_theme] { return QStringLiteral("background:%1;border:none;").arg(theme(colours::kBorder).name()); });
    return line;
}

void AccountsDashboardScreen::addRecentTable(QWidget *panel, const std::vector<Invoice> &invoices)
{
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->setRowMinimumHeight(0, 28);
    // Shares of the free width, 11 in all: with 1100 pixels to share, the client column gets about
    // 300 and the others about 200 each.
    const int ratios[] = {2, 3, 2, 2, 2};
    const char *headers[] = {"Invoice #", "Client", "Due Date", "Amount", "Status"};
    for (int c = 0; c < 5; ++c) {
        grid->setColumnStretch(c, ratios[c]);
        grid->addWidget(textLabel(QStringLiteral("headerCell"), QString::fromLatin1(headers[c]), 11, 600, m_theme, colours::kInkFaint), 0, c);
    }
    int gridRow = 1;
    // Nine invoices give six rows and four give four. They are taken from the front as delivered,
    // so which ones appear depends on the provider's order. The type is named because size() and
    // kRecentRows differ in type.
    const std::size_t shown = std::min<std::size_t>(invoices.size(), kRecentRows);
    for (std::size_t i = 0; i < shown; ++i) {
        const Invoice &invoice = invoices[i];
        // Each invoice takes two grid rows, a rule and then its cells: the first uses rows 1 and
        // 2, the second 3 and 4. The increment here makes gridRow the cell row for the lines
        // below.
        grid->addWidget(rule(), gridRow++, 0, 1, 5);
        grid->setRowMinimumHeight(gridRow, 40);
        grid->addWidget(textLabel(QStringLiteral("invoiceNumber"), invoice.invoiceNumber, 13, 600, m_theme, colours::kPrimary), gridRow, 0);
        grid->addWidget(textLabel(QStringLiteral("clientName"), invoice.clientName, 13, 400, m_theme, colours::kInk), gridRow, 1);
        grid->addWidget(textLabel(QStringLiteral("dueDate"), dueDateText(invoice.dueDate), 13, 400, m_theme, colours::kInkMuted), gridRow, 2);
        grid->addWidget(textLabel(QStringLiteral("amount"), aedText(invoice.totalAmount), 13, 500, m_theme, colours::kInk), gridRow, 3);
        // The alignment keeps the badge at its own size; without it the coloured ground would fill
        // the whole cell.
        grid->addWidget(statusBadge(invoice.status, m_theme), gridRow, 4, Qt::AlignLeft | Qt::AlignVCenter);
        ++gridRow;
    }
}

// One entry per invoice at phone width: number and amount, then client with due date and the
// badge; rules between entries, none after the last.
void AccountsDashboardScreen::addRecentEntries(QWidget *panel, const std::vector<Invoice> &invoices)
{
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 4, 14, 4);
    column->setSpacing(0);
    const std::size_t shown = std::min<std::size_t>(invoices.size(), kRecentRows);
    for (std::size_t i = 0; i < shown; ++i) {
        const Invoice &invoice = invoices[i];
        if (i > 0)
            column->addWidget(rule());
        // The client takes the room the due date and the badge leave; a longer name is cut.
        QLabel *client = styled(new ElidedLabel(invoice.clientName), QStringLiteral("clientName"), 13, 400, m_theme, colours::kInk);
        // Ignored drops the label's own width from the row's calculation, so a long name cannot
        // push the date and the badge past the edge.
        client->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *entry = new QWidget;
        entry->setObjectName(QStringLiteral("invoiceEntry"));
        using namespace tk::layout;
        Column{noMargin,
               Row{textLabel(QStringLiteral("invoiceNumber"), invoice.invoiceNumber, 13, 600, m_theme, colours::kPrimary), stretch,
                   textLabel(QStringLiteral("amount"), aedText(invoice.totalAmount), 13, 500, m_theme, colours::kInk)},
               Space{4},
               Row{client, Space{8}, textLabel(QStringLiteral("dueDate"), dueDateText(invoice.dueDate), 12, 400, m_theme, colours::kInkMuted),
                   Space{8}, statusBadge(invoice.status, m_theme)}}
            .attachTo(entry);
        entry->layout()->setContentsMargins(0, 10, 0, 10);
        column->addWidget(entry);
    }
}

void AccountsDashboardScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The limit itself counts as narrow: 700 pixels give the phone arrangement, 701 the wide one.
    const bool narrow = width() <= kNarrowMaxWidth;
    // Widgets are rebuilt only when the limit is crossed, not at each step of a window drag.
    if (narrow == m_narrow)
        return;
    // Set before the render methods run, since they read m_narrow to choose their arrangement. It
    // starts as false, so a page first sized at phone width is rearranged here.
    m_narrow = narrow;
    renderFigures();
    renderQuickActions();
    renderRecent();
}

void AccountsDashboardScreen::paintEvent(QPaintEvent *)
{
    // The colour is looked up at each paint, so a repaint is enough to follow a change of theme.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
