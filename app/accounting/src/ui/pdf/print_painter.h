#pragma once
// Draws one page of a printed document on any painter whose coordinates are the page's points
// (a PDF writer at 72 dots per inch, or a widget scaled to the page).
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"
#include "accounting/src/ui/pdf/print_palette.h"

class QPainter;

namespace oz::accounting {

void paintPrintPage(QPainter &painter, const PrintPage &page, const PdfTheme &theme, const PrintPalette &palette);

} // namespace oz::accounting
