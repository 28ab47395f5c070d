/*
 * Collects the words of a document in page and item order, from text runs and status marks; fills,
 * frames, QR codes and images are passed over.
 */
#include "accounting/src/ui/pdf/print_page.h"

namespace oz::accounting {

std::vector<QString> PrintDocument::texts() const
{
    std::vector<QString> texts;
    for (const PrintPage &page : pages) {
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
