/*
 * Lays out the filter chips and the search field and passes their events to the owner through the
 * Actions callbacks. The owner answers with render, which refreshes the chips and moves the two
 * parts when the compact mode changes. Typing and clearing share one path: the field's textChanged
 * shows or hides the clear button and then reports the text.
 */
#include "screens/printers/printer_board_toolbar.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/line_icon_view.h"
#include "screens/printers/printer_filter_chips.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/search_clear_button.h"
#include "components/tinted_tile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>

namespace oz {
namespace {

constexpr int kSearchWidth = 260;
constexpr int kSearchHeight = 36;

} // namespace

PrinterBoardToolbar::PrinterBoardToolbar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_chips(new PrinterFilterChips(actions.chipTapped, m_theme))
    , m_chipScroll(new QScrollArea)
    , m_searchBar(new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k10}, m_theme))
    , m_search(new QLineEdit)
    , m_clear(searchClearButton(m_theme))
    , m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("printerToolbar"));
    m_chipScroll->setObjectName(QStringLiteral("chipScroll"));
    m_chipScroll->setWidget(m_chips);
    // The chips keep the size render gives them, so a row wider than the scroll area can scroll
    // instead of being squeezed.
    m_chipScroll->setWidgetResizable(false);
    // Has to follow setWidget, which turns this filling on.
    m_chips->setAutoFillBackground(false); // the scroll area fills what it is given; the row stands on the toolbar
    m_chipScroll->setFrameShape(QFrame::NoFrame);
    m_chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipScroll->setFixedHeight(PrinterFilterChips::kHeight);
    m_chipScroll->viewport()->setAutoFillBackground(false);
    m_chipScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    m_searchBar->setFixedHeight(kSearchHeight);
    m_search->setObjectName(QStringLiteral("printerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search printers…"));
    m_search->setFrame(false);
    m_search->setFont(type::field());
    keepStyleSheet(m_search, [theme = m_theme] {
        return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(cssColour(theme(colours::kInk)));
    });
    // The field starts empty and textChanged has not fired yet, so the button is hidden by hand.
    m_clear->setVisible(false);
    auto *searchRow = new QHBoxLayout(m_searchBar);
    searchRow->setContentsMargins(space::k10, 0, space::k6, 0);
    searchRow->setSpacing(space::k8);
    searchRow->addWidget(new LineIconView(printerIcons::kSearch, 16, colours::kInkFaint, m_theme));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_clear);
    // textChanged also fires for clear(), which textEdited would not, so clearing the field hides
    // the button and reaches the owner.
    connect(m_search, &QLineEdit::textChanged, this, [this, edited = actions.searchEdited](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        if (edited)
            edited(text);
    });
    connect(m_clear, &QAbstractButton::clicked, this, &PrinterBoardToolbar::clearSearch);
    m_grid->setVerticalSpacing(space::k10);
    // m_compact holds no value yet and so differs from false, which makes this call do the first
    // placement, the wide one.
    render({}, std::nullopt, false);
}

void PrinterBoardToolbar::clearSearch()
{
    m_search->clear();
}

void PrinterBoardToolbar::render(const PrinterBoard &board, std::optional<PrinterGroup> filter, bool compact)
{
    m_chips->render(board, filter);
    // The scroll area does not size the chips, so they take their new size hint here after every
    // render, as their content may have changed.
    m_chips->resize(m_chips->sizeHint());
    if (m_compact == compact)
        return;
    m_compact = compact;
    // removeWidget takes the parts out of the grid without deleting them, and does nothing on the
    // first call, when they are not in it yet. Adding them again gives them their new cells.
    m_grid->removeWidget(m_chipScroll);
    m_grid->removeWidget(m_searchBar);
    const int side = compact ? space::k16 : space::k24;
    m_grid->setContentsMargins(side, space::k10, side, space::k10);
    if (compact) {
        // The wide mode's setFixedWidth sets both minimum and maximum to 260. Both are undone
        // here, or the field would stay 260 wide in the compact layout.
        m_searchBar->setMinimumWidth(0);
        m_searchBar->setMaximumWidth(QWIDGETSIZE_MAX);
        m_grid->addWidget(m_searchBar, 0, 0);
        m_grid->addWidget(m_chipScroll, 1, 0);
        m_grid->setHorizontalSpacing(0);
        m_grid->setColumnStretch(1, 0);
    } else {
        m_searchBar->setFixedWidth(kSearchWidth);
        m_grid->addWidget(m_chipScroll, 0, 0);
        m_grid->addWidget(m_searchBar, 0, 1);
        m_grid->setHorizontalSpacing(space::k16);
    }
    // Column 0 takes the spare width in both modes: the chips when wide, the search field and the
    // chips below it when compact.
    m_grid->setColumnStretch(0, 1);
}

void PrinterBoardToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
