#pragma once
// The value of a future or stream provider: loading, data or error. Reloading keeps the last
// data, and so does an error after data, so that a screen can keep showing what it had. The
// data is one shared immutable value: reloading and failing keep it without copying it.
//
//   const tk::AsyncValue<Settings> &settings = ref.watch(settingsProvider);
//   if (const Settings *value = settings.value()) show(*value);
//   else if (settings.hasError()) showError(settings.errorMessage());
//   else showSpinner();
#include "toolkit/async/unhandled_error.h"

#include <QString>

#include <concepts>
#include <exception>
#include <memory>

namespace tk {

template<typename T>
class AsyncValue
{
public:
    [[nodiscard]] static AsyncValue loading() { return AsyncValue(nullptr, nullptr, true); }
    [[nodiscard]] static AsyncValue data(T value) { return AsyncValue(std::make_shared<const T>(std::move(value)), nullptr, false); }
    [[nodiscard]] static AsyncValue error(std::exception_ptr error) { return AsyncValue(nullptr, std::move(error), false); }

    // Loading again, keeping the data (the error is cleared).
    [[nodiscard]] AsyncValue reloading() const { return AsyncValue(m_value, nullptr, true); }
    // Failed, keeping the data.
    [[nodiscard]] AsyncValue failed(std::exception_ptr error) const { return AsyncValue(m_value, std::move(error), false); }

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] bool hasValue() const { return m_value != nullptr; }
    [[nodiscard]] bool hasError() const { return m_error != nullptr; }
    // The data, or nullptr when there is none yet.
    [[nodiscard]] const T *value() const { return m_value.get(); }
    [[nodiscard]] std::exception_ptr error() const { return m_error; }
    [[nodiscard]] QString errorMessage() const { return describeError(m_error); }

    friend bool operator==(const AsyncValue &a, const AsyncValue &b)
        requires std::equality_comparable<T>
    {
        const bool sameData = a.m_value == b.m_value || (a.m_value && b.m_value && *a.m_value == *b.m_value);
        return sameData && a.m_error == b.m_error && a.m_loading == b.m_loading;
    }

private:
    AsyncValue(std::shared_ptr<const T> value, std::exception_ptr error, bool loading)
        : m_value(std::move(value)), m_error(std::move(error)), m_loading(loading)
    {
    }

    std::shared_ptr<const T> m_value;
    std::exception_ptr m_error;
    bool m_loading;
};

} // namespace tk
