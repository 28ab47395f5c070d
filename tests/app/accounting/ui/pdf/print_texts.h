#pragma once
// Every text run of a laid-out print document, page after page, in the order drawn: what its
// PDF and its sheets on screen show, for a test to read.
#include "accounting/src/ui/pdf/print_page.h"

#include <QString>

#include <variant>
#include <vector>

namespace oz::accounting {

inline std::vector<QString> printTexts(const PrintDocument &document)
{
    std::vector<QString> texts;
    for (const PrintPage &page : document.pages) {
        for (const PrintItem &item : page.items) {
            if (const auto *text = std::get_if<PrintText>(&item))
                texts.push_back(text->text);
            else if (const auto *mark = std::get_if<PrintMark>(&item))
                texts.push_back(mark->text);
        }
    }
    return texts;
}

} // namespace oz::accounting
