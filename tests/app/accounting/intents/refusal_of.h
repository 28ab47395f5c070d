#pragma once
// How an intent ended when its draft was refused before it reached the books: the refusal's
// message, "sent" when it was not refused, or "not refused: " and another failure's text. The
// intent is awaited inside a coroutine, since QCoro::waitFor cannot carry a failure out.
#include "accounting/src/data/remote/accounting_exception.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>

namespace oz::accounting {

namespace detail {
template<typename T>
QCoro::Task<QString> endingOf(QCoro::Task<T> intent)
{
    try {
        (void)co_await std::move(intent);
    } catch (const AccountingException &refused) {
        co_return refused.message();
    } catch (const std::exception &other) {
        co_return QStringLiteral("not refused: ") + QString::fromUtf8(other.what());
    }
    co_return QStringLiteral("sent");
}
} // namespace detail

template<typename T>
QString refusalOf(QCoro::Task<T> intent)
{
    return QCoro::waitFor(detail::endingOf(std::move(intent)));
}

} // namespace oz::accounting
