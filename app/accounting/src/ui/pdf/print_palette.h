#pragma once
// The colours of the roles of a printed page: fixed on paper, the accounting palette's on
// screen, so that the page on screen follows the dark look while its PDF never does.
#include "accounting/src/ui/pdf/print_page.h"

#include <QColor>

namespace oz::accounting {

struct PrintPalette {
    QColor paper;
    QColor ink;     // top bar, table header
    QColor heading; // the document's heading
    QColor text;   // company name, cells, rules of the totals
    QColor muted;  // addresses, small capitals labels, footer
    QColor rule;   // separators of rows
    QColor border; // frames of the boxes
    QColor fill;   // labels, box titles, the balance band
    QColor shade;  // a report's header row and totals
    QColor tint;   // a report's group rows
    QColor black;  // texts of no other role
    QColor white;  // the table header's texts
    QColor markDraft;
    QColor markVoid;
    QColor markPaid;

    [[nodiscard]] QColor of(PrintInk ink) const;

    // The PDF's colours.
    [[nodiscard]] static PrintPalette print();
    // The accounting palette of the moment (AcColors), light or dark.
    [[nodiscard]] static PrintPalette screen();
};

} // namespace oz::accounting
