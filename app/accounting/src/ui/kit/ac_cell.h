#pragma once
// What one cell of an accounting table shows, as a value the table paints: plain text, muted
// text, a link-coloured text (the row opens something), an amount, a status pill, a person's
// initials, a small icon (a column's own button), a share bar with its figure or the dash of an
// empty cell. Cells are made per row when a row is painted, so a page's column turns a row into
// an AcCell and holds no view per row.
//
//   {.label = "Total", .numeric = true, .cell = [money](const TradeDocument &d) { return AcCell::amount(money, d.totalMinor); }}
#include "accounting/src/domain/member.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QColor>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace oz::accounting {

enum class AcCellKind { text, muted, link, amount, badge, person, icon, dash, bar };

// A share drawn as a thin bar, with the cell's text after it in a room of its own.
struct AcCellBar {
    qreal share = 0; // of the track, held between 0 and 1
    QColor color;
    qreal textWidth = 48;

    friend bool operator==(const AcCellBar &, const AcCellBar &) = default;
};

struct AcCell {
    AcCellKind kind = AcCellKind::dash;
    QString content;
    AcBadgeLook pill; // of a badge cell, or leading a text when its label is not empty
    bool negative = false; // an amount below zero, or a text that warns (a date past due): red
    bool semibold = false;
    std::optional<AcTone> tone;  // text in the tone's colour (a received quantity short of its order)
    AcIcon icon = AcIcon::check; // of an icon cell
    std::optional<AcIcon> lead;  // a muted icon before a text (what kind of row it is)
    std::optional<AcIcon> trail; // a small muted icon just after a text (what the row's thing is)
    QString tip;                 // shown when the pointer rests on the cell; none when empty
    AcCellBar bar;               // of a bar cell

    // The same cell in semibold, or in the negative red.
    [[nodiscard]] AcCell bolder() const;
    [[nodiscard]] AcCell warning() const;
    [[nodiscard]] AcCell inTone(AcTone tone) const;
    // The same text or amount with `pill` just before it (a warning beside a figure).
    [[nodiscard]] AcCell ledBy(AcBadgeLook pill) const;
    // The same text with a small muted `icon` just before it.
    [[nodiscard]] AcCell ledByIcon(AcIcon icon) const;
    // The same text with a small muted `icon` just after it, and `tip` over the cell.
    [[nodiscard]] AcCell followedByIcon(AcIcon icon, const QString &tip) const;

    // An empty text is the dash of an empty cell.
    [[nodiscard]] static AcCell text(const QString &text);
    [[nodiscard]] static AcCell muted(const QString &text);
    [[nodiscard]] static AcCell link(const QString &text);
    // As Amount writes it: grouped, negatives in parentheses and red.
    [[nodiscard]] static AcCell amount(const Money &money, qint64 minor);
    [[nodiscard]] static AcCell badge(AcBadgeLook look);
    // The initials of `name` on a 24 disc, in the colour of the member of that name the table
    // was handed; the dash when it is blank.
    [[nodiscard]] static AcCell person(const QString &name);
    // A 16 px muted icon, centred, as a column that reacts to clicks shows its button.
    [[nodiscard]] static AcCell iconButton(AcIcon icon, const QString &tip);
    [[nodiscard]] static AcCell dash();
    // A 6 high bar filled to `share`, then `text` right-aligned in `textWidth`.
    [[nodiscard]] static AcCell shareBar(qreal share, const QColor &color, const QString &text, qreal textWidth);

    friend bool operator==(const AcCell &, const AcCell &) = default;
};

// Paints `cell` in `bounds` (the cell's room inside its padding), right-aligned for numeric
// columns; `strong` is the footer's bold type; `member` colours a person cell's disc.
void paintAcCell(QPainter &painter, const QRectF &bounds, const AcCell &cell, bool numeric, bool strong = false,
                 const std::optional<Member> &member = std::nullopt);
// Where a person cell's disc is painted in `bounds`.
[[nodiscard]] QRectF acPersonDisc(const QRectF &bounds, bool numeric);
// The room a text or badge cell needs to be painted whole.
[[nodiscard]] int acCellWidth(const AcCell &cell, bool strong = false);

} // namespace oz::accounting
