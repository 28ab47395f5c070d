#pragma once
// Where the quote editor goes once a quote is saved: the page of that quote. A target still to
// be built opens a placeholder page under its title; the change that builds one replaces its
// function here.
#include <toolkit/state/ref.h>

class QString;
class QWidget;

namespace oz::accounting {

// The page of quote `id`, to push or to replace the editor with.
[[nodiscard]] QWidget *quoteViewPage(tk::Ref ref, const QString &id);

} // namespace oz::accounting
