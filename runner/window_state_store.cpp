/*
 * Keeps the window's geometry in an INI file between launches. The constructor settles the file's
 * path once; save and restore each open the file afresh under the same key, so no settings object
 * stays open between them.
 */
#include "runner/window_state_store.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

constexpr const char *kGeometryKey = "window/geometry";

[[nodiscard]] QSettings openStore(const QString &fileName)
{
    // QSettings cannot be copied; returning the temporary directly builds it in the caller's
    // variable.
    return QSettings(fileName, QSettings::IniFormat);
}

[[nodiscard]] bool onAScreen(const QRect &frame)
{
    // Any overlap counts, even a window mostly off the screen; the available area leaves out task
    // bars and docks.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

} // namespace

// The temporary QSettings serves only to work out the per-user path. The organisation name goes
// into it, so it must be set before a store is made.
WindowStateStore::WindowStateStore()
    : m_fileName(QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                           QStringLiteral("window-state"))
                     .fileName())
{
}

QString WindowStateStore::fileName() const
{
    return m_fileName;
}

void WindowStateStore::save(const QWidget &window) const
{
    QSettings store = openStore(m_fileName);
    store.setValue(kGeometryKey, window.saveGeometry());
    // Writes the file now instead of waiting for the event loop or the destructor.
    store.sync();
}

bool WindowStateStore::restore(QWidget &window) const
{
    const QSettings store = openStore(m_fileName);
    const QVariant stored = store.value(kGeometryKey);
    // A missing key gives an invalid QVariant, whose type is not QByteArray, so it ends here too.
    if (store.status() != QSettings::NoError || stored.typeId() != QMetaType::QByteArray)
        return false;
    if (!window.restoreGeometry(stored.toByteArray()))
        return false;
    if (!onAScreen(window.frameGeometry())) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        QRect frame = window.frameGeometry();
        // Keeps the size: an 800 x 600 frame on an available area of 1920 x 1040 at the origin
        // moves to (560, 220). move places the frame, not the contents, hence frameGeometry.
        frame.moveCenter(primary->availableGeometry().center());
        window.move(frame.topLeft());
    }
    return true;
}
