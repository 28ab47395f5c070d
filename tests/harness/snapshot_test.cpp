#include "tests/support/snapshot.h"

#include <QCoreApplication>
#include <QDir>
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
    const QString buildDir = qEnvironmentVariable("OZ_BUILD_DIR", QCoreApplication::applicationDirPath() + "/..");
    EXPECT_EQ(written, QDir(buildDir).absoluteFilePath(QStringLiteral("snapshots/harness/label.png")));
    EXPECT_FALSE(QImage(written).isNull());
}

} // namespace
} // namespace oz::test
