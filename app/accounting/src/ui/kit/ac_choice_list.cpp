/*
 * Draws a list of choices in four styles and reports the item behind a clicked row. AcChoiceList
 * holds the model, the current item and the highlight; ChoiceDelegate keeps no row state and asks
 * the list for both marks whenever it paints, so moving a mark needs a repaint but no change to
 * the model. Rows enter through setRows, sizeHint gives each its height, and paint picks the
 * drawing function by style. Heights and drawing rest on the same constants and must change
 * together, or texts overlap or are cut.
 */
#include "accounting/src/ui/kit/ac_choice_list.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kPickerSide = 16;
constexpr int kSuggestionSide = 12;
constexpr int kVertical = 8;
constexpr int kLabelLine = 17;   // 13 pt at a line height of 1.3
constexpr int kSubtitleLine = 15; // 11.5 pt
constexpr int kCheck = 16;
constexpr int kBar = 3;
constexpr int kTickBox = 16;
constexpr int kChecklistSide = 10;

bool hasSubtitle(const AcChoiceRow &row)
{
    return !row.subtitle.isEmpty();
}

class ChoiceDelegate final : public QStyledItemDelegate
{
public:
    // The list is also the delegate's QObject parent, so it deletes the delegate and m_list needs
    // no cleanup here.
    ChoiceDelegate(AcChoiceStyle style, AcChoiceList *list) : QStyledItemDelegate(list), m_style(style), m_list(list) {}

    // A picker row with a subtitle is 2 * 8 + 17 + 15 = 48 high, without one 33; a checklist row
    // with one is 2 * 5 + 17 + 15 = 42. Suggestions stay at 33 because their subtitle sits beside
    // the label. The width of 0 sets no limit, as the view stretches rows to its viewport.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const AcChoiceRow *row = RowListModel<AcChoiceRow, int>::rowAt(index);
        const bool stacked = m_style != AcChoiceStyle::suggestions && row && hasSubtitle(*row);
        const int vertical = m_style == AcChoiceStyle::checklist ? kVertical - 3 : kVertical;
        return {0, 2 * vertical + kLabelLine + (stacked ? kSubtitleLine : 0)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const AcChoiceRow *row = RowListModel<AcChoiceRow, int>::rowAt(index);
        if (!row)
            return;
        // The view paints its rows with one painter, so the font, pen and brush set for this row
        // must not carry over to the next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (m_style == AcChoiceStyle::picker || m_style == AcChoiceStyle::navigation)
            paintPickerEntry(*painter, option, *row);
        else if (m_style == AcChoiceStyle::checklist)
            paintChecklistEntry(*painter, option, *row);
        else
            paintSuggestion(*painter, option, index, *row);
        painter->restore();
    }

private:
    void paintPickerEntry(QPainter &painter, const QStyleOptionViewItem &option, const AcChoiceRow &row) const
    {
        const QRect area = option.rect;
        // Compares item positions, not list rows, so the mark stays with its item when the rows
        // are filtered or reordered. With no current item the empty optional equals no row.
        const bool current = m_list->currentItem() == row.item;
        if (current)
            painter.fillRect(area, AcColors::blue50());
        else if (option.state & QStyle::State_MouseOver)
            painter.fillRect(area, AcColors::surfaceAlt());
        if (current)
            painter.fillRect(QRect(area.left(), area.top(), kBar, area.height()), AcColors::blue());
        const bool checked = current && m_style == AcChoiceStyle::picker;
        if (m_style == AcChoiceStyle::navigation)
            painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), AcColors::rowLine());
        // A checked row gives up the check's 16 and a gap of 8. In an area 300 wide starting at 0,
        // right is 299 - 16 = 283 and the label gets 267; with the check it is 259 and 243.
        const int right = area.right() - kPickerSide - (checked ? kCheck + 8 : 0);
        const QRect labelRoom(area.left() + kPickerSide, area.top() + kVertical, right - area.left() - kPickerSide, kLabelLine);
        painter.setFont(acFont(13, current ? 600 : 400));
        painter.setPen(AcColors::ink());
        painter.drawText(labelRoom, Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), row.label, labelRoom.width()));
        if (hasSubtitle(row)) {
            painter.setFont(acFont(11.5));
            painter.setPen(AcColors::slate500());
            // Moves the label's rectangle down by its 17 and shortens it by 2 to the subtitle's
            // 15.
            const QRect subtitleRoom = labelRoom.translated(0, kLabelLine).adjusted(0, 0, 0, kSubtitleLine - kLabelLine);
            painter.drawText(subtitleRoom, Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), row.subtitle, subtitleRoom.width()));
        }
        if (checked)
            paintAcIcon(painter, AcIcon::check, QRectF(area.right() - kPickerSide - kCheck + 1, area.center().y() - kCheck / 2.0, kCheck, kCheck),
                        AcColors::blue());
    }

    static void paintChecklistEntry(QPainter &painter, const QStyleOptionViewItem &option, const AcChoiceRow &row)
    {
        const QRect area = option.rect;
        if (option.state & QStyle::State_MouseOver)
            painter.fillRect(area, AcColors::surfaceAlt());
        // The half-pixel offset centres a 1-wide outline on whole pixels so it stays sharp when
        // antialiased; the side of 15 plus the outline fills the 16 of kTickBox.
        const QRectF box(area.left() + kChecklistSide + 0.5, area.center().y() - kTickBox / 2.0 + 0.5, kTickBox - 1, kTickBox - 1);
        painter.setPen(row.checked ? QPen(AcColors::blue(), 1) : QPen(AcColors::slate400(), 1.2));
        painter.setBrush(row.checked ? AcColors::blue() : QColor(Qt::transparent));
        painter.drawRoundedRect(box, 3, 3);
        if (row.checked)
            paintAcIcon(painter, AcIcon::check, box.adjusted(1.5, 1.5, -1.5, -1.5), QColor(Qt::white)); // white on the accent in either palette
        const int left = area.left() + kChecklistSide + kTickBox + 10;
        // Centres the text block as a whole: in a row 42 high from 0 the centre is 20, so a label
        // with a subtitle starts at 20 - 32 / 2 = 4.
        const int labelTop = area.center().y() - (kLabelLine + (hasSubtitle(row) ? kSubtitleLine : 0)) / 2;
        const QRect labelRoom(left, labelTop, area.right() - kChecklistSide - left, kLabelLine);
        painter.setFont(type::ac::body());
        painter.setPen(AcColors::ink());
        painter.drawText(labelRoom, Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), row.label, labelRoom.width()));
        if (hasSubtitle(row)) {
            painter.setFont(acFont(11.5));
            painter.setPen(AcColors::slate500());
            const QRect subtitleRoom(left, labelTop + kLabelLine, labelRoom.width(), kSubtitleLine);
            painter.drawText(subtitleRoom, Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), row.subtitle, subtitleRoom.width()));
        }
    }

    void paintSuggestion(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index, const AcChoiceRow &row) const
    {
        const QRect area = option.rect;
        if (m_list->highlight() == index.row())
            painter.fillRect(area, AcColors::blue50());
        const QRect room = area.adjusted(kSuggestionSide, kVertical, -kSuggestionSide, -kVertical);
        const QFont subtitleFont = type::ac::muted();
        // The subtitle takes its natural width up to half the room, and the label the rest less a
        // gap of 8. In a row 300 wide the room is 276, so a long subtitle gets 138 and the label
        // 130.
        const int subtitleWidth = hasSubtitle(row) ? std::min(room.width() / 2, acTextWidth(subtitleFont, row.subtitle)) : 0;
        const int labelWidth = room.width() - (subtitleWidth > 0 ? subtitleWidth + 8 : 0);
        painter.setFont(type::ac::body());
        painter.setPen(AcColors::ink2());
        painter.drawText(QRect(room.left(), room.top(), labelWidth, room.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(painter.font(), row.label, labelWidth));
        if (subtitleWidth > 0) {
            painter.setFont(subtitleFont);
            painter.setPen(AcColors::slate500());
            // QRect::right() is the last pixel inside the rectangle, hence the + 1 to end flush
            // with the room.
            painter.drawText(QRect(room.right() - subtitleWidth + 1, room.top(), subtitleWidth, room.height()), Qt::AlignRight | Qt::AlignVCenter,
                             acElided(subtitleFont, row.subtitle, subtitleWidth));
        }
    }

    AcChoiceStyle m_style;
    const AcChoiceList *m_list;
};

} // namespace

AcChoiceList::AcChoiceList(AcChoiceStyle style, std::function<void(int item)> onChosen, QWidget *parent)
    : QListView(parent), m_style(style), m_model([](const AcChoiceRow &row) { return row.item; },
                                                  [](const AcChoiceRow &row) { return row.label; })
{
    setObjectName(style == AcChoiceStyle::picker       ? QStringLiteral("acPickerList")
                  : style == AcChoiceStyle::navigation ? QStringLiteral("acNavigationList")
                                                       : QStringLiteral("acSuggestionList"));
    setModel(&m_model);
    setItemDelegate(new ChoiceDelegate(style, this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Switches off Qt's own selection only; the current index still moves, and setHighlight relies
    // on it.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Keeps the keyboard focus where it is, such as in an input above the list, when an entry is
    // clicked.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Rows with and without a subtitle differ in height, so the view must not take one row's size
    // for all.
    setUniformItemSizes(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // Reports the row's item rather than its place in the list: in a filtered list row 0 may stand
    // for item 7. The item is passed by value, so the handler may replace the rows.
    connect(this, &QListView::clicked, this, [this, onChosen = std::move(onChosen)](const QModelIndex &index) {
        if (const AcChoiceRow *row = m_model.rowAt(index.row()); row && onChosen)
            onChosen(row->item);
    });
}

// New suggestions start with the first one highlighted. The current item is kept, since it names
// an item and not a row; if no new row carries it, none is marked.
void AcChoiceList::setRows(std::vector<AcChoiceRow> rows)
{
    m_model.setRows(std::move(rows));
    if (m_style == AcChoiceStyle::suggestions)
        setHighlight(0);
    updateGeometry();
}

// The model does not change here, so no signal from it would redraw the rows; the repaint has to
// be asked for.
void AcChoiceList::setCurrentItem(std::optional<int> item)
{
    m_currentItem = item;
    viewport()->update();
}

// Rows outside the list go to the nearest end: with 5 rows, 7 becomes 4 and -1 becomes 0. The
// empty list must return first, because std::clamp is undefined when its upper bound, here -1,
// lies below the lower.
void AcChoiceList::setHighlight(int row)
{
    if (m_model.rows().empty())
        return;
    const QModelIndex index = m_model.index(std::clamp(row, 0, int(m_model.rows().size()) - 1));
    setCurrentIndex(index);
    scrollTo(index);
    viewport()->update();
}

// Falls back to 0 without a valid current index, so the first suggestion is painted as highlighted
// even then.
int AcChoiceList::highlight() const
{
    return currentIndex().isValid() ? currentIndex().row() : 0;
}

int AcChoiceList::contentHeight(int limit) const
{
    return acListContentHeight(*this, limit);
}

// Stops measuring once the limit is reached, so a long list costs only the rows that fit. With
// rows of 48 and a limit of 100 it adds 48, 96 and 144, then returns 100. A view without a model
// gives 0.
int acListContentHeight(const QAbstractItemView &view, int limit)
{
    const int rows = view.model() ? view.model()->rowCount() : 0;
    int height = 0;
    for (int row = 0; row < rows && height < limit; ++row)
        height += view.sizeHintForRow(row);
    return std::min(height, limit);
}

} // namespace oz::accounting
