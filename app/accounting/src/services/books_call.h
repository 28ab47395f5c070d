#pragma once
// Two shapes of a books service operation beside a call whose result is decoded (BooksApi::call
// with its decoder): one whose result is a text (a saved record's id, a code; anything else is a
// DecodeError naming the operation), and one whose result nobody reads. Services return these
// tasks; the parameters are taken by value and kept in the task.
//
//   return callForText(m_api, QStringLiteral("autoQuotes.newRevision"), {{"quoteId", quoteId.toStdString()}});
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<QString> callForText(BooksApi &api, QString operation, tk::Json parameters);

[[nodiscard]] QCoro::Task<> callForNothing(BooksApi &api, QString operation, tk::Json parameters);

} // namespace oz::accounting
