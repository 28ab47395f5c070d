/*
 * Passes each call on to the single RefHistoryStore, outside the session's providers. Texts are
 * taken by value, so each coroutine owns its own while it is suspended.
 */
#include "providers/print_ref_history_provider.h"

#include "core/services/print_ref_history.h"

namespace oz {

QCoro::Task<QStringList> suggestPrintRefs(QString typed)
{
    co_return co_await RefHistoryStore::instance().getSuggestions(std::move(typed));
}

QCoro::Task<> recordPrintRef(QString ref)
{
    co_await RefHistoryStore::instance().recordRef(std::move(ref));
}

QCoro::Task<> forgetPrintRef(QString ref)
{
    co_await RefHistoryStore::instance().removeRef(std::move(ref));
}

} // namespace oz
