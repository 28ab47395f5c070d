#include "accounting/src/services/books_call.h"

namespace oz::accounting {

QCoro::Task<QString> callForText(BooksApi &api, QString operation, tk::Json parameters)
{
    const std::string name = operation.toStdString();
    auto calling = api.call(std::move(operation), std::move(parameters));
    const tk::Json result = co_await calling;
    co_return textResult(result, name);
}

QCoro::Task<> callForNothing(BooksApi &api, QString operation, tk::Json parameters)
{
    auto calling = api.call(std::move(operation), std::move(parameters));
    co_await calling;
}

} // namespace oz::accounting
