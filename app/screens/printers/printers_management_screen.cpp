/*
 * Lays out a header, a search field, filter chips and a two-page stack, then derives what they
 * show from the printer holder and one FleetView value. The chips, the sort actions and the search
 * field each copy m_view, change one field and hand the copy to setView, which ends in render.
 * Changes of the printers or of the current user lead to render too. It filters the printers into
 * the row model, picks the list or the empty state, decides which add button shows, and starts or
 * stops the bar animation. Task changes only repaint the cards, whose job names come from a
 * callback given to the delegate.
 */
#include "screens/printers/printers_management_screen.h"

#include "components/app_icon.h"
#include "components/phone_kit/phone_search_bar.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/app_routes/app_routes.h"
#include "core/models/task.h"
#include "core/models/user_permissions.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/printer_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/printer_provider.h"
#include "providers/session_provider.h"
#include "providers/task_provider.h"
#include "screens/printers/fleet_filter_chips.h"
#include "screens/printers/fleet_printer_card_delegate.h"
#include "screens/printers/printer_detail_parts.h"
#include "screens/printers/printer_details_bottom_sheet.h"
#include "screens/printers/printer_icons.h"

#include <toolkit/navigation/navigator.h>

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

QString printerIdOf(const Printer &printer)
{
    return printer.id;
}

QString printerTitleOf(const Printer &printer)
{
    return printer.nickname;
}

// The list's viewport hands a release to the page with its position, so that a card's
// "Unblock" can take its own taps.
class FleetList final : public QListView
{
public:
    // Empty until the screen sets it. The position is in viewport coordinates, the same ones
    // visualRect uses.
    std::function<void(const QModelIndex &, const QPoint &)> tapped;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The base class handles the release first, so the view's own signals go out before
        // `tapped` is called.
        QListView::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        // A release beside or below the cards gives an invalid index and is dropped, as is one of
        // another button.
        if (event->button() == Qt::LeftButton && index.isValid() && tapped)
            tapped(index, event->position().toPoint());
    }
};

} // namespace

// The three build functions fill the label and button pointers that render uses without a null
// check, so they have to run before anything can call render; the watches therefore come last.
// Widgets made here without a parent are adopted by the layouts, the stack or the scroll area they
// are put into.
PrintersManagementScreen::PrintersManagementScreen(tk::Ref ref, std::optional<QString> initialFilter, ScreenTheme theme,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(theme)
    , m_view{.filter = std::move(initialFilter)}
    , m_rows(&printerIdOf, &printerTitleOf)
    , m_chips(new FleetFilterChips(theme))
    , m_content(new QStackedWidget)
    , m_list(new FleetList)
    , m_cards(new FleetPrinterCardDelegate(theme, [this](int taskId) { return jobNameOf(taskId); }, this))
    , m_floatingAdd(new RoleButton(QStringLiteral("floatingAddPrinter"), QStringLiteral("Add Printer"), ButtonRole::primary, theme, this))
{
    setObjectName(QStringLiteral("printersManagementScreen"));
    // Done before the signal is connected, so nothing this call might emit reaches setView while
    // the labels are still null.
    m_chips->setChosen(m_view.filter);
    connect(m_chips, &FleetFilterChips::chipTapped, this, [this](const std::optional<QString> &key) {
        // Starting from a copy of the current view keeps the search text and the sort order when
        // the chip changes.
        FleetView next = m_view;
        next.filter = key;
        setView(next);
    });
    auto *chipScroll = new QScrollArea;
    chipScroll->setObjectName(QStringLiteral("fleetChipScroll"));
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setWidget(m_chips);
    // Takes the height the chip row has at this moment; a later change of the row's height would
    // not be followed.
    chipScroll->setFixedHeight(m_chips->height());
    chipScroll->viewport()->setAutoFillBackground(false);
    // The nested selector reaches the viewport and the chip row inside it, so the ground filled in
    // paintEvent shows through both.
    chipScroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));

    m_list->setObjectName(QStringLiteral("fleetList"));
    m_list->setModel(&m_rows);
    m_list->setItemDelegate(m_cards);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by item would jump a whole card at a time.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lays the cards out again when the list is resized, so that they follow its new width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The cast holds because the initialiser list creates m_list as a FleetList; the header knows
    // it just as a QListView.
    static_cast<FleetList *>(m_list)->tapped = [this](const QModelIndex &index, const QPoint &position) { onCardTapped(index, position); };
    // The order matters: the list is page 0 and the empty state page 1, and render chooses between
    // them by these numbers.
    m_content->addWidget(m_list);
    m_content->addWidget(buildEmptyState());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildHeader());
    page->addSpacing(space::k12);
    page->addWidget(buildSearch());
    page->addSpacing(space::k4);
    page->addWidget(chipScroll);
    page->addSpacing(space::k8);
    page->addWidget(m_content, 1);

    // This button is a child of the screen but in no layout, so it floats over the content and
    // placeFloatingButton has to position it.
    m_floatingAdd->setKitIcon(FormIcon::Plus);
    m_floatingAdd->setButtonSize(ButtonSize::medium);
    connect(m_floatingAdd, &QAbstractButton::clicked, this, [this] { onAddPrinter(); });

    // The in-progress bar moves while a busy printer is listed.
    m_bar.setStartValue(0.0);
    m_bar.setEndValue(1.0);
    // One pass of the phase from 0 to 1 takes 1600 ms, so after 400 ms the bar is at 0.25. It
    // loops until render stops it.
    m_bar.setDuration(1600);
    m_bar.setLoopCount(-1);
    connect(&m_bar, &QVariantAnimation::valueChanged, this, [this](const QVariant &phase) {
        // The phase is one value for the whole delegate, so the busy cards move in step and the
        // viewport is repainted as a whole.
        m_cards->setBarPhase(phase.toReal());
        m_list->viewport()->update();
    });

    m_ref.watch(printerNotifierProvider, this, [this](const PrinterState &) { render(); });
    // Tasks supply nothing but job names here, so a repaint is enough and the rows, counts and
    // buttons stay as they are.
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &) { m_list->viewport()->update(); });
    // The user decides whether the add buttons may show, so a sign-in or a change of user has to
    // run render again.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &) { render(); });
}

QWidget *PrintersManagementScreen::buildHeader()
{
    // The top bar arrives as parts: the band goes to the page's layout, the row takes the sort
    // button, and the line is kept for render to write the count into.
    const PhoneTopbar bar = phoneTopbar(this, QStringLiteral("Printer Fleet"), QString(), m_theme);
    m_count = bar.line;
    m_sortButton = new RoleButton(QStringLiteral("sortButton"), QStringLiteral("Sort"), ButtonRole::outlined, m_theme);
    m_sortButton->setButtonSize(ButtonSize::small);
    m_sortButton->setKitIcon(FormIcon::ChevronDown, IconPlace::trailing);
    m_sortMenu = new QMenu(this);
    m_sortMenu->setObjectName(QStringLiteral("sortMenu"));
    // The group is exclusive, so a click moves the check mark to the chosen sort. That is why the
    // marks are set just once, from the starting view.
    auto *choices = new QActionGroup(m_sortMenu);
    for (const FleetSort &sort : fleetSorts()) {
        QAction *action = m_sortMenu->addAction(lineDrawingIcon(sort.icon, m_theme(colours::kInkMuted), 18), sort.label);
        action->setCheckable(true);
        action->setChecked(sort.key == m_view.sortBy);
        action->setData(sort.key);
        choices->addAction(action);
        // The key is captured by copy, because `sort` does not outlive its turn of the loop.
        connect(action, &QAction::triggered, this, [this, key = sort.key] {
            FleetView next = m_view;
            next.sortBy = key;
            setView(next);
        });
    }
    // Lines up the right edges of menu and button. With a button 80 wide and a menu 200 wide, x is
    // 80 - 200 = -120 from the button's left edge, and y is its lower edge.
    connect(m_sortButton, &QAbstractButton::clicked, this,
            [this] { m_sortMenu->popup(m_sortButton->mapToGlobal(QPoint(m_sortButton->width() - m_sortMenu->sizeHint().width(), m_sortButton->height()))); });
    bar.row->addWidget(m_sortButton);
    return bar.band;
}

QWidget *PrintersManagementScreen::buildSearch()
{
    const PhoneSearchBar bar = phoneSearchBar(QStringLiteral("fleetSearch"), QStringLiteral("Search printers by name, model, section..."),
                                              printerIcons::kSearch, m_theme);
    m_search = bar.field;
    // Runs at each change of the text, so the list narrows while the user types.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        FleetView next = m_view;
        next.search = text;
        setView(next);
    });
    return bar.band;
}

QWidget *PrintersManagementScreen::buildEmptyState()
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("fleetEmptyState"));
    auto *column = new QVBoxLayout(empty);
    column->setContentsMargins(space::k32, space::k24, space::k32, space::k24);
    column->setSpacing(space::k8);
    // One part of the spare height goes above the block and two parts below it: of 300 spare
    // pixels, 100 are above and 200 below.
    column->addStretch(1);
    auto *circle = new TintedTile({.fill = colours::kSurfaceMuted, .radius = -1, .icon = printerIcons::kPrinterOff,
                                   .iconColour = colours::kInkFaint, .iconSide = 36},
                                  m_theme);
    circle->setFixedSize(80, 80);
    column->addWidget(circle, 0, Qt::AlignHCenter);
    column->addSpacing(space::k12);
    // Title and message start empty; render writes them, since they depend on the current view.
    m_emptyTitle = plainLabel(QStringLiteral("emptyTitle"), QString(), AppFonts::ui(18, 600), m_theme, colours::kInk);
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_emptyTitle);
    m_emptyMessage = plainLabel(QStringLiteral("emptyMessage"), QString(), type::body(), m_theme, colours::kInkMuted);
    m_emptyMessage->setAlignment(Qt::AlignCenter);
    m_emptyMessage->setWordWrap(true);
    column->addWidget(m_emptyMessage);
    m_emptyAdd = new RoleButton(QStringLiteral("emptyAddPrinter"), QStringLiteral("Add Printer"), ButtonRole::primary, m_theme);
    m_emptyAdd->setKitIcon(FormIcon::Plus);
    connect(m_emptyAdd, &QAbstractButton::clicked, this, [this] { onAddPrinter(); });
    column->addSpacing(space::k12);
    column->addWidget(m_emptyAdd, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return empty;
}

// After construction m_view changes here alone, which keeps the chosen chip and the list in step
// with it.
void PrintersManagementScreen::setView(FleetView view)
{
    m_view = std::move(view);
    m_chips->setChosen(m_view.filter);
    render();
}

// Rebuilds everything that depends on the printers, the view or the user. It can be called at any
// time after construction and works from the current state, not from what changed.
void PrintersManagementScreen::render()
{
    const std::vector<Printer> &printers = m_ref.read(printerNotifierProvider).printers;
    // Counted over the whole fleet, not the filtered rows, so a search does not alter the chips'
    // numbers. The counts go in the order of fleetChips().
    std::vector<int> counts;
    for (const FleetChip &chip : fleetChips())
        counts.push_back(fleetCount(printers, chip.key));
    m_chips->setCounts(std::move(counts));
    m_count->setText(QString::number(printers.size()) + QStringLiteral(" printer(s) total"));
    std::vector<Printer> shown = filteredPrinters(printers, m_view);
    // This and the busy check must come before `shown` is moved into the row model, which leaves
    // the vector without usable contents.
    const bool nothing = shown.empty();
    const bool busyShown = std::any_of(shown.begin(), shown.end(), [](const Printer &printer) { return printer.isBusy(); });
    m_rows.setRows(std::move(shown));
    m_list->viewport()->update();
    // The two add buttons exclude each other: for a user who may add printers exactly one is
    // switched on, the empty state's when this is true and the floating one otherwise.
    const bool emptyOffersAdd = showEmptyStateAddPrinter(nothing, m_view.filter);
    const bool mayAdd = mayAddPrinters();
    const FleetEmptyState empty = fleetEmptyState(m_view);
    m_emptyTitle->setText(empty.title);
    m_emptyMessage->setText(empty.message);
    m_emptyAdd->setVisible(emptyOffersAdd && mayAdd);
    m_content->setCurrentIndex(nothing ? 1 : 0);
    m_floatingAdd->setVisible(!emptyOffersAdd && mayAdd);
    // The button overlaps the stack, so it has to lie on top to be seen and to get its clicks.
    m_floatingAdd->raise();
    placeFloatingButton();
    // Only the filtered rows count: a busy printer that the filter hides does not keep the
    // animation, and its steady repainting, going.
    if (busyShown && m_bar.state() != QAbstractAnimation::Running)
        m_bar.start();
    else if (!busyShown)
        m_bar.stop();
}

void PrintersManagementScreen::onCardTapped(const QModelIndex &index, const QPoint &position)
{
    // A null result means the model has no such row, and the tap is ignored.
    const Printer *printer = m_rows.rowAt(index.row());
    if (!printer)
        return;
    // "Unblock" takes its own taps, and changes nothing yet.
    const std::optional<QRectF> unblock = m_cards->unblockRect(*printer, m_list->visualRect(index));
    // Button and tap are both in viewport coordinates and can be compared directly. A card without
    // the button gives no rectangle, so a tap anywhere on it opens the sheet.
    if (unblock && unblock->contains(position))
        return;
    showDetailsSheet(*printer);
}

void PrintersManagementScreen::showDetailsSheet(const Printer &printer)
{
    // Looked up before the sheet is created, so without a navigator no sheet is left behind
    // without an owner.
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    // The maintenance and block actions of the sheet change nothing yet.
    auto *sheet = new PrinterDetailsBottomSheet(printer, [] {}, [] {}, m_theme);
    (void)navigator->showBottomSheet(sheet, {.name = QStringLiteral("printerDetailsSheet"),
                                             .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
}

void PrintersManagementScreen::onAddPrinter()
{
    (void)AppRoutes::navigateTo(this, routes::kPrintersAdd);
}

bool PrintersManagementScreen::mayAddPrinters() const
{
    // Without a current user the answer is no, so both add buttons stay hidden until one is there.
    const std::optional<User> &user = m_ref.read(currentUserProvider).user;
    return user && can(user, UserPermission::addPrinterAction);
}

QString PrintersManagementScreen::jobNameOf(int taskId) const
{
    // Read afresh on each call, so a renamed task shows at the next repaint. A task the holder
    // does not have gets the waiting text instead of a name.
    const TaskRow task = m_ref.read(taskNotifierProvider).taskById(taskId);
    return task ? task->name : QStringLiteral("Updating current job...");
}

void PrintersManagementScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void PrintersManagementScreen::resizeEvent(QResizeEvent *event)
{
    // The layout looks after the other widgets; the floating button has to be moved by hand.
    QWidget::resizeEvent(event);
    placeFloatingButton();
}

void PrintersManagementScreen::placeFloatingButton()
{
    // Measured on each call and anchored to the lower right corner. On a page 400 wide, a button
    // 150 wide gets its left edge at 250 less space::k20.
    const QSize size = m_floatingAdd->sizeHint();
    m_floatingAdd->setGeometry(width() - size.width() - space::k20, height() - size.height() - space::k24, size.width(), size.height());
}

} // namespace oz
