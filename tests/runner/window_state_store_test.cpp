/*
 * Checks that a main window's frame passes from one MainWindow to the next through the store's
 * settings file. The tests close a shown window or write the file by hand, then build a new
 * MainWindow, which restores the frame while it is constructed, and look at its geometry. The
 * fixture deletes the file before and after each test, so that no frame leaks from one to another.
 */
#include "runner/window_state_store.h"

#include "runner/main_window.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowStateStoreTest : public testing::Test
{
protected:
    WindowStateStoreTest() { QFile::remove(m_store.fileName()); }
    ~WindowStateStoreTest() override { QFile::remove(m_store.fileName()); }

    // Shows a window where `frame` says and stores it as the program does when it closes.
    void storeWindowAt(const QRect &frame) const
    {
        MainWindow window;
        window.setGeometry(frame);
        window.show();
        // The window must be on screen before it closes, since one never shown stores nothing. A
        // failed ASSERT only leaves this helper, so the caller checks for the file itself.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.close();
    }

    WindowStateStore m_store;
};

TEST_F(WindowStateStoreTest, TheWindowComesBackWhereItWasClosed)
{
    // Small enough for the offscreen screen, which Qt fits a restored frame into.
    storeWindowAt(QRect(200, 150, 400, 300));
    ASSERT_TRUE(QFile::exists(m_store.fileName()));
    const MainWindow next;
    EXPECT_EQ(next.geometry().topLeft(), QPoint(200, 150));
}

TEST_F(WindowStateStoreTest, ItsFileIsNotThePreferencesStore)
{
    // The preferences plug-in keeps the application's keys in the default settings file.
    EXPECT_NE(QFileInfo(m_store.fileName()).absoluteFilePath(), QFileInfo(QSettings().fileName()).absoluteFilePath());
}

TEST_F(WindowStateStoreTest, AWindowNeverShownStoresNothing)
{
    {
        // The inner scope destroys the window before the check, so its destructor is covered as
        // well as close().
        MainWindow window;
        window.close();
    }
    EXPECT_FALSE(QFile::exists(m_store.fileName()));
}

TEST_F(WindowStateStoreTest, AnUnreadableValueLeavesTheInitialFrame)
{
    QByteArray random(256, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run.
    QRandomGenerator generator(7);
    for (char &byte : random)
        byte = static_cast<char>(generator.bounded(256));
    const struct {
        const char *name;
        std::function<void()> write;
    } cases[] = {
        {"random bytes as the value",
         [&] {
             // QSettings writes its changes out when it is destroyed, so the file is complete once
             // the lambda returns.
             QSettings store(m_store.fileName(), QSettings::IniFormat);
             store.setValue("window/geometry", random);
         }},
        {"text as the value",
         [&] {
             QSettings store(m_store.fileName(), QSettings::IniFormat);
             store.setValue("window/geometry", QStringLiteral("200,150"));
         }},
        {"random bytes as the file",
         [&] {
             QFile file(m_store.fileName());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(random);
         }},
    };
    // Taken before any row writes the file, so this is the frame of a window with nothing to
    // restore.
    const QRect initial = MainWindow().geometry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        MainWindow window;
        // The window has already met the bad value in its constructor; this second attempt shows
        // that restore reports it. The geometry check then covers both.
        EXPECT_FALSE(m_store.restore(window));
        EXPECT_EQ(window.geometry(), initial);
    }
}

TEST_F(WindowStateStoreTest, AFrameOnNoScreenMovesOntoThePrimaryOne)
{
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    // A window can be left on a screen that is gone at the next launch.
    QWidget left;
    // Far past the right and bottom edges: on a screen 800 pixels wide starting at 0, right() is
    // 799 and the frame begins at 20799.
    left.setGeometry(QRect(primary.right() + 20000, primary.bottom() + 20000, 400, 300));
    {
        QSettings store(m_store.fileName(), QSettings::IniFormat);
        store.setValue("window/geometry", left.saveGeometry());
    }
    const MainWindow next;
    EXPECT_TRUE(primary.intersects(next.frameGeometry())) << next.frameGeometry().x() << "," << next.frameGeometry().y();
}

} // namespace
