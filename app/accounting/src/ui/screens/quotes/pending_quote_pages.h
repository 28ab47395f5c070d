#pragma once
// Where the quote editor goes once a quote is saved: the page of that quote, made here so the
// editor needs nothing of the page's own header.
#include <toolkit/state/ref.h>

class QString;
class QWidget;

namespace oz::accounting {

// The page of quote `id`, to push or to replace the editor with.
[[nodiscard]] QWidget *quoteViewPage(tk::Ref ref, const QString &id);

} // namespace oz::accounting
