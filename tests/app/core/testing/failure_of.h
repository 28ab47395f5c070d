#pragma once
// The text a coroutine fails with, driven to its end from a test body; "no failure" when it
// succeeds, so a test compares one value either way.
#include "tests/support/wait_for.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <string>
#include <type_traits>

namespace oz::test {

template<class T>
[[nodiscard]] std::string failureOf(QCoro::Task<T> task)
{
    try {
        if constexpr (std::is_void_v<T>)
            waitForTask(std::move(task));
        else
            (void)waitForTask(std::move(task));
    } catch (const std::exception &error) {
        return error.what();
    }
    return "no failure";
}

} // namespace oz::test
