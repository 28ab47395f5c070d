#include "tests/support/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

namespace oz::test {

namespace {

QString snapshotFolder()
{
    const QString buildDir = qEnvironmentVariable("OZ_BUILD_DIR");
    const QDir base(buildDir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : buildDir);
    return base.absoluteFilePath(QStringLiteral("snapshots"));
}

// Polishes every widget and settles layouts, so that a widget never shown grabs as it would
// appear, not at its unpolished default size.
void settle(QWidget *widget)
{
    widget->ensurePolished();
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->ensurePolished();
    if (QLayout *layout = widget->layout())
        layout->activate();
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
}

} // namespace

QString snapshot(QWidget *widget, const QString &path)
{
    if (!widget)
        return {};
    QString target = QDir::isRelativePath(path) ? QDir(snapshotFolder()).filePath(path) : path;
    if (!target.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        target += QStringLiteral(".png");
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return {};

    const bool wasHidden = widget->isWindow() && !widget->isVisible();
    settle(widget);
    if (wasHidden) {
        // A top-level widget lays its children out fully only once shown; offscreen this
        // shows nothing on any display.
        widget->show();
        QApplication::processEvents();
    }
    const QPixmap image = widget->grab();
    if (wasHidden)
        widget->hide();
    if (image.isNull() || !image.save(target, "PNG"))
        return {};
    return QFileInfo(target).absoluteFilePath();
}

} // namespace oz::test
