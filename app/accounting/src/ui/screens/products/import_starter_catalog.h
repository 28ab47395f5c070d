#pragma once
// Loads a product catalog file the user picks into the books: checks that it is a catalog,
// compares its currency with the books', asks before sending it, and tells how many products
// the server added and updated. No catalog ships with the application.
//
//   tk::launch(this, importStarterCatalog(this, m_ref));
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

class QWidget;

namespace oz::accounting {

// Ends without a word when the user picks no file or declines, or once `context` is gone.
[[nodiscard]] QCoro::Task<> importStarterCatalog(QWidget *context, tk::Ref ref);

} // namespace oz::accounting
