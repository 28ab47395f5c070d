#pragma once
// Typed results of pushed pages and popups: the navigator completes every route with a
// std::any; a caller that knows what the route closes with awaits an optional of that type
// instead, empty when the route closed without a result or with one of another type.
//
//   const std::optional<Company> picked =
//       co_await tk::guarded(this, tk::pushNamed<Company>(navigator, routes::kCompanyPicker));
//   const std::optional<QString> name = co_await tk::guarded(this, tk::showDialog<QString>(navigator, dialog));
//   navigator.pop(QStringLiteral("Acme"));   // from the dialog: the result, of the type awaited
#include "toolkit/async/map_future.h"
#include "toolkit/navigation/navigator.h"

#include <any>
#include <optional>

namespace tk {

// The result of a route as an optional T.
template<typename T>
[[nodiscard]] Future<std::optional<T>> typedResult(Future<std::any> result)
{
    return mapFuture(std::move(result), [](const std::any &value) -> std::optional<T> {
        if (const T *typed = std::any_cast<T>(&value))
            return *typed;
        return std::nullopt;
    });
}

template<typename T>
[[nodiscard]] Future<std::optional<T>> pushNamed(Navigator &navigator, const QString &name,
                                                 const std::any &arguments = {})
{
    return typedResult<T>(navigator.pushNamed(name, arguments));
}

// Takes ownership of content, as Navigator::showDialog does.
template<typename T>
[[nodiscard]] Future<std::optional<T>> showDialog(Navigator &navigator, QWidget *content, PopupOptions options = {})
{
    return typedResult<T>(navigator.showDialog(content, std::move(options)));
}

// As above, kept `insets` from the overlay's edges (see Navigator::showDialog).
template<typename T>
[[nodiscard]] Future<std::optional<T>> showDialog(Navigator &navigator, QWidget *content, PopupOptions options,
                                                  QMargins insets)
{
    return typedResult<T>(navigator.showDialog(content, std::move(options), insets));
}

} // namespace tk
