/*
 * Shows a popup list of options with a check beside the current one and reports the pick.
 * FilterMenu owns the options and the current value, and its model and delegate read both by
 * reference, so those members must not change behind the list. The constructor builds the list,
 * popup then sizes, places and shows the window, and mouse and keyboard picks both end in
 * chooseRow. The window deletes itself on close, so whoever keeps a pointer to it needs one that
 * clears itself.
 */
#include "screens/reports/filter_menu.h"

#include "components/app_icon.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_icons.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

constexpr int kFilterMenuPadding = 4;
constexpr int kFilterMenuMaxWidth = 320;
constexpr int kFilterCheckSide = 16;

class FilterMenuModel final : public QAbstractListModel
{
public:
    FilterMenuModel(const std::vector<FilterOption> &options, QObject *parent) : QAbstractListModel(parent), m_options(options) {}

    // The list is flat: only the invisible root has rows, and an option has no children.
    [[nodiscard]] int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_options.size()); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_options.size()))
            return {};
        // The delegate paints straight from the options; these roles serve the view's type-ahead
        // search and screen readers.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_options[std::size_t(index.row())].label;
        return {};
    }

private:
    const std::vector<FilterOption> &m_options;
};

class FilterMenuDelegate final : public QStyledItemDelegate
{
public:
    FilterMenuDelegate(const std::vector<FilterOption> &options, const QString &current, QRgb accent, ScreenTheme theme, QObject *parent)
        : QStyledItemDelegate(parent), m_options(options), m_current(current), m_accent(accent), m_theme(std::move(theme))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const FilterOption &entry = m_options[std::size_t(index.row())];
        const bool current = entry.value == m_current;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The row under the mouse and the row selected by keyboard get the same background, inset
        // by a pixel above and below so that neighbours do not touch.
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            painter->drawRoundedRect(QRectF(option.rect).adjusted(0, 1, 0, -1), radius::k6, radius::k6);
        }
        // The check's space is kept on every row, drawn or not, so all labels start at the same
        // place.
        const QRectF check(option.rect.left() + 10, option.rect.center().y() - kFilterCheckSide / 2.0 + 0.5, kFilterCheckSide, kFilterCheckSide);
        if (current)
            paintLineDrawing(*painter, reportIcons::kCheck, check, m_theme(m_accent));
        painter->setFont(AppFonts::ui(13, current ? 600 : 500));
        painter->setPen(current ? m_theme(m_accent) : m_theme(colours::kInk));
        // The check ends 26 pixels from the row's left edge, so the text starts at 34 and stops 10
        // short of the right edge.
        const QRect text = option.rect.adjusted(int(check.right()) - option.rect.left() + 8, 0, -10, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, painter->fontMetrics().elidedText(entry.label, Qt::ElideRight, text.width()));
        painter->restore();
    }

    // Only the height counts here, as a vertical list view stretches its rows to the viewport's
    // width.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {0, FilterMenu::kRowHeight}; }

private:
    const std::vector<FilterOption> &m_options;
    const QString &m_current;
    QRgb m_accent;
    ScreenTheme m_theme;
};

} // namespace

FilterMenu::FilterMenu(std::vector<FilterOption> options, QString current, QRgb accent, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_current(std::move(current))
    , m_theme(theme)
    , m_list(new QListView(this))
{
    // As a Qt popup the window closes on a click outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("filterMenu"));
    m_list->setObjectName(QStringLiteral("filterMenuList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Holds because sizeHint is the same for every row, and lets the view measure one row instead
    // of the whole list.
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    // Passes the member, not the parameter, which the initialiser list has already moved from. The
    // model keeps the reference.
    m_list->setModel(new FilterMenuModel(m_options, m_list));
    m_list->setItemDelegate(new FilterMenuDelegate(m_options, m_current, accent, theme, m_list));
    keepSlimScrollBar(m_list, theme);
    // The list has the keyboard focus, so Escape has to be caught there, in eventFilter.
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { chooseRow(index.row()); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kFilterMenuPadding, kFilterMenuPadding, kFilterMenuPadding, kFilterMenuPadding);
    column->addWidget(m_list);
    QPalette ground = palette();
    ground.setColor(QPalette::Base, theme(colours::kSurface));
    ground.setColor(QPalette::Window, theme(colours::kSurface));
    setPalette(ground);
    m_list->setPalette(ground);
    // When no option has the current value, nothing is preselected and popup does not scroll.
    if (const int row = checkedRow(); row >= 0)
        m_list->setCurrentIndex(m_list->model()->index(row, 0));
}

void FilterMenu::popup(const QPoint &globalTopLeft, int minWidth)
{
    // Measured at weight 600, the one the checked row is painted in, while the other rows use 500.
    const QFontMetrics metrics(AppFonts::ui(13, 600));
    int widest = 0;
    // The first screenful sets the width; longer labels further down are cut.
    for (std::size_t position = 0; position < std::min<std::size_t>(m_options.size(), 64); ++position)
        widest = std::max(widest, metrics.horizontalAdvance(m_options[position].label));
    // A widest label of 100 gives 100 + 10 + 16 + 8 + 10 + 8 + 12 = 164. One of 400 is held to
    // 320, unless the button is wider still: the upper bound is then minWidth, because std::clamp
    // needs its bounds in order.
    const int width = std::clamp(widest + 10 + kFilterCheckSide + 8 + 10 + 2 * kFilterMenuPadding + 12, minWidth, std::max(minWidth, kFilterMenuMaxWidth));
    // An empty list still gets the height of one row, and a long one scrolls beyond kMaxShownRows.
    const int rows = std::clamp(int(m_options.size()), 1, kMaxShownRows);
    QRect placed(globalTopLeft, QSize(width, rows * kRowHeight + 2 * kFilterMenuPadding));
    // A point on no screen yields null, and the menu then stays where it was asked to open.
    if (const QScreen *screen = QGuiApplication::screenAt(globalTopLeft)) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is one less than the true edge, hence the + 1: in a room from 0 to 1919,
        // a menu 200 wide starts at 1720 at most. A menu wider than the room is pinned to its left
        // edge, as std::max keeps the bounds in order.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
    }
    setGeometry(placed);
    show();
    m_list->setFocus();
    // Done after the geometry is set and the window shown, since centring a row depends on the
    // viewport's size.
    if (m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex(), QAbstractItemView::PositionAtCenter);
}

int FilterMenu::checkedRow() const
{
    const auto current = std::ranges::find(m_options, m_current, &FilterOption::value);
    // The first match wins when several options share a value.
    return current == m_options.end() ? -1 : int(current - m_options.begin());
}

void FilterMenu::chooseRow(int row)
{
    if (row < 0 || row >= int(m_options.size()))
        return;
    // The value is copied before close(), which only schedules the deletion, so the signal can
    // still be sent from this object. Emitting last means that the receiver runs with the menu
    // already off the screen.
    const QString value = m_options[std::size_t(row)].value;
    close();
    emit chosen(value);
}

void FilterMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.setPen(m_theme(colours::kBorder));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

bool FilterMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        // Returning true keeps the key press from reaching the list as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
