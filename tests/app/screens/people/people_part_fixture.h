#pragma once
// A people part shown on a page of the real navigator in a window of the root view's look (so
// toasts show), at a size of its own, and the snapshots of such a page in both looks.
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

class PeoplePartTest : public testing::Test
{
protected:
    // Shows `part` at the page's top-left corner, `size` large, on a page of its own.
    template<typename Part>
    Part *show(Part *part, QSize size)
    {
        auto *page = new QWidget;
        part->setParent(page);
        part->setGeometry(QRect(QPoint(0, 0), size));
        (void)fixture.navigator->push(page, QStringLiteral("/people-part"));
        QCoreApplication::processEvents();
        part->show();
        return part;
    }

    void resizeWindow(int width, int height)
    {
        fixture.window.resize(width, height);
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.window.width() == width; }));
        QCoreApplication::processEvents();
    }

    ScreenFlowFixture fixture;
};

} // namespace oz::test
