#include "tests/support/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace oz::test {

namespace {

std::function<SnapshotLook()> &givenLook()
{
    static std::function<SnapshotLook()> look;
    return look;
}

// The look on the picture for as long as this lives, as the root view gives it: its style sheet
// on the whole application, which a page inherits below its own and its parents' as it would
// inherit the root view's, and its palette on the window grabbed, below the roles the window
// sets itself. The palette stays off the application: an application palette is what the
// platform's brightness is read from, and a change of it reaches hidden windows late.
class LookDuringGrab final
{
public:
    LookDuringGrab(const SnapshotLook &look, QWidget *window)
        : m_window(window)
        , m_styleSheet(qApp->styleSheet())
        , m_ownPalette(window->testAttribute(Qt::WA_SetPalette) ? std::optional(window->palette()) : std::nullopt)
    {
        wear(look.styleSheet, m_ownPalette ? m_ownPalette->resolve(look.palette) : look.palette);
    }
    ~LookDuringGrab()
    {
        if (m_window)
            wear(m_styleSheet, m_ownPalette.value_or(QPalette())); // an empty palette: the window's own is unset
    }
    LookDuringGrab(const LookDuringGrab &) = delete;
    LookDuringGrab &operator=(const LookDuringGrab &) = delete;

private:
    void wear(const QString &styleSheet, const QPalette &palette)
    {
        // The style sheet first: setting one makes widgets take back the palette they had.
        qApp->setStyleSheet(styleSheet);
        m_window->setPalette(palette);
        // A new look changes sizes (a slimmer scroll bar, a button's padding): the layouts
        // take them before the grab, and take the old ones back after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    QPointer<QWidget> m_window;
    QString m_styleSheet;
    std::optional<QPalette> m_ownPalette;
};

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

void setSnapshotLook(std::function<SnapshotLook()> look)
{
    givenLook() = std::move(look);
}

QString snapshot(QWidget *widget, const QString &path)
{
    if (!widget)
        return {};
    QString target = QDir::isRelativePath(path) ? QDir(snapshotFolder()).filePath(path) : path;
    if (!target.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        target += QStringLiteral(".png");
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return {};

    std::optional<LookDuringGrab> look;
    if (givenLook())
        look.emplace(givenLook()(), widget->window());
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
