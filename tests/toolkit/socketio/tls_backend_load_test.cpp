#include "toolkit/socketio/tls_backend_load.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

namespace tk {
namespace {

// Two sockets opened together wait on the one backend load: each must be told, and a caller
// gone by then must not be.
TEST(WhenFinished, EveryWaitingCallerRunsOnceAndOneWhoseContextWentDoesNot)
{
    QPromise<void> promise;
    promise.start();
    const QFuture<void> future = promise.future();
    QObject first;
    QObject second;
    auto gone = std::make_unique<QObject>();
    int firstRuns = 0;
    int secondRuns = 0;
    int goneRuns = 0;
    whenFinished(future, &first, [&] { ++firstRuns; });
    whenFinished(future, &second, [&] { ++secondRuns; });
    whenFinished(future, gone.get(), [&] { ++goneRuns; });
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstRuns + secondRuns, 0) << "nothing before the future finishes";

    promise.finish();
    for (int i = 0; i < 10 && (firstRuns == 0 || secondRuns == 0); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(goneRuns, 0);

    int lateRuns = 0;
    whenFinished(future, &first, [&] { ++lateRuns; });
    EXPECT_EQ(lateRuns, 1) << "a finished future runs the caller at once";
}

} // namespace
} // namespace tk
