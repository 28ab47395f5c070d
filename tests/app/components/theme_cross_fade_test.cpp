#include "components/theme_cross_fade.h"

#include "tests/support/wait_for.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// Qt's animation clock moves in frames and may count part of the time before a start, so a
// fade can end a frame or more before its duration has passed on the wall clock; a fade that
// did not restart would end about half a duration after the second change.
constexpr qint64 kShortestFade = ThemeCrossFade::kDuration.count() * 3 / 4;

const QColor kOldLook(0xFFF8FAFC);
const QColor kNewLook(0xFF0B1120);

QPalette windowPalette(const QColor &window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

// A shown window with one button, filled with the old look; changeLook() switches it to the
// new one the way a theme change does.
class CrossFadePage
{
public:
    CrossFadePage()
    {
        m_window->setAutoFillBackground(true);
        m_window->setPalette(windowPalette(kOldLook));
        auto *layout = new QVBoxLayout(m_window.get());
        button = new QPushButton(QStringLiteral("Save"));
        layout->addWidget(button);
        layout->addStretch();
        m_window->resize(240, 120);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        fade = new ThemeCrossFade(m_window.get());
    }

    [[nodiscard]] QWidget *window() const { return m_window.get(); }
    void destroy() { m_window.reset(); }

    // The fade's start comes first, as the root view does it: the picture is of the old look.
    void changeLook(const QColor &to)
    {
        fade->start();
        m_window->setPalette(windowPalette(to));
    }

    [[nodiscard]] QList<QWidget *> pictures() const
    {
        return m_window->findChildren<QWidget *>(ThemeCrossFade::kPictureName);
    }

    // What the page shows at a spot left blank by the layout.
    [[nodiscard]] QColor shownAtTheBottom() const
    {
        return m_window->grab().toImage().pixelColor(m_window->width() / 2, m_window->height() - 5);
    }

    // Waits until the picture is gone and says how long that took.
    [[nodiscard]] std::chrono::milliseconds waitUntilFaded() const
    {
        QElapsedTimer waited;
        waited.start();
        EXPECT_TRUE(oz::test::waitUntil([this] { return pictures().isEmpty(); }, 3000));
        return std::chrono::milliseconds(waited.elapsed());
    }

    QPushButton *button = nullptr;
    ThemeCrossFade *fade = nullptr;

private:
    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
};

TEST(ThemeCrossFade, ThePictureOfTheOldLookCoversTheWidgetUntilTheFadeEnds)
{
    CrossFadePage page;
    QElapsedTimer sinceChange;
    sinceChange.start();
    page.changeLook(kNewLook);

    ASSERT_EQ(page.pictures().size(), 1);
    QWidget *picture = page.pictures().first();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->geometry(), page.window()->rect());
    EXPECT_EQ(page.window()->children().last(), picture) << "above every other child";
    EXPECT_EQ(page.shownAtTheBottom(), kOldLook) << "nothing has faded yet";

    EXPECT_TRUE(oz::test::waitUntil([&] { return page.shownAtTheBottom() != kOldLook; }, 1000));
    if (!page.pictures().isEmpty()) {
        EXPECT_NE(page.shownAtTheBottom(), kNewLook) << "half way, the old look still shows through";
    }

    static_cast<void>(page.waitUntilFaded());
    EXPECT_GE(sinceChange.elapsed(), kShortestFade);
    EXPECT_EQ(page.shownAtTheBottom(), kNewLook);
}

TEST(ThemeCrossFade, ClicksPassThroughThePicture)
{
    CrossFadePage page;
    QSignalSpy clicks(page.button, &QPushButton::clicked);
    page.changeLook(kNewLook);
    ASSERT_EQ(page.pictures().size(), 1);

    const QPoint onTheButton = page.button->geometry().center();
    EXPECT_EQ(page.window()->childAt(onTheButton), page.button);
    // Through the window, so that Qt finds the widget under the pointer itself.
    QTest::mouseClick(page.window()->windowHandle(), Qt::LeftButton, {}, onTheButton);

    EXPECT_EQ(clicks.count(), 1);
}

TEST(ThemeCrossFade, AChangeDuringAFadeRestartsItWithOnePicture)
{
    CrossFadePage page;
    page.changeLook(kNewLook);
    EXPECT_TRUE(oz::test::waitUntil([&] { return page.shownAtTheBottom() != kOldLook; }, 1000)) << "the first fade is under way";

    QElapsedTimer sinceSecondChange;
    sinceSecondChange.start();
    page.changeLook(kOldLook);
    page.changeLook(kNewLook);

    EXPECT_EQ(page.pictures().size(), 1);
    static_cast<void>(page.waitUntilFaded());
    EXPECT_GE(sinceSecondChange.elapsed(), kShortestFade) << "the fade began again";
    EXPECT_EQ(page.shownAtTheBottom(), kNewLook);
}

TEST(ThemeCrossFade, NothingIsLaidOverAHiddenWidget)
{
    CrossFadePage page;
    page.window()->hide();
    page.changeLook(kNewLook);

    EXPECT_TRUE(page.pictures().isEmpty());
}

TEST(ThemeCrossFade, AResizeEndsTheFadeAtOnce)
{
    CrossFadePage page;
    page.changeLook(kNewLook);
    ASSERT_EQ(page.pictures().size(), 1);

    page.window()->resize(300, 160);

    EXPECT_TRUE(page.pictures().isEmpty()) << "a picture of the old size would no longer fit";
}

TEST(ThemeCrossFade, EndsCleanlyWhenTheFadeOrTheWidgetGoesFirst)
{
    {
        SCOPED_TRACE("the fade goes first");
        CrossFadePage page;
        page.changeLook(kNewLook);
        delete page.fade;
        EXPECT_TRUE(page.pictures().isEmpty());
    }
    {
        SCOPED_TRACE("the widget goes first");
        CrossFadePage page;
        page.changeLook(kNewLook);
        const QPointer<QVariantAnimation> animation = page.fade->findChild<QVariantAnimation *>();
        ASSERT_FALSE(animation.isNull());
        // A fade as long as the widget's, started with it, marks when the widget's would have ended.
        QObject witnessOwner;
        auto *witness = new QVariantAnimation(&witnessOwner);
        witness->setDuration(static_cast<int>(ThemeCrossFade::kDuration.count()));
        witness->setStartValue(0.0);
        witness->setEndValue(1.0);
        witness->start();
        page.destroy();
        EXPECT_TRUE(animation.isNull()) << "the fade's animation went with the widget";
        EXPECT_TRUE(waitForAnimationsToEnd(witnessOwner)) << "past the fade's end, nothing of it ran";
    }
}

} // namespace
} // namespace oz::test
