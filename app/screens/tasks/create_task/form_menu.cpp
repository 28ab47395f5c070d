/*
 * Shows a list of entries in an overlay next to an anchor widget and reports the position picked.
 * open() creates the menu and gives the overlay a function that places it; the entries become
 * model rows, which a delegate paints. A click, activation, Escape, a press elsewhere or dismiss()
 * all end in finish(), which acts once, takes the menu away and then runs the callbacks.
 * FormMenuToggle sits on top and makes one control both open and close the menu.
 */
#include "screens/tasks/create_task/form_menu.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace oz {
namespace {

// Used for the column's top and bottom margins and again in sizeHint(); the two must agree, or a
// short list would not fit its rows.
constexpr int kPadding = 4;
constexpr int kCheck = 16;

class FormMenuDelegate final : public QStyledItemDelegate
{
public:
    FormMenuDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const FormMenu::Row *row = FormMenu::Model::rowAt(index);
        // An index without a row behind it paints nothing.
        if (!row)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(option.rect).adjusted(kPadding, 1, -kPadding, -1);
        // The hovered row and the one reached by keyboard get the same highlight.
        if (option.state.testFlag(QStyle::State_MouseOver) || option.state.testFlag(QStyle::State_Selected)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            painter->drawRoundedRect(box, radius::k6, radius::k6);
        }
        QRectF room = box.adjusted(space::k10, 0, -space::k10, 0);
        if (row->entry.checked) {
            paintFormIcon(*painter, FormIcon::Check, QRectF(room.right() - kCheck, room.center().y() - kCheck / 2.0, kCheck, kCheck),
                          m_theme(colours::kPrimary));
            // The tick's room is taken off before the entry paints, so a long label is clipped
            // short of the tick and does not run under it.
            room.setRight(room.right() - kCheck - space::k8);
        }
        if (row->entry.paint) {
            painter->setClipRect(room);
            row->entry.paint(*painter, room);
        }
        painter->restore();
    }

    // Only the height matters, as the rows take their width from the list.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {0, FormMenu::kEntryHeight}; }

private:
    ScreenTheme m_theme;
};

} // namespace

FormMenu::FormMenu(QWidget *anchor, std::vector<FormMenuEntry> entries, std::function<void(int)> chosen,
                   std::function<void()> closed, ScreenTheme theme)
    : m_anchor(anchor)
    , m_chosen(std::move(chosen))
    , m_closed(std::move(closed))
    , m_theme(std::move(theme))
    , m_model(new Model([](const Row &row) { return row.position; }, [](const Row &row) { return row.entry.text; }, this))
    , m_list(new QListView(this))
{
    setObjectName(QStringLiteral("formMenu"));
    std::vector<Row> rows;
    rows.reserve(entries.size());
    // Each row's position is the number of rows before it, so three entries get 0, 1 and 2. It
    // serves as the model's key, which keeps entries with equal texts apart, and it is the number
    // given to the chosen callback.
    for (FormMenuEntry &entry : entries)
        rows.push_back({int(rows.size()), std::move(entry)});
    m_model->setRows(std::move(rows));
    m_list->setObjectName(QStringLiteral("formMenuList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FormMenuDelegate(m_theme, m_list));
    m_list->setMouseTracking(true);
    m_list->setUniformItemSizes(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    keepSlimScrollBar(m_list, m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, kPadding, 1, kPadding);
    column->addWidget(m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    // One click can raise both signals, depending on the platform style; finish() lets only the
    // first through.
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) { choose(index.row()); });
    m_list->installEventFilter(this);
    // Presses outside the menu go to other widgets, so they can be noticed only by a filter on the
    // whole application.
    qApp->installEventFilter(this);
}

FormMenu::~FormMenu()
{
    qApp->removeEventFilter(this);
}

FormMenu *FormMenu::open(QWidget *anchor, std::vector<FormMenuEntry> entries, std::function<void(int)> chosen,
                         std::function<void()> closed, ScreenTheme theme)
{
    auto *menu = new FormMenu(anchor, std::move(entries), std::move(chosen), std::move(closed), std::move(theme));
    // The anchor may be deleted while the menu is open; the menu then keeps the place it has.
    kitOverlayFor(anchor)->insert(menu, [anchor = QPointer<QWidget>(anchor)](const QWidget &layer, const QWidget &entry) {
        if (!anchor)
            return entry.geometry();
        const QPoint below = layer.mapFromGlobal(anchor->mapToGlobal(QPoint(0, anchor->height() + kGap)));
        // Suppose kGap were 4, in a layer 600 high with an anchor 40 high whose top is at 456.
        // Below starts at 500, and a menu of 200 would end at 700, so it goes to 500 - 40 - 8 -
        // 200 = 252 and ends at 452, one gap above the anchor.
        const int height = entry.sizeHint().height();
        // Above the anchor when the window has no room for it below.
        const int top = below.y() + height > layer.height() && below.y() - anchor->height() - 2 * kGap - height >= 0
                          ? below.y() - anchor->height() - 2 * kGap - height
                          : below.y();
        // If neither side has room, the menu stays below and is cut to what is left: from 500 in a
        // layer of 600 it gets 100, and the list scrolls.
        return QRect(below.x(), top, anchor->width(), std::min(height, std::max(0, layer.height() - top)));
    });
    // The list needs the focus for the arrow keys, and for Escape, which is caught only on the
    // list.
    menu->m_list->setFocus();
    return menu;
}

QSize FormMenu::sizeHint() const
{
    const int rows = m_model->rowCount();
    return {m_anchor ? m_anchor->width() : 200, std::min(kMaxHeight, rows * kEntryHeight + 2 * kPadding)};
}

QStringList FormMenu::texts() const
{
    QStringList texts;
    for (const Row &row : m_model->rows())
        texts.append(row.entry.text);
    return texts;
}

std::vector<bool> FormMenu::checks() const
{
    std::vector<bool> checks;
    for (const Row &row : m_model->rows())
        checks.push_back(row.entry.checked);
    return checks;
}

void FormMenu::dismiss()
{
    finish(std::nullopt);
}

void FormMenu::choose(int position)
{
    // A position outside the list is ignored and leaves the menu open.
    if (position < 0 || position >= m_model->rowCount())
        return;
    finish(position);
}

void FormMenu::finish(std::optional<int> position)
{
    // Both callbacks and the removal must happen once, though several events may ask for the end
    // of the same menu.
    if (std::exchange(m_finished, true))
        return;
    qApp->removeEventFilter(this);
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()); overlay && overlay->contains(this))
        overlay->remove(this);
    else
        deleteLater();
    // Copies: the picker may rebuild itself, and this menu, in answer.
    const auto closed = m_closed;
    const auto chosen = m_chosen;
    // The closing is told first, so the owner already sees a closed menu when the choice arrives.
    // A dismissal has no position and runs this callback alone.
    if (closed)
        closed();
    if (position && chosen)
        chosen(*position);
}

void FormMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The half-pixel inset centres the pen, 1 wide, on the outermost pixels, which keeps the
    // border sharp and inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
}

bool FormMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        dismiss();
        // The key is consumed, so a form under the menu does not take the same Escape as its own
        // cancel.
        return true;
    }
    // The press still goes on to what lies under it: the menu only notices it.
    if (event->type() == QEvent::MouseButtonPress && (watched->isWidgetType() || watched->isWindowType()) && isVisible()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const bool inMenu = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global);
        // A press on the anchor is left to the anchor. Closing here would make its click find no
        // menu and open a new one at once.
        const bool inAnchor = m_anchor && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(global);
        if (!inMenu && !inAnchor)
            dismiss();
    }
    return QWidget::eventFilter(watched, event);
}

void FormMenuToggle::toggle(QWidget *anchor, const std::function<std::vector<FormMenuEntry>()> &entries,
                            std::function<void(int)> chosen, std::function<void()> changed, const ScreenTheme &theme)
{
    if (isOpen()) {
        close();
        return;
    }
    // The same callback is handed over as the closed one, so the owner hears of both opening and
    // closing. m_menu is set before the call below, so that the owner can already see the menu as
    // open.
    m_menu = FormMenu::open(anchor, entries(), std::move(chosen), changed, theme);
    if (changed)
        changed();
}

void FormMenuToggle::close()
{
    // Ends as a dismissal: the owner is told of the closing, and no choice is reported.
    if (m_menu)
        m_menu->dismiss();
}

} // namespace oz
