#pragma once
// A part of a printed page made at its own origin (letterhead, a box, one table row, the
// totals) and measured, so that the page flow can place it where it fits. The text helpers
// set runs in the theme's faces: wrapped to a width, aligned within it.
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <Qt>

#include <algorithm>

#include <vector>

namespace oz::accounting {

struct PrintBlock {
    qreal width = 0;
    qreal height = 0;
    std::vector<PrintItem> items;

    // Adds `other` with its origin at `at`.
    void place(const PrintBlock &other, QPointF at);
};

// Moves every item by `offset`.
void translateItems(std::vector<PrintItem> &items, QPointF offset);

class PrintSetter final
{
public:
    explicit PrintSetter(const PdfTheme &theme) : m_theme(theme) {}

    [[nodiscard]] const PdfTheme &theme() const { return m_theme; }

    // Sets `text` into `block` from `topLeft`, wrapped to `width` (or on one line when `wrap`
    // is off) and aligned left, right or centred in it; returns the height it took (0 for an
    // empty text).
    qreal text(PrintBlock &block, QPointF topLeft, qreal width, const QString &text, PrintFont font, PrintInk ink,
               Qt::Alignment align = Qt::AlignLeft, bool wrap = true) const;

    // The height `text` takes wrapped to `width`.
    [[nodiscard]] qreal heightOf(const QString &text, PrintFont font, qreal width) const;

private:
    const PdfTheme &m_theme;
};

// A label in small capitals: upper case, bold, spaced 0.6.
[[nodiscard]] PrintFont capsFont(qreal size);

} // namespace oz::accounting
