#pragma once
// The text a coroutine failed with, or "no failure": for tables of failure texts.
#include "tests/support/wait_for.h"

#include <exception>
#include <string>

namespace oz::test {

template<class T>
std::string failureOf(QCoro::Task<T> task)
{
    try {
        (void)waitForTask(std::move(task));
    } catch (const std::exception &error) {
        return error.what();
    }
    return "no failure";
}

} // namespace oz::test
