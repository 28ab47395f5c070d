#pragma once
// A shown navigator bound to the toast layer, on a fake clock so that toast timing runs at
// once. Ends every test with no toast current and no timer pending on the clock.
#include "components/toast/toast_card.h"
#include "components/toast/toast_host.h"
#include "components/toast/toast_manager.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>

#include <gtest/gtest.h>

namespace oz::test {

class ToastFixture : public testing::Test
{
protected:
    ToastFixture();
    ~ToastFixture() override;

    [[nodiscard]] static ToastManager &manager() { return ToastManager::instance(); }
    [[nodiscard]] ToastHost *host() const;
    [[nodiscard]] ToastCard *card() const;
    [[nodiscard]] bool isShowing() const { return manager().current().has_value(); }
    void advance(std::chrono::milliseconds by);

    tk::FakeClock clock;
    tk::NavigatorKey key;
    tk::Navigator navigator;
};

} // namespace oz::test
