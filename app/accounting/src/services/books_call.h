#pragma once
// The three shapes of a books service operation: one call whose result is decoded, one whose
// result is a text (a saved record's id, a code; anything else is a DecodeError naming the
// operation), and one whose result nobody reads. Services return these tasks; the parameters are taken by value and kept in the task.
//
//   return callFor(m_api, QStringLiteral("quotes.load"), idArg(id), &QuoteBundle::fromJson);
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <type_traits>
#include <utility>

namespace oz::accounting {

template<class Decode>
[[nodiscard]] auto callFor(BooksApi &api, QString operation, tk::Json parameters, Decode decode)
    -> QCoro::Task<std::decay_t<std::invoke_result_t<Decode &, const tk::Json &>>>
{
    auto calling = api.call(std::move(operation), std::move(parameters));
    const tk::Json result = co_await calling;
    co_return decode(result);
}

[[nodiscard]] QCoro::Task<QString> callForText(BooksApi &api, QString operation, tk::Json parameters);

[[nodiscard]] QCoro::Task<> callForNothing(BooksApi &api, QString operation, tk::Json parameters);

} // namespace oz::accounting
