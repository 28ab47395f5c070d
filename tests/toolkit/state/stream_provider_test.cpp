#include "toolkit/async/stream_controller.h"
#include "toolkit/state/stream_provider.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Value = tk::AsyncValue<int>;

QCoro::Task<> countCancel(int *cancels)
{
    ++*cancels;
    co_return;
}

TEST(StreamProvider, FollowsTheStreamAndKeepsTheLastDataOnError)
{
    tk::StreamController<int> source(tk::StreamKind::Broadcast);
    const tk::StreamProvider<int> latest{[&source](tk::Ref) { return source.stream(); }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(latest), Value::loading());
    source.add(1);
    source.add(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(container.read(latest), Value::data(2));
    source.addError(std::make_exception_ptr(std::runtime_error("socket closed")));
    QCoreApplication::processEvents();
    const Value &failed = container.read(latest);
    EXPECT_EQ(failed.errorMessage(), QStringLiteral("socket closed"));
    ASSERT_NE(failed.value(), nullptr);
    EXPECT_EQ(*failed.value(), 2);
}

TEST(StreamProvider, DisposalCancelsTheSubscription)
{
    tk::StreamController<int> source(tk::StreamKind::SingleSubscription);
    int cancels = 0;
    source.setOnCancel([&cancels] { return countCancel(&cancels); });
    const tk::StreamProvider<int> latest{[&source](tk::Ref) { return source.stream(); }};
    {
        tk::ProviderContainer container;
        container.read(latest);
        EXPECT_TRUE(source.hasListener());
    }
    EXPECT_FALSE(source.hasListener());
    EXPECT_EQ(cancels, 1);
    source.add(3);
    QCoreApplication::processEvents();
}

} // namespace
