#pragma once
// How accounting pages open: on the nearest page stack of the view that opens them (within the
// desktop shell, the section's own), fading in over 140 ms and out over 110 ms on a desktop, on
// the page colour as a plain push on a phone-wide window. The push completes with what the page
// is popped with.
//
//   pushAcPage(this, new DocumentViewScreen(m_ref, id));
//   const std::optional<QString> saved = co_await tk::guarded(this, pushAcPage<QString>(this, editor));
#include <toolkit/async/future.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <any>
#include <optional>

namespace oz::accounting {

inline constexpr std::chrono::milliseconds kAcPageEnter{140};
inline constexpr std::chrono::milliseconds kAcPageExit{110};

// The desktop route: a fade of the page itself.
[[nodiscard]] tk::PageRoute acPageRoute(QWidget *page);
// The phone route: the page on the module's page colour, carrying the label of the section it
// belongs to (the phone stack holds the pages of every section).
[[nodiscard]] tk::PageRoute acPhoneRoute(QWidget *page, const std::optional<QString> &sectionLabel = std::nullopt);

// Pushes `page` with the route of `context`'s width (at phone width in `context`'s section). Throws std::logic_error when `context` is in
// no page stack.
tk::Future<std::any> pushAcPage(const QWidget *context, QWidget *page);

template<typename T>
[[nodiscard]] tk::Future<std::optional<T>> pushAcPage(const QWidget *context, QWidget *page)
{
    return tk::typedResult<T>(pushAcPage(context, page));
}

// The outermost page stack above `context`: the application's own, where dialogs and toasts go.
[[nodiscard]] tk::Navigator *acRootNavigatorOf(const QWidget *context);

// Leaves the accounting module that `inside` is part of: the module is the page of the
// application's stack that holds it.
void leaveAcModule(QWidget *inside);

} // namespace oz::accounting
