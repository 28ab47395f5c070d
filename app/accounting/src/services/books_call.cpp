/*
 * Wraps the books client's call for replies that are a single text or are not used at all.
 */
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

QCoro::Task<QString> callForText(BooksApi &api, QString operation, tk::Json parameters)
{
    // Copied before `operation` is moved away, because the decoder still needs the name for its
    // error.
    std::string name = operation.toStdString();
    return api.call(std::move(operation), std::move(parameters),
                    [name = std::move(name)](const tk::Json &result) { return textResult(result, name); });
}

QCoro::Task<> callForNothing(BooksApi &api, QString operation, tk::Json parameters)
{
    auto calling = api.call(std::move(operation), std::move(parameters));
    co_await calling;
}

} // namespace oz::accounting
