/*
 * Renders widgets to PNG files with snapshot() and reads the files back to check their place, size
 * and colours. The widgets are never shown, so snapshot() itself has to lay them out. The look set
 * by setSnapshotLook() outlasts the call that sets it, so a test that sets one has to clear it
 * again.
 */
#include "tests/support/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(Snapshot, WritesNeverShownWidgetAtItsLaidOutSize)
{
    QTemporaryDir folder;
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(new QLabel(QStringLiteral("A line long enough to widen the page")));
    layout->addWidget(new QLabel(QStringLiteral("Second line")));

    // The "nested" folder does not exist yet and the name has no suffix: snapshot() creates the
    // one, adds ".png" and returns the full path.
    const QString written = snapshot(&page, folder.filePath(QStringLiteral("nested/page")));
    ASSERT_EQ(written, folder.filePath(QStringLiteral("nested/page.png")));
    const QImage image(written);
    EXPECT_EQ(image.size(), page.size());
    EXPECT_GE(image.width(), page.sizeHint().width());
    EXPECT_FALSE(page.isVisible());
}

TEST(Snapshot, RelativeNameLandsInBuildSnapshots)
{
    QLabel label(QStringLiteral("snapshot"));
    const QString written = snapshot(&label, QStringLiteral("harness/label"));
    ASSERT_FALSE(written.isEmpty());
    // Falls back to the folder above the program's own when the variable is unset. The paths are
    // compared as text, so both must be spelled alike.
    const QString buildDir = qEnvironmentVariable("OZ_BUILD_DIR", QCoreApplication::applicationDirPath() + "/..");
    EXPECT_EQ(written, QDir(buildDir).absoluteFilePath(QStringLiteral("snapshots/harness/label.png")));
    EXPECT_FALSE(QImage(written).isNull());
}

TEST(Snapshot, GrabsInTheGivenLookBelowThePagesOwnAndPutsTheApplicationsBack)
{
    QPalette lookPalette;
    lookPalette.setColor(QPalette::Window, QColor(0x00, 0xff, 0x00));
    // The palette is captured by value, so the stored function does not depend on this test's
    // local variable.
    setSnapshotLook([lookPalette] { return SnapshotLook{.styleSheet = "QFrame { background: #ff00ff; }", .palette = lookPalette}; });
    const QString styleSheetBefore = qApp->styleSheet();
    const QPalette paletteBefore = QGuiApplication::palette();

    QWidget page;
    // Makes the page paint its palette's Window colour; the look's sheet selects only QFrame and
    // leaves the page itself alone.
    page.setAutoFillBackground(true);
    // Three columns of 40 pixels: the styled frame from x 0, the frame with its own sheet from 40
    // and the bare page from 80. The samples at x 20, 60 and 100 fall in the middle of each.
    page.resize(120, 40);
    auto *styled = new QFrame(&page);
    styled->setGeometry(0, 0, 40, 40);
    auto *ownColour = new QFrame(&page);
    ownColour->setGeometry(40, 0, 40, 40);
    ownColour->setStyleSheet(QStringLiteral("background: #0000ff;"));
    QTemporaryDir folder;
    const QImage image(snapshot(&page, folder.filePath(QStringLiteral("look"))));
    // Cleared before the first assertion, since a failed ASSERT returns at once and would leave
    // the look in force for later tests.
    setSnapshotLook({});

    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0xff, 0x00, 0xff)) << "the look's style sheet";
    EXPECT_EQ(image.pixelColor(60, 20), QColor(0x00, 0x00, 0xff)) << "the page's own sheet wins over the look";
    EXPECT_EQ(image.pixelColor(100, 20), QColor(0x00, 0xff, 0x00)) << "the look's palette";
    EXPECT_EQ(qApp->styleSheet(), styleSheetBefore);
    EXPECT_EQ(QGuiApplication::palette(), paletteBefore);
    EXPECT_FALSE(page.testAttribute(Qt::WA_SetPalette)) << "the page inherits the application's palette again";
    EXPECT_EQ(page.palette().color(QPalette::Window), paletteBefore.color(QPalette::Window));
}

} // namespace
} // namespace oz::test
