#include "screens/accounts/accounts_dashboard_screen.h"

#include "components/elided_label.h"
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
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::ui(size, weight));
    keepStyleSheet(label, [theme, colour, ground = std::move(ground)] { return plainTextStyle(theme(colour)) + ground(); });
    return label;
}

QLabel *textLabel(const QString &name, const QString &text, qreal size, int weight, const ScreenTheme &theme, QRgb colour)
{
    return styled(new QLabel(text), name, size, weight, theme, colour);
}

// A glyph on a coloured square stands in for the icon.
QLabel *iconSquare(const QString &glyph, QRgb colour, QRgb background, const ScreenTheme &theme)
{
    QLabel *icon = styled(new QLabel(glyph), QString(), 16, 700, theme, colour, [theme, background] {
        return QStringLiteral("border:none;background:%1;border-radius:8px;").arg(theme(background).name());
    });
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedSize(36, 36);
    return icon;
}

QWidget *kpiCard(const QString &label, const QString &value, const QString &glyph, QRgb iconColour, QRgb iconBackground,
                 QRgb valueColour, const ScreenTheme &theme)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("kpiCard"));
    keepStyleSheet(card, [theme] { return QStringLiteral("#kpiCard{") + boxStyle(theme, colours::kSurface, colours::kBorder, 12) + QStringLiteral("}"); });
    auto *valueLabel = textLabel(QStringLiteral("kpiValue"), value, 17, 700, theme, valueColour);
    valueLabel->setProperty("kpiLabel", label);
    using namespace tk::layout;
    Column{iconSquare(glyph, iconColour, iconBackground, theme), Space{10},
           textLabel(QStringLiteral("kpiLabel"), label, 12, 400, theme, colours::kInkMuted), valueLabel}
        .attachTo(card);
    card->layout()->setContentsMargins(14, 14, 14, 14);
    return card;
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
    tile->layout()->setContentsMargins(14, 12, 14, 12);
    return tile;
}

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
    delete host->layout();
    for (QWidget *child : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
}

} // namespace

AccountsDashboardScreen::AccountsDashboardScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_figures(new QWidget), m_quick(new QWidget),
      m_recent(new QWidget)
{
    setObjectName(QStringLiteral("accountsDashboard"));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("accountsContent"));
    content->setStyleSheet(QStringLiteral("#accountsContent{background:transparent;}"));

    using namespace tk::layout;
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
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Column{noMargin, scroll}.attachTo(this);
    renderQuickActions();

    m_ref.watch(dashboardStatsProvider, this, [this](const auto &) { renderFigures(); });
    m_ref.watch(invoicesStreamProvider, this, [this](const auto &) { renderRecent(); });
}

void AccountsDashboardScreen::renderFigures()
{
    const auto &stats = m_ref.read(dashboardStatsProvider);
    clearLayout(m_figures);
    auto *row = new QGridLayout(m_figures);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (stats.hasError()) {
        row->addWidget(textLabel(QStringLiteral("figuresError"), QStringLiteral("Error: ") + stats.errorMessage(), 13, 400, m_theme,
                                 colours::kDanger));
        return;
    }
    const InvoiceDashboardStats *figures = stats.value();
    if (!figures) {
        for (int i = 0; i < 2; ++i) {
            auto *skeleton = new QFrame;
            skeleton->setObjectName(QStringLiteral("kpiSkeleton"));
            skeleton->setFixedHeight(90);
            keepStyleSheet(skeleton, [theme = m_theme] { return QStringLiteral("background:%1;border-radius:12px;").arg(theme(colours::kSurfaceMuted).name()); });
            row->addWidget(skeleton, 0, i);
            row->setColumnStretch(i, 1);
        }
        return;
    }
    // Side by side, or two by two at phone width.
    const int perRow = m_narrow ? 2 : 4;
    int placed = 0;
    const auto place = [&](QWidget *card) {
        row->addWidget(card, placed / perRow, placed % perRow);
        row->setColumnStretch(placed % perRow, 1);
        ++placed;
    };
    place(kpiCard(QStringLiteral("Outstanding"), aedText(figures->totalOutstanding), QStringLiteral("▤"), colours::kPrimary,
                           colours::kPrimaryTint, colours::kInk, m_theme));
    place(kpiCard(QStringLiteral("Overdue"), aedText(figures->totalOverdue), QStringLiteral("⚠"), colours::kDanger, colours::kDangerTint,
                           colours::kDanger, m_theme));
    place(kpiCard(QStringLiteral("Paid This Month"), aedText(figures->totalPaidThisMonth), QStringLiteral("✓"), colours::kSuccess,
                           colours::kSuccessSoft, colours::kSuccess, m_theme));
    place(kpiCard(QStringLiteral("Drafts"), QString::number(figures->draftCount), QStringLiteral("✎"), colours::kWarning,
                           colours::kWarningSoft, colours::kInk, m_theme));
}

void AccountsDashboardScreen::renderQuickActions()
{
    clearLayout(m_quick);
    auto *grid = new QGridLayout(m_quick);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    const std::pair<QWidget *, int> tiles[] = {
        {quickAction(QStringLiteral("⊕"), QStringLiteral("New Invoice"), colours::kPrimary, m_theme), 0},
        {quickAction(QStringLiteral("¤"), QStringLiteral("Record Payment"), colours::kSuccess, m_theme), 1},
        {quickAction(QStringLiteral("☰"), QStringLiteral("View All Invoices"), colours::kViolet, m_theme), 2},
    };
    for (const auto &[tile, index] : tiles)
        grid->addWidget(tile, m_narrow ? index : 0, m_narrow ? 0 : index);
}

void AccountsDashboardScreen::renderRecent()
{
    const InvoiceList &list = m_ref.read(invoicesStreamProvider);
    clearLayout(m_recent);
    auto *column = new QVBoxLayout(m_recent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (list.hasError()) {
        column->addWidget(textLabel(QStringLiteral("recentError"), QStringLiteral("Error: ") + list.errorMessage(), 13, 400, m_theme,
                                    colours::kDanger));
        return;
    }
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
        auto *icon = textLabel(QString(), QStringLiteral("🧾"), 28, 400, m_theme, colours::kInkFaint);
        Column{icon, Space{8}, textLabel(QStringLiteral("emptyText"), QStringLiteral("No invoices yet"), 14, 600, m_theme, colours::kInk),
               Space{4},
               textLabel(QStringLiteral("createFirstLink"), QStringLiteral("Create your first invoice"), 13, 600, m_theme, colours::kPrimary)}
            .attachTo(panel);
        panel->layout()->setAlignment(Qt::AlignCenter);
        panel->layout()->setContentsMargins(24, 32, 24, 32);
        for (int i = 0; i < panel->layout()->count(); ++i)
            panel->layout()->itemAt(i)->setAlignment(Qt::AlignHCenter);
        return;
    }
    if (m_narrow)
        addRecentEntries(panel, invoices);
    else
        addRecentTable(panel, invoices);
}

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
    const int ratios[] = {2, 3, 2, 2, 2};
    const char *headers[] = {"Invoice #", "Client", "Due Date", "Amount", "Status"};
    for (int c = 0; c < 5; ++c) {
        grid->setColumnStretch(c, ratios[c]);
        grid->addWidget(textLabel(QStringLiteral("headerCell"), QString::fromLatin1(headers[c]), 11, 600, m_theme, colours::kInkFaint), 0, c);
    }
    int gridRow = 1;
    const std::size_t shown = std::min<std::size_t>(invoices.size(), kRecentRows);
    for (std::size_t i = 0; i < shown; ++i) {
        const Invoice &invoice = invoices[i];
        grid->addWidget(rule(), gridRow++, 0, 1, 5);
        grid->setRowMinimumHeight(gridRow, 40);
        grid->addWidget(textLabel(QStringLiteral("invoiceNumber"), invoice.invoiceNumber, 13, 600, m_theme, colours::kPrimary), gridRow, 0);
        grid->addWidget(textLabel(QStringLiteral("clientName"), invoice.clientName, 13, 400, m_theme, colours::kInk), gridRow, 1);
        grid->addWidget(textLabel(QStringLiteral("dueDate"), dueDateText(invoice.dueDate), 13, 400, m_theme, colours::kInkMuted), gridRow, 2);
        grid->addWidget(textLabel(QStringLiteral("amount"), aedText(invoice.totalAmount), 13, 500, m_theme, colours::kInk), gridRow, 3);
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
    const bool narrow = width() <= kNarrowMaxWidth;
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    renderFigures();
    renderQuickActions();
    renderRecent();
}

void AccountsDashboardScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
