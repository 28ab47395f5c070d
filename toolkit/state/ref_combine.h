#pragma once
// Ref::combine, the watch of several providers as one: included by ref.h, where it is declared.
//
//   ref.combine(memberListProvider, selectedMemberProvider, this,
//               [this](const MemberListState &list, const std::optional<Member> &selected) { render(list, selected); });
#include "toolkit/state/ref.h"

#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

namespace tk {

namespace detail {

// What the listeners of one combine share: the render queued for this turn, if any, and the
// slots of its listeners, which die with their elements.
template<std::size_t N>
struct CombinedWatch {
    bool scheduled = false;
    std::array<std::weak_ptr<SubscriptionSlot>, N> listeners;
};

} // namespace detail

template<typename... Args>
void Ref::combine(const Args &...args) const
{
    constexpr std::size_t providers = sizeof...(Args) - 2;
    static_assert(sizeof...(Args) >= 4, "combine takes two providers or more, then the context and the render");
    const auto all = std::tie(args...);
    combineAt(std::get<providers>(all), std::get<providers + 1>(all), all, std::make_index_sequence<providers>{});
}

template<typename F, typename Tuple, std::size_t... I>
void Ref::combineAt(QObject *context, const F &render, const Tuple &all, std::index_sequence<I...>) const
{
    using Values = std::tuple<typename std::decay_t<std::tuple_element_t<I, Tuple>>::Value...>;
    constexpr std::size_t count = sizeof...(I);
    ProviderContainer::Batch batch(container());
    std::tuple<detail::Element<std::tuple_element_t<I, Values>> &...> elements(container().element(std::get<I>(all).core())...);
    render(std::get<I>(elements).read()...);

    auto watch = std::make_shared<detail::CombinedWatch<count>>();
    QPointer<QObject> target(context);
    // Queued once per turn whichever provider changed; reads every value as it is then.
    auto renderCurrent = [watch, render] {
        watch->scheduled = false;
        std::array<std::shared_ptr<detail::SubscriptionSlot>, count> live{watch->listeners[I].lock()...};
        for (const auto &slot : live)
            if (!slot || !slot->element)
                return;
        ProviderContainer &owner = live.front()->element->container();
        try {
            ProviderContainer::Batch renderBatch(owner);
            render(static_cast<detail::Element<std::tuple_element_t<I, Values>> &>(*live[I]->element).read()...);
        } catch (...) {
            reportUnhandled(std::current_exception(), QStringLiteral("render of %1 combined providers").arg(count));
        }
    };
    auto schedule = [watch, target, renderCurrent] {
        if (watch->scheduled || !target)
            return;
        watch->scheduled = true;
        QMetaObject::invokeMethod(target.data(), renderCurrent, Qt::QueuedConnection);
    };
    ((watch->listeners[I] = std::get<I>(elements).listen([schedule](const auto *, const auto &) { schedule(); })), ...);
    for (const std::weak_ptr<detail::SubscriptionSlot> &slot : watch->listeners)
        bind(slot.lock(), context);
}

} // namespace tk
