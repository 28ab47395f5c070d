/*
 * Shows the filter chips and the search field, and rearranges the same widgets between a wide row
 * and a narrow stack. render() compares its input with what it last showed: a new form goes to
 * arrange(), new chips or a new selection build a new chip row. The search field is made once and
 * only moved, so its text survives both. Typing and chip taps go out through the callbacks, and
 * the selection changes only when render() is called with another key.
 */
#include "screens/people/directory_toolbar.h"

#include "components/app_icon.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace oz::people {
namespace {

constexpr int kToolbarWideSearchHeight = 32;
constexpr int kToolbarNarrowSearchHeight = 36;
constexpr int kToolbarChipGap = 6;
// The row's margins of 2 above and below leave 30 for a chip.
constexpr int kToolbarChipRowHeight = 34;

} // namespace

DirectoryToolbar::DirectoryToolbar(const QString &searchHint, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_search(new QLineEdit)
    , m_chipScroll(new QScrollArea)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    setObjectName(QStringLiteral("directoryToolbar"));
    const T t(m_theme);
    m_search->setObjectName(QStringLiteral("directorySearch"));
    m_search->setPlaceholderText(searchHint);
    m_search->addAction(lineDrawingIcon(directoryIcons::kSearch, t.slate400(), 16), QLineEdit::LeadingPosition);
    m_clear = m_search->addAction(lineDrawingIcon(directoryIcons::kClose, t.slate500(), 16), QLineEdit::TrailingPosition);
    m_clear->setObjectName(QStringLiteral("directorySearchClear"));
    m_clear->setToolTip(QStringLiteral("Clear search"));
    m_clear->setVisible(false);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                                           " padding: 0 6px; font-size: 13px; }"
                                           "QLineEdit:focus { border-color: %4; background: %5; }")
                                .arg(t.slate50().name(), t.ink().name(), t.slate200().name(), t.blue().name(), t.white().name()));
    connect(m_clear, &QAction::triggered, this, &DirectoryToolbar::clearSearch);
    // textChanged also fires for changes made in code, which is how clearSearch() reports the
    // empty text and hides the clear button.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        if (m_actions.search)
            m_actions.search(text);
    });
    m_chipScroll->setObjectName(QStringLiteral("directoryChipScroll"));
    m_chipScroll->setFrameShape(QFrame::NoFrame);
    // Lets the row grow to the visible width, so the stretch at its end can keep the chips packed
    // at the left.
    m_chipScroll->setWidgetResizable(true);
    m_chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipScroll->setFixedHeight(kToolbarChipRowHeight);
    m_chipScroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Wide until the first render() says otherwise, so the widgets are in a layout from the start.
    arrange(false);
}

void DirectoryToolbar::clearSearch()
{
    m_search->clear();
}

void DirectoryToolbar::setSearchWidth(int width)
{
    // Only the wide form uses the width; set while narrow, it waits for the next wide arrangement.
    m_searchWidth = width;
    arrange(m_narrow);
}

void DirectoryToolbar::setTrailing(QWidget *trailing)
{
    // `trailing` must not be null or the control already held: the old one is deleted here and the
    // new one is used straight after.
    delete m_trailing;
    m_trailing = trailing;
    m_trailing->setParent(this);
    arrange(m_narrow);
}

void DirectoryToolbar::render(std::vector<DirectoryChipEntry> chips, const QString &selectedKey, bool narrow)
{
    // Changing the form leaves the chip row as it is, since arrange() moves the scroll area whole.
    if (!m_rendered || narrow != m_narrow)
        arrange(narrow);
    // Returning here keeps the chip widgets, and the scroll position with them, when nothing they
    // show has changed.
    if (m_rendered && chips == m_chips && selectedKey == m_selectedKey)
        return;
    m_rendered = true;
    m_chips = std::move(chips);
    m_selectedKey = selectedKey;
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("directoryChipRow"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 2, 0, 2);
    rowLayout->setSpacing(kToolbarChipGap);
    for (const DirectoryChipEntry &entry : m_chips) {
        // The key is captured by value because a later render() replaces m_chips and its entries.
        auto *chip = new DirectoryChip(entry, entry.key == m_selectedKey, [this, key = entry.key] {
            if (m_actions.choose)
                m_actions.choose(key);
        }, m_theme);
        rowLayout->addWidget(chip);
    }
    rowLayout->addStretch(1);
    // setWidget() puts the scroll position back to the start, so it is read before and restored
    // after. setValue() clamps it if the new row is shorter.
    const int scrolled = m_chipScroll->horizontalScrollBar()->value();
    m_chipScroll->setWidget(row); // deletes the row before
    m_chipScroll->horizontalScrollBar()->setValue(scrolled);
}

void DirectoryToolbar::arrange(bool narrow)
{
    // Takes the layout apart and fills it again for the form asked for, so it can be called at any
    // time, even for the form already shown.
    m_narrow = narrow;
    m_layout->removeWidget(m_search);
    m_layout->removeWidget(m_chipScroll);
    if (m_trailing)
        m_layout->removeWidget(m_trailing);
    // A narrow search row is a layout of its own: deleting it leaves its widgets to the toolbar.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    if (narrow) {
        m_layout->setDirection(QBoxLayout::TopToBottom);
        m_layout->setContentsMargins(12, 10, 12, 8);
        m_layout->setSpacing(8);
        // Undoes the wide form's setFixedSize(), which pinned both the minimum and the maximum
        // width; without this the field could not fill the narrow row.
        m_search->setMinimumWidth(0);
        m_search->setMaximumWidth(QWIDGETSIZE_MAX);
        m_search->setFixedHeight(kToolbarNarrowSearchHeight);
        if (m_trailing) {
            auto *searchRow = new QHBoxLayout;
            searchRow->setSpacing(8);
            searchRow->addWidget(m_search, 1);
            searchRow->addWidget(m_trailing);
            m_layout->addLayout(searchRow);
        } else {
            m_layout->addWidget(m_search);
        }
        m_layout->addWidget(m_chipScroll);
        // Releases the fixed height of the wide form so the stack can be taller. Without a
        // trailing control it needs 10 + 36 + 8 + 34 + 8 = 96.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_layout->setDirection(QBoxLayout::LeftToRight);
        m_layout->setContentsMargins(16, 0, 16, 0);
        m_layout->setSpacing(12);
        m_search->setFixedSize(m_searchWidth, kToolbarWideSearchHeight);
        // The chips take the room left over: at 800 wide with a 240 field and no trailing control,
        // 800 - 32 - 12 - 240 = 516.
        m_layout->addWidget(m_chipScroll, 1);
        m_layout->addWidget(m_search);
        if (m_trailing)
            m_layout->addWidget(m_trailing);
        setFixedHeight(kWideHeight);
    }
}

void DirectoryToolbar::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    // Drawn on the last pixel row inside the toolbar, y = 47 when wide, below the white fill.
    painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
}

} // namespace oz::people
