#include "accounting/src/ui/screens/quotes/pending_quote_pages.h"

#include "components/screen_placeholder.h"

#include <QString>

namespace oz::accounting {

QWidget *quoteViewPage(tk::Ref, const QString &)
{
    return new ScreenPlaceholder(QStringLiteral("Quote"), ScreenTheme::current());
}

} // namespace oz::accounting
