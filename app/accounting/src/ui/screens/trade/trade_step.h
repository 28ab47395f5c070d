#pragma once
// What an entry of a row's menu or a header button of a trade document does: its work runs on
// the page that offered it, and only while that page stands, so a page closed meanwhile ends
// nothing it left behind.
//
//   .onTap = tradeStep(context, ref, quote, &duplicateStep),
//   .onTap = onTradePage(context, [id = quote.id](QWidget *page) { (void)openQuote(page, id); }),
//   .onTap = onTradePage(this, [](QWidget *page, const Quote &quote) { (void)openQuote(page, quote.id); }),
#include <toolkit/async/launch.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace oz::accounting {

// `act` with the page (and what the caller hands, a row's record, a line), while `context`
// stands; nothing once it is gone.
template<class Act>
[[nodiscard]] auto onTradePage(QWidget *context, Act act)
{
    return [alive = QPointer<QWidget>(context), act = std::move(act)](const auto &...given) {
        if (alive)
            act(alive.data(), given...);
    };
}

// `step` launched on the page with `ref` and `record`, while `context` stands.
template<class Record>
[[nodiscard]] std::function<void()> tradeStep(QWidget *context, tk::Ref ref, Record record,
                                              QCoro::Task<> (*step)(QWidget *, tk::Ref, Record))
{
    return onTradePage(context, [ref = std::move(ref), record = std::move(record), step](QWidget *page) {
        tk::launch(page, step(page, ref, record));
    });
}

} // namespace oz::accounting
