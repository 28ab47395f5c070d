/*
 * Wraps the construction of the quote's page, so callers get a plain QWidget to place in
 * navigation.
 */
#include "accounting/src/ui/screens/quotes/pending_quote_pages.h"

#include "accounting/src/ui/screens/quotes/quote_view_screen.h"

#include <QString>

namespace oz::accounting {

QWidget *quoteViewPage(tk::Ref ref, const QString &id)
{
    return new QuoteViewScreen(std::move(ref), id);
}

} // namespace oz::accounting
