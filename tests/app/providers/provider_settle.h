#pragma once
// Reads an asynchronous provider and runs the event loop until its value has settled (data or
// error), for the provider tests of this area.
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace oz::test {

template<class P>
const auto &settled(tk::ProviderContainer &container, const P &provider)
{
    const qint64 limit = timeLimit(std::chrono::seconds(5)).count();
    QElapsedTimer waited;
    waited.start();
    while (container.read(provider).isLoading() && waited.elapsed() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return container.read(provider);
}

} // namespace oz::test
