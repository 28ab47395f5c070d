#pragma once
// The order every destructive operation on the books keeps: first a safety copy of the books
// in the documents folder, whole and read back, then the operation. A refusal leaves the books
// as they were, so its copy is removed again; when the server may have carried the operation
// out (no answer in time, a lost connection) the copy stays, and the failure's message ends by
// naming it, so the user knows the way back.
//
//   const QString copy = co_await afterSafetyCopy(books, QStringLiteral("erase"), [books, typed] { return eraseWith(books, typed); });
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace oz::accounting {

class Books;

// What the failure's message gains when the copy stays.
inline const QString kSafetyCopyKeptAt = QStringLiteral(" A copy of the books as they were is saved at ");

// Writes the safety copy named after `reason`, then runs `call`; the copy's path once `call`
// succeeded. A failed copy fails before `call` is made.
[[nodiscard]] QCoro::Task<QString> afterSafetyCopy(std::shared_ptr<Books> books, QString reason,
                                                   std::function<QCoro::Task<>()> call);

} // namespace oz::accounting
