/*
 * Shows the palette's matches in a list whose selection is a plain row number instead of Qt's
 * selection model. setRows() and select() change that number and repaint the viewport, and the
 * delegate reads it back through selected() while painting. The delegate also works out the row
 * heights, so its sizeHint() and paint() have to agree on the space a heading takes. A click
 * travels the other way, from the model index to the row and on to the callback with that row's
 * entry.
 */
#include "accounting/src/ui/shell/palette_result_list.h"

#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kPaletteSide = 16;
constexpr int kPaletteRowVertical = 7;
constexpr int kPaletteTitleLine = 18;   // 13 pt
constexpr int kPaletteHeadingAbove = 8;
constexpr int kPaletteHeadingLine = 14; // the eyebrow's 10.5 pt
constexpr int kPaletteHeadingBelow = 4;
constexpr int kPaletteIcon = 16;
constexpr int kPaletteIconGap = 12;
constexpr int kPaletteReturnIcon = 14;
constexpr int kPaletteReturnGap = 8;
constexpr int kPaletteSubtitleGap = 12;

int paletteHeadingHeight()
{
    return kPaletteHeadingAbove + kPaletteHeadingLine + kPaletteHeadingBelow;
}

class PaletteRowDelegate final : public QStyledItemDelegate
{
public:
    // The list is both the parent, which deletes the delegate, and the source of the selected row.
    explicit PaletteRowDelegate(PaletteResultList *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const PaletteRow *row = RowListModel<PaletteRow, int>::rowAt(index);
        const int line = 2 * kPaletteRowVertical + kPaletteTitleLine;
        // A plain row is 2 * 7 + 18 = 32 high and a headed one 32 + 26 = 58. The width is left at
        // 0, as paint() works from the rectangle it is given.
        return {0, line + (row && row->headed ? paletteHeadingHeight() : 0)};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const PaletteRow *row = RowListModel<PaletteRow, int>::rowAt(index);
        if (!row)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QRect area = option.rect;
        if (row->headed) {
            const AcTextStyle eyebrow = AcText::eyebrow();
            painter->setFont(eyebrow.font);
            painter->setPen(eyebrow.color);
            const QRect heading(area.left() + kPaletteSide, area.top() + kPaletteHeadingAbove, area.width() - 2 * kPaletteSide,
                                kPaletteHeadingLine);
            painter->drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, acElided(eyebrow.font, row->kind.toUpper(), heading.width()));
            // The heading is part of the same item as its entry, so the area is cut below it;
            // otherwise the tint of a selected row would cover the heading too.
            area.setTop(area.top() + paletteHeadingHeight());
        }
        paintEntry(*painter, area, *row, index.row() == m_list->selected());
        painter->restore();
    }

private:
    static void paintEntry(QPainter &painter, const QRect &area, const PaletteRow &row, bool selected)
    {
        if (selected)
            painter.fillRect(area, AcColors::blue50());
        const QRect inner = area.adjusted(kPaletteSide, kPaletteRowVertical, -kPaletteSide, -kPaletteRowVertical);
        paintAcIcon(painter, row.icon, QRectF(inner.left(), inner.center().y() - kPaletteIcon / 2.0 + 0.5, kPaletteIcon, kPaletteIcon),
                    selected ? AcColors::blue() : AcColors::slate500());
        // QRect::right() is one less than the true edge, hence the 1. In an area 332 wide starting
        // at 0 this gives 316, and a selected row gives up 14 + 8 more for the return mark, so its
        // texts end at 294.
        int right = inner.right() + 1;
        if (selected) {
            right -= kPaletteReturnIcon;
            paintAcIcon(painter, AcIcon::returnKey,
                        QRectF(right, inner.center().y() - kPaletteReturnIcon / 2.0 + 0.5, kPaletteReturnIcon, kPaletteReturnIcon),
                        AcColors::slate400());
            right -= kPaletteReturnGap;
        }
        const int left = inner.left() + kPaletteIcon + kPaletteIconGap;
        const QFont titleFont = acFont(13);
        const QFont subtitleFont = acFont(11.5);
        // The title takes the room it needs first; the subtitle what is left, cut at its end.
        const int titleWidth = std::min(acTextWidth(titleFont, row.title), right - left);
        if (!row.subtitle.isEmpty()) {
            const int subtitleLeft = left + titleWidth + kPaletteSubtitleGap;
            // A title that fills the room pushes subtitleLeft past `right`, and the floor of 0
            // keeps the width from turning negative.
            const QRect subtitle(subtitleLeft, inner.top(), std::max(0, right - subtitleLeft), inner.height());
            painter.setFont(subtitleFont);
            painter.setPen(AcColors::slate500());
            painter.drawText(subtitle, Qt::AlignRight | Qt::AlignVCenter, acElided(subtitleFont, row.subtitle, subtitle.width()));
        }
        painter.setFont(titleFont);
        painter.setPen(AcColors::ink());
        const QRect title(left, inner.top(), titleWidth, inner.height());
        painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, acElided(titleFont, row.title, title.width()));
    }

    PaletteResultList *m_list;
};

} // namespace

// The first function gives the model a row's identity, its entry position, which is why the same
// entry can come back with a different heading or place.
PaletteResultList::PaletteResultList(std::function<void(int entry)> onClicked, QWidget *parent)
    : QListView(parent), m_model([](const PaletteRow &row) { return row.entry; }, [](const PaletteRow &row) { return row.title; })
{
    setObjectName(QStringLiteral("acPaletteResults"));
    setModel(&m_model);
    setItemDelegate(new PaletteRowDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Qt's own selection stays off because m_selected replaces it, and without focus the list
    // leaves the keyboard to the widget that already has it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // Headed rows are taller, so the view has to ask for the size of each row.
    setUniformItemSizes(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    connect(this, &QListView::clicked, this, [this, onClicked = std::move(onClicked)](const QModelIndex &index) {
        if (const PaletteRow *row = m_model.rowAt(index.row()); row && onClicked)
            onClicked(row->entry);
    });
}

void PaletteResultList::setRows(std::vector<PaletteRow> rows)
{
    m_model.setRows(std::move(rows));
    // The selection is kept by position, not by entry: row 7 becomes row 2 when three rows are
    // left. The inner max matters for an empty list, where the upper bound would be -1 and
    // std::clamp undefined.
    m_selected = std::clamp(m_selected, 0, std::max(0, int(m_model.rows().size()) - 1));
    // A heading changes a row's height while its identity stays.
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
}

void PaletteResultList::select(int row)
{
    // Without rows the upper bound below would be -1, which std::clamp does not allow.
    if (m_model.rows().empty())
        return;
    m_selected = std::clamp(row, 0, int(m_model.rows().size()) - 1);
    scrollTo(m_model.index(m_selected));
    viewport()->update();
}

int PaletteResultList::contentHeight(int limit) const
{
    return acListContentHeight(*this, limit);
}

} // namespace oz::accounting
