/*
 * Turns projects into menu entries, draws them and reports the one picked. PinMenu builds its
 * model from the look and the projects; the model's flags tell the view where arrows, pointer and
 * Enter may land. The delegate paints from the model's roles, with the same row heights and gaps
 * from which fitToEntries computes the popup's fixed size. A pick runs from the view's callback to
 * PinMenu::choose, which closes the menu and then emits. Both keepWhenClosed and the fitting must
 * come before popup, which reads their results.
 */
#include "screens/shell/sidebar/pin_menu.h"

#include "components/screen_theme.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/elided_line.h>
#include <toolkit/layout/layout.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace oz {
namespace {

using Kind = PinMenuModel::Kind;

// Painting and PinMenu::fitToEntries share these gaps, so the fitted width follows when one of
// them changes.
constexpr int kTextLeftGap = 10; // from the dot or icon to the text
constexpr int kSideMargin = 12;
constexpr int kFooterIconSide = 16;
constexpr int kScrollBarRoom = 10;

QFont entryFont()
{
    return AppFonts::ui(12.5, 500);
}

QFont headingFont()
{
    QFont font = AppFonts::ui(10, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

class PinMenuDelegate final : public QStyledItemDelegate
{
public:
    // The fallback icon is never painted: a footer entry exists only when the look has a footer.
    PinMenuDelegate(const PinMenuLook &look, ScreenTheme theme, QObject *parent)
        : QStyledItemDelegate(parent), m_dotDiameter(look.dotDiameter), m_icon(look.footer ? look.footer->icon : AppIcon::Fullscreen), m_theme(std::move(theme))
    {
    }

    // fitToEntries adds up these same two heights without asking the delegate, so a new height has
    // to be entered in both.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool divider = Kind(index.data(PinMenuModel::KindRole).toInt()) == Kind::divider;
        return {option.rect.width(), divider ? PinMenu::kDividerHeight : PinMenu::kRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = option.rect;
        const auto kind = Kind(index.data(PinMenuModel::KindRole).toInt());
        if (kind == Kind::divider) {
            painter->fillRect(QRect(row.left(), row.center().y(), row.width(), 1), m_theme(colours::kBorder));
            painter->restore();
            return;
        }
        if (option.state.testFlag(QStyle::State_Selected)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            // Inset by a pixel above and below, the highlight of a 34 px row is 32 px high and
            // leaves a gap to its neighbours.
            painter->drawRoundedRect(QRectF(row).adjusted(0, 1, 0, -1), 6, 6);
        }
        int textLeft = row.left() + kSideMargin;
        if (kind == Kind::project) {
            const QColor colour = index.data(PinMenuModel::ColourRole).value<QColor>();
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            // In a row from y 0 to 33 the integer centre is 16; the half pixel brings it nearer
            // the true middle, so a 6 px dot spans 13.5 to 19.5.
            painter->drawEllipse(QRectF(textLeft, row.center().y() + 0.5 - m_dotDiameter / 2.0, m_dotDiameter, m_dotDiameter));
            textLeft += m_dotDiameter + kTextLeftGap;
        } else if (kind == Kind::footer) {
            paintAppIcon(*painter, m_icon, QRectF(textLeft, row.center().y() + 0.5 - kFooterIconSide / 2.0, kFooterIconSide, kFooterIconSide),
                         m_theme(colours::kPrimary));
            textLeft += kFooterIconSide + kTextLeftGap;
        }
        painter->setFont(kind == Kind::heading ? headingFont() : entryFont());
        painter->setPen(m_theme(kind == Kind::heading || kind == Kind::empty ? colours::kInkFaint : colours::kInk));
        // Ends kSideMargin before the row's right edge. In a row 200 wide starting at 0, a 6 px
        // dot puts the text at 12 + 6 + 10 = 28 and leaves it 200 - 12 - 28 = 160.
        const QRect text(textLeft, row.top(), row.left() + row.width() - kSideMargin - textLeft, row.height());
        tk::drawElidedLine(*painter, text, Qt::AlignVCenter, index.data().toString());
        painter->restore();
    }

private:
    int m_dotDiameter;
    AppIcon m_icon;
    ScreenTheme m_theme;
};

// The menu's list: the current entry follows the pointer, the arrows skip what cannot be chosen
// and wrap around, a release or Enter over an entry chooses it.
class PinMenuView final : public QListView
{
public:
    PinMenuView(std::function<void(const QModelIndex &)> choose, QWidget *parent = nullptr) : QListView(parent), m_choose(std::move(choose))
    {
        setObjectName(QStringLiteral("pinMenuList"));
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Without tracking, moves arrive only while a button is held, and hovering would light
        // nothing.
        setMouseTracking(true);
        // The divider is lower than the other rows, so one row's height can't stand for all.
        setUniformItemSizes(false);
        viewport()->setAutoFillBackground(false);
    }

protected:
    // With a heading at 0, projects at 1 and 2, a divider at 3 and a footer at 4, Down from 2
    // passes the divider to 4, and Down from 4 runs off the end and wraps to 1. With no current
    // entry, Down starts at the top and Up at the bottom. If nothing can be chosen the result is
    // an invalid index.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers) override
    {
        const int rows = model()->rowCount();
        const int current = currentIndex().isValid() ? currentIndex().row() : -1;
        // At least one row, so that paging still moves in a viewport lower than a row.
        const int page = std::max(1, viewport()->height() / PinMenu::kRowHeight);
        switch (action) {
        case MoveDown:
        case MoveNext:
            return current < 0 ? choosable(0, 1) : orElse(choosable(current + 1, 1), [&] { return choosable(0, 1); });
        case MoveUp:
        case MovePrevious:
            return current < 0 ? choosable(rows - 1, -1) : orElse(choosable(current - 1, -1), [&] { return choosable(rows - 1, -1); });
        case MoveHome:
            return choosable(0, 1);
        case MoveEnd:
            return choosable(rows - 1, -1);
        case MovePageDown:
            // Paging stops at the ends instead of wrapping: where no choosable entry lies at or
            // beyond the target row, the last one in that direction is taken.
            return orElse(choosable(std::min(rows - 1, current + page), 1), [&] { return choosable(rows - 1, -1); });
        case MovePageUp:
            return orElse(choosable(std::max(0, current - page), -1), [&] { return choosable(0, 1); });
        default:
            return currentIndex();
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // These keys end here even with nothing lit, so the list's own handling of them never
        // runs.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            if (isChoosable(currentIndex()))
                m_choose(currentIndex());
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            // The window is the popup itself; closing it this way emits nothing.
            window()->close();
            return;
        }
        QListView::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        // A list makes its first entry current on focus; a menu opens with none lit.
        const bool hadCurrent = currentIndex().isValid();
        QListView::focusInEvent(event);
        if (!hadCurrent)
            setCurrentIndex({});
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Over a heading or divider the entry lit last stays lit.
        const QModelIndex under = indexAt(event->position().toPoint());
        if (isChoosable(under) && under != currentIndex())
            setCurrentIndex(under);
        QListView::mouseMoveEvent(event);
    }

    void leaveEvent(QEvent *event) override
    {
        // As a menu does: with the pointer gone, nothing is lit.
        setCurrentIndex({});
        QListView::leaveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The entry under the release counts, even if the button went down over another one.
        const QModelIndex under = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && isChoosable(under)) {
            m_choose(under);
            return;
        }
        QListView::mouseReleaseEvent(event);
    }

private:
    // PinMenuModel::flags enables projects and the footer alone, so this one test rules out
    // headings, dividers and the empty note.
    [[nodiscard]] bool isChoosable(const QModelIndex &index) const
    {
        return index.isValid() && index.flags().testFlag(Qt::ItemIsEnabled);
    }

    // The first choosable entry from `row` on, stepping by `step`.
    [[nodiscard]] QModelIndex choosable(int row, int step) const
    {
        // A start outside the rows, such as -1 when going up from row 0, gives an invalid index at
        // once, which orElse turns into the wrap.
        for (const int rows = model()->rowCount(); row >= 0 && row < rows; row += step)
            if (const QModelIndex index = model()->index(row, 0); isChoosable(index))
                return index;
        return {};
    }

    // The fallback is a function so that the second search runs only when the first found nothing.
    static QModelIndex orElse(const QModelIndex &index, const std::function<QModelIndex()> &fallback)
    {
        return index.isValid() ? index : fallback();
    }

    std::function<void(const QModelIndex &)> m_choose;
};

} // namespace

namespace {

// Without projects the empty note stands alone, with neither heading nor footer; fitToEntries
// relies on this when it takes a single row to mean no divider.
std::vector<PinMenuEntry> pinMenuEntries(const PinMenuLook &look, const std::vector<ProjectRow> &projects)
{
    if (projects.empty())
        return {{.kind = Kind::empty}};
    std::vector<PinMenuEntry> entries;
    entries.reserve(projects.size() + 3);
    if (!look.heading.isEmpty())
        entries.push_back({.kind = Kind::heading});
    for (const ProjectRow &project : projects)
        entries.push_back({.kind = Kind::project, .project = project});
    if (look.footer) {
        entries.push_back({.kind = Kind::divider});
        entries.push_back({.kind = Kind::footer});
    }
    return entries;
}

// The kind is enough for entries other than projects, as a menu holds at most one of each.
PinMenuKey pinMenuKey(const PinMenuEntry &entry)
{
    return {.kind = entry.kind, .projectId = entry.project ? entry.project->id() : QString()};
}

} // namespace

PinMenuModel::PinMenuModel(PinMenuLook look, const std::vector<ProjectRow> &projects, QObject *parent)
    : RowListModel(&pinMenuKey, {}, parent), m_look(std::move(look))
{
    // Done in the body because the entries depend on m_look, which is initialised after the base
    // class.
    setProjects(projects);
}

void PinMenuModel::setProjects(const std::vector<ProjectRow> &projects)
{
    setRows(pinMenuEntries(m_look, projects));
}

// A row with no entry counts as empty, which flags leaves disabled.
PinMenuModel::Kind PinMenuModel::kindAt(int row) const
{
    const PinMenuEntry *entry = rowAt(row);
    return entry ? entry->kind : Kind::empty;
}

QString PinMenuModel::textAt(int row) const
{
    const PinMenuEntry *entry = rowAt(row);
    if (!entry)
        return {};
    switch (entry->kind) {
    case Kind::heading:
        return m_look.heading;
    case Kind::project:
        return entry->project->name;
    case Kind::footer:
        return m_look.footer->text;
    case Kind::empty:
        return m_look.emptyText;
    case Kind::divider:
        break;
    }
    return {};
}

QVariant PinMenuModel::data(const QModelIndex &index, int role) const
{
    const PinMenuEntry *entry = rowAt(index.row());
    if (!entry)
        return {};
    const Project *project = entry->project.get();
    switch (role) {
    case KindRole:
        return int(entry->kind);
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry->kind == Kind::divider ? QVariant() : QVariant(textAt(index.row()));
    // What PinMenu::choose reports. Entries with no value here are also disabled, so they are
    // never chosen.
    case ValueRole:
        return project ? QVariant(project->id()) : entry->kind == Kind::footer ? QVariant(m_look.footer->value) : QVariant();
    case ColourRole:
        return project ? QVariant(toQColor(project->color)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags PinMenuModel::flags(const QModelIndex &index) const
{
    const Kind kind = kindAt(index.row());
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (kind == Kind::project || kind == Kind::footer)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return Qt::ItemNeverHasChildren;
}

PinMenu::PinMenu(PinMenuLook look, std::vector<ProjectRow> projects, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_model(nullptr)
    , m_view(new PinMenuView([this](const QModelIndex &index) { choose(index); }))
{
    setObjectName(look.objectName);
    const ScreenTheme theme = ScreenTheme::current();
    // Taken before the look is moved into the model; from then on m_model->look() is the one to
    // read.
    m_limit = look.maximumSize;
    m_model = new PinMenuModel(std::move(look), projects, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new PinMenuDelegate(m_model->look(), theme, m_view));
    keepSlimScrollBar(m_view, theme, QMargins(0, 2, 0, 2));
    using namespace tk::layout;
    Column{noMargin, m_view}.attachTo(this);
    // Keeps the list off the border that paintEvent draws; fitToEntries adds the same padding
    // twice to each dimension.
    setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // The popup's keys go to its focus widget.
    setFocusProxy(m_view);
    m_view->setFocus();
    fitToEntries();
}

void PinMenu::setProjects(const std::vector<ProjectRow> &projects)
{
    m_model->setProjects(projects);
    // The model changes its rows in place, so an entry that remains could otherwise stay lit.
    m_view->setCurrentIndex({});
    m_view->scrollToTop();
    fitToEntries();
}

void PinMenu::fitToEntries()
{
    // The list scrolls past the limit. A row's height is known without looking at it.
    const QSize limit = m_limit;
    const int frame = 2 * kPadding;
    const int rows = m_model->rowCount();
    // A footer in the look brings a divider only when there are projects. Three projects and a
    // footer make 5 rows: 4 * 34 + 9 = 145, or 153 with the padding.
    const bool divided = m_model->look().footer && rows > 1;
    const int contentHeight = (rows - (divided ? 1 : 0)) * kRowHeight + (divided ? kDividerHeight : 0);
    // The extra row is the one cut off at the bottom edge. A limit of 300 gives (300 - 8) / 34 + 1
    // = 9 rows to measure, however long the list is.
    const int shownRows = std::min(rows, (limit.height() - frame) / kRowHeight + 1);
    int widest = 0;
    for (int row = 0; row < shownRows; ++row) {
        const Kind kind = m_model->kindAt(row);
        // The lead has to match how far paint moves the text to the right, or the widest entry
        // would be cut.
        const int lead = kind == Kind::project ? m_model->look().dotDiameter + kTextLeftGap : kind == Kind::footer ? kFooterIconSide + kTextLeftGap : 0;
        widest = std::max(widest, lead + tk::wholeLineWidth(kind == Kind::heading ? headingFont() : entryFont(), m_model->textAt(row)));
    }
    // Under a limit of 300, eight plain rows need 280 and fit; nine need 314, so the height stays
    // at 300 and the width gains room for the scroll bar.
    const bool scrolls = contentHeight + frame > limit.height();
    m_fitted = QSize(std::min(limit.width(), widest + 2 * kSideMargin + frame + (scrolls ? kScrollBarRoom : 0)),
                     std::min(limit.height(), contentHeight + frame));
    setFixedSize(m_fitted);
    updateGeometry();
}

void PinMenu::popup(const QPoint &globalTopLeft)
{
    // Set at every opening, so keepWhenClosed has an effect only if called before this.
    setAttribute(Qt::WA_DeleteOnClose, !m_kept);
    QRect placed(globalTopLeft, size());
    if (const QScreen *screen = QGuiApplication::screenAt(globalTopLeft)) {
        const QRect room = screen->availableGeometry();
        // QRect::right() is one less than left plus width, hence the + 1: on a screen from 0 to
        // 1919 a menu 220 wide starts at 1700 at most. The inner max keeps the upper bound from
        // falling below the lower, which std::clamp does not allow; a menu wider than the screen
        // then starts at its left edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - placed.height())));
    }
    move(placed.topLeft());
    show();
}

void PinMenu::choose(const QModelIndex &index)
{
    // Read before closing, while the index is still current. Delete-on-close goes through
    // deleteLater, so the menu still exists for the emit.
    const QString value = index.data(PinMenuModel::ValueRole).toString();
    close();
    emit chosen(value);
}

void PinMenu::paintEvent(QPaintEvent *)
{
    const ScreenTheme theme = ScreenTheme::current();
    QPainter painter(this);
    painter.fillRect(rect(), theme(colours::kSurface));
    painter.setPen(theme(colours::kBorder));
    // Drawn at full size, the right and bottom lines would fall just outside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace oz
