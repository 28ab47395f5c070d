/*
 * Turns typed text into a short list of entries and hands the chosen entry's target back through
 * the dialog that holds the palette. A text change runs search, which rebuilds the rows, selects
 * the first and lays the card out again, because the card's height follows its rows. The focus
 * stays in the search field; an event filter there passes the list keys on. showCommandPalette
 * reads the lists, shows the widget and waits in a coroutine for it to close. Choosing and
 * dismissing both go through closeAcDialog, and only a target leads on to openPaletteTarget.
 */
#include "accounting/src/ui/shell/command_palette.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/kit/sale_product_detail_screen.h"
#include "components/keep_toned.h"
#include "components/soft_shadow.h"
#include "core/theme/css_colour.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroTask>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kPaletteCardRadius = 6;
constexpr int kPaletteEdge = 24;
constexpr double kPaletteRise = 0.65; // of the way from the centre to the top edge
constexpr int kPaletteListRoom = 6;   // above and below the results
constexpr int kPaletteFooterHeight = 30;

// Copies the list out of the value; without a value the result is empty, so a source that is not
// there yet adds no entries and does not hold up the others.
template <typename T>
std::vector<T> paletteListOf(const tk::AsyncValue<std::vector<T>> &value)
{
    return value.value() ? *value.value() : std::vector<T>{};
}

QWidget *paletteFooter()
{
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("acPaletteFooter"));
    footer->setFixedHeight(kPaletteFooterHeight);
    footer->setAttribute(Qt::WA_StyledBackground);
    // The lower corners take a radius of 5 against the card's 6, since the footer sits inside the
    // card's 1 px margin and has to follow the inner edge of the outline.
    keepStyleSheet(footer, [] {
        // The first arg call fills %1 and %2 together; the second then fills the lowest marker
        // left, %3, in both places.
        return QStringLiteral("#acPaletteFooter { background: %1; border-top: 1px solid %2;"
                              " border-bottom-left-radius: %3px; border-bottom-right-radius: %3px; }")
            .arg(cssColour(AcColors::surfaceAlt()), cssColour(AcColors::line()))
            .arg(kPaletteCardRadius - 1);
    });
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(acLabel(QStringLiteral("acPaletteKeys"), QStringLiteral("Arrow keys to move · Enter to open · Esc to close"),
                           [] { return AcTextStyle{acFont(11), AcColors::slate500()}; }));
    return footer;
}

// Takes its arguments by value because the coroutine lives on after the call that started it,
// where a reference could dangle. Closing without a choice leaves no PaletteTarget in the
// std::any, and the pointer form of any_cast then gives null instead of throwing, so nothing
// opens.
QCoro::Task<> runPalette(QPointer<QWidget> context, tk::Ref ref, tk::Future<std::any> closed)
{
    const std::any chosen = co_await tk::guarded(context.data(), closed);
    if (const auto *target = std::any_cast<PaletteTarget>(&chosen))
        openPaletteTarget(ref, *target);
}

} // namespace

// The field, the stack and the list start without a parent and get one as the layouts and the
// stack take them in. The list reports an index into m_entries, not a row position, so its
// callback can go straight to choose.
CommandPalette::CommandPalette(std::vector<PaletteEntry> entries, QWidget *parent)
    : QWidget(parent), m_entries(std::move(entries)), m_card(new QWidget(this)), m_search(new QLineEdit), m_results(new QStackedWidget),
      m_list(new PaletteResultList([this](int entry) { choose(entry); }))
{
    setObjectName(QStringLiteral("acCommandPalette"));
    m_card->setObjectName(QStringLiteral("acPaletteCard"));

    m_search->setObjectName(QStringLiteral("acPaletteSearch"));
    m_search->setFont(acFont(15));
    m_search->setFrame(false);
    m_search->setPlaceholderText(QStringLiteral("Search or jump to…"));
    // The field holds the focus, so the keys meant for the list arrive there; the filter sees them
    // before the line edit does.
    m_search->installEventFilter(this);
    keepToned(m_search, [search = m_search] {
        QPalette palette = search->palette();
        palette.setColor(QPalette::PlaceholderText, AcColors::slate400());
        palette.setColor(QPalette::Text, AcColors::ink());
        search->setPalette(palette);
        search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(cssColour(AcColors::ink())));
    });
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 16, 16, 16);
    searchRow->setSpacing(12);
    searchRow->addWidget(new AcIconView(AcIcon::search, 20, [] { return AcColors::slate500(); }));
    searchRow->addWidget(m_search, 1);

    auto *listFrame = new QWidget;
    auto *listColumn = new QVBoxLayout(listFrame);
    listColumn->setContentsMargins(0, kPaletteListRoom, 0, kPaletteListRoom);
    listColumn->addWidget(m_list);
    QLabel *none = acLabel(QStringLiteral("acPaletteNoMatches"), QStringLiteral("No matches"), [] { return AcTextStyle{acFont(12), AcColors::slate500()}; });
    none->setAlignment(Qt::AlignCenter);
    none->setContentsMargins(28, 28, 28, 28);
    // The order matters: page 0 holds the results and page 1 the text for none, and search,
    // showsNoMatches and placeCard use these numbers.
    m_results->addWidget(listFrame);
    m_results->addWidget(none);

    auto *column = new QVBoxLayout(m_card);
    // Keeps the children off the outermost pixel, where paintEvent draws the outline; the footer's
    // own background would cover it otherwise.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addLayout(searchRow);
    column->addWidget(new AcRule);
    column->addWidget(m_results, 1);
    column->addWidget(paletteFooter());

    // An empty field sends no textChanged, so the first rows come from the direct call to search.
    // It has to follow the building of the stack and the card's layout, both of which search and
    // placeCard read.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { search(text); });
    search({});
    setFocusProxy(m_search);
    // Waits for the next turn of the event loop, when the palette has been put on show, to take
    // the focus. With the field as the timer's context, nothing runs if the field is gone by then.
    QTimer::singleShot(0, m_search, [search = m_search] { search->setFocus(Qt::PopupFocusReason); });
}

bool CommandPalette::showsNoMatches() const
{
    return m_results->currentIndex() == 1;
}

// Builds one row for each index that paletteResults gives, in that order.
void CommandPalette::search(const QString &text)
{
    std::vector<PaletteRow> rows;
    // Null before the first row, then the kind of the row above, pointing into m_entries, which
    // the loop leaves unchanged. A row starts a group when its kind differs from the one above:
    // kinds A, A, B give true, false, true. Results of one kind must therefore arrive together, or
    // their heading would appear twice.
    const QString *kindAbove = nullptr;
    for (const int at : paletteResults(m_entries, text)) {
        const PaletteEntry &entry = m_entries[std::size_t(at)];
        rows.push_back({at, entry.kind, entry.icon, entry.title, entry.subtitle, !kindAbove || *kindAbove != entry.kind});
        kindAbove = &entry.kind;
    }
    // Has to come before placeCard, which asks showsNoMatches how to measure the results.
    m_results->setCurrentIndex(rows.empty() ? 1 : 0);
    m_list->setRows(std::move(rows));
    m_list->select(0);
    placeCard();
}

// Closes with the target of the entry at this index in m_entries; at throws on an index out of
// range. The value must stay a PaletteTarget, since runPalette casts to exactly that type.
void CommandPalette::choose(int entry)
{
    closeAcDialog(this, m_entries.at(std::size_t(entry)).target);
}

QSize CommandPalette::sizeHint() const
{
    // The whole overlay: the card stands where it should inside, and a click beside it closes it.
    return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
}

void CommandPalette::resizeEvent(QResizeEvent *)
{
    placeCard();
}

// Sizes the card to its results within the limits and places it above the middle. In a window 1000
// wide and 700 high, a full card is 640 by 480 at left 180, and its top is 110 * 0.35, cut to 38.
// At a height of 600 the same sum gives about 21, so the edge of 24 applies.
void CommandPalette::placeCard()
{
    const int width = std::min(kMaxWidth, this->width() - 2 * kPaletteEdge);
    const int tallest = std::min(kMaxHeight, height() - 2 * kPaletteEdge);
    // What the card needs around the results: search row, rule, footer and margins. The stack's
    // own hint is taken out because the height of the results is worked out separately below.
    const int fixed = m_card->layout()->sizeHint().height() - m_results->sizeHint().height();
    // The list is offered only the room left under the tallest card, less the 12 px of padding in
    // its frame, which is added back afterwards.
    const int results = showsNoMatches()
                            ? m_results->widget(1)->sizeHint().height()
                            : m_list->contentHeight(std::max(0, tallest - fixed - 2 * kPaletteListRoom)) + 2 * kPaletteListRoom;
    const int cardHeight = std::min(fixed + results, tallest);
    const int left = (this->width() - width) / 2;
    const int top = std::max(kPaletteEdge, int((height() - cardHeight) / 2.0 * (1 - kPaletteRise)));
    // A window narrower than twice the edge makes the width negative, 40 - 48 = -8 for instance;
    // the card then gets 0.
    m_card->setGeometry(left, top, std::max(0, width), std::max(0, cardHeight));
    // The shadow and the card's surface are painted by this widget, not by m_card, so moving the
    // card alone would leave them in the old place.
    update();
}

void CommandPalette::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset centres the 1 px pen on whole pixels, which keeps the straight edges
    // sharp.
    const QRectF card = QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, kPaletteCardRadius, SoftShadow{QColor::fromRgba(0x400B1F33), {0, 10}, 32, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(card, kPaletteCardRadius, kPaletteCardRadius);
}

// A press that the card's children leave unhandled travels up to here as well, so the position
// decides whether it fell beside the card.
void CommandPalette::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        closeAcDialog(this);
    else
        QWidget::mousePressEvent(event);
}

// Catches Escape when the focus is not in the search field; with the focus there, eventFilter has
// taken it already.
void CommandPalette::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        closeAcDialog(this);
    else
        QWidget::keyPressEvent(event);
}

// Returning true keeps a key from the line edit; other keys go on to it as typing. The ends of the
// list are not checked here: Up on row 0 asks select for -1, so the limits are the list's to keep.
bool CommandPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_search || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Down:
        m_list->select(m_list->selected() + 1);
        return true;
    case Qt::Key_Up:
        m_list->select(m_list->selected() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no rows there is nothing to index, but Enter is still taken. The row's entry is
        // passed on, since row positions change with each search.
        if (const std::vector<PaletteRow> &rows = m_list->rows(); !rows.empty())
            choose(rows[std::size_t(m_list->selected())].entry);
        return true;
    case Qt::Key_Escape:
        closeAcDialog(this);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Reads each provider once. The flag of documentsProvider picks the side: true for sales, false
// for purchases. The stock items come from productsProvider and the products for sale from
// saleProductsProvider.
PaletteSources paletteSources(const tk::Ref &ref)
{
    return {.salesDocuments = paletteListOf(ref.read(documentsProvider(true))),
            .purchaseDocuments = paletteListOf(ref.read(documentsProvider(false))),
            .quotes = paletteListOf(ref.read(quotesProvider)),
            .purchaseOrders = paletteListOf(ref.read(purchaseOrdersProvider)),
            .contacts = paletteListOf(ref.read(contactsProvider)),
            .saleProducts = paletteListOf(ref.read(saleProductsProvider)),
            .items = paletteListOf(ref.read(productsProvider)),
            .accounts = paletteListOf(ref.read(accountsProvider)),
            .projects = paletteListOf(ref.read(projectsProvider))};
}

void showCommandPalette(QWidget *context, tk::Ref ref)
{
    auto *palette = new CommandPalette(paletteEntries(paletteSources(ref), ref.read(moneyProvider)));
    // The dialog goes up while the arguments are evaluated, so runPalette starts with the future
    // of a palette already on show.
    tk::launch(context, runPalette(context, ref, showAcDialog(context, palette)));
}

// A target without a record leads to its section alone. For the others the id is copied into the
// inner callback, which may run after this function has returned and its locals are gone.
void openPaletteTarget(const tk::Ref &ref, const PaletteTarget &target)
{
    if (!target.record) {
        goToSection(ref, target.section);
        return;
    }
    const QString id = target.record->id;
    const auto throughLink = [&](AcLink link) {
        goToSectionThen(ref, target.section, [link, id](QWidget *top) { (void)openAcLink(top, link, id); });
    };
    switch (target.record->kind) {
    case PaletteRecordKind::document:
        return throughLink(AcLink::document);
    case PaletteRecordKind::quote:
        return throughLink(AcLink::quote);
    case PaletteRecordKind::purchaseOrder:
        return throughLink(AcLink::purchaseOrder);
    case PaletteRecordKind::contact:
        return throughLink(AcLink::contact);
    case PaletteRecordKind::item:
        return throughLink(AcLink::product);
    case PaletteRecordKind::account:
        return throughLink(AcLink::accountLedger);
    case PaletteRecordKind::project:
        return throughLink(AcLink::project);
    // The one kind that opens through no link: its detail screen is made here and handed to
    // goToSection.
    case PaletteRecordKind::saleProduct:
        return goToSection(ref, target.section, new SaleProductDetailScreen(ref, id));
    }
}

} // namespace oz::accounting
