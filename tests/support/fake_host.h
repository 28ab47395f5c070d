#pragma once
// Answers the host's channels inside a test process, the way the runner's plug-ins do in the
// program: preferences in memory, folders inside a temporary directory, a window manager that
// records every call, fixed package values, a URL launcher that records launches and file
// dialogs that answer what the test chose, and a printing channel that records the PDFs it was
// asked to preview, and a camera and photo library that answer the images the test chose. One at a
// time: it owns the channels' handlers from construction to destruction.
#include "toolkit/json/json.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tk {
struct MethodCall;
class MethodResult;
} // namespace tk

namespace oz::test {

struct WindowCall {
    QString method;
    tk::Json arguments;
    friend bool operator==(const WindowCall &, const WindowCall &) = default;
};

// One file dialog the application asked for: "getSavePath", "openFile" or "openFiles", with
// the suggested name and title (save only), the type groups as the channel carried them and
// the folder the dialog opens in (empty: the system's choice).
struct FileDialogCall {
    QString method;
    QString suggestedName;
    tk::Json typeGroups;
    QString title;
    QString startFolder;
};

struct ScreenInfo {
    int width = 1920;
    int height = 1080;
    double devicePixelRatio = 1.0;
};

class FakeHost final
{
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost &) = delete;
    FakeHost &operator=(const FakeHost &) = delete;

    // Preferences: a JSON object of key to value, readable and writable by the test.
    [[nodiscard]] tk::Json &preferences() { return m_preferences; }
    [[nodiscard]] const tk::Json &preferences() const { return m_preferences; }

    // Folders answered by the path provider; each exists inside the host's temporary directory.
    [[nodiscard]] QString documentsPath() const;
    [[nodiscard]] QString temporaryPath() const;
    [[nodiscard]] QString supportPath() const;
    [[nodiscard]] QString picturesPath() const;

    // Window manager: every call in order, and the state its questions answer. setFullScreen,
    // unmaximize and restore change that state as a window would.
    [[nodiscard]] const QList<WindowCall> &windowCalls() const { return m_windowCalls; }
    [[nodiscard]] QStringList windowMethods() const;
    void clearWindowCalls() { m_windowCalls.clear(); }
    void setFullScreen(bool value) { m_fullScreen = value; }
    void setMaximized(bool value) { m_maximized = value; }
    void setMinimized(bool value) { m_minimized = value; }

    // Package info: getAll answers this object.
    [[nodiscard]] tk::Json &packageInfo() { return m_packageInfo; }

    // URL launcher: URLs launched, in order; canLaunch and launch answer `launchable`.
    [[nodiscard]] const QStringList &launchedUrls() const { return m_launchedUrls; }
    void setLaunchable(bool launchable) { m_launchable = launchable; }

    [[nodiscard]] ScreenInfo &screen() { return m_screen; }

    // File dialogs: every request in order; a save answers `savePath` (none: cancelled), an
    // open answers `openPaths` (empty: cancelled), its first path when it takes one file.
    [[nodiscard]] const QList<FileDialogCall> &fileDialogs() const { return m_fileDialogs; }
    void setSavePath(std::optional<QString> path) { m_savePath = std::move(path); }
    void setOpenPaths(QStringList paths) { m_openPaths = std::move(paths); }

    // Printing: the path of every PDF asked to preview, in order; with a failure set, each
    // preview fails with that message.
    [[nodiscard]] const QStringList &previewedPdfs() const { return m_previewedPdfs; }
    void setPrintingFailure(std::optional<QString> message) { m_printingFailure = std::move(message); }

    // Camera: each photo asked for answers the next of `photos` (none left: cancelled); the
    // photo library answers `images` (empty: cancelled).
    void setPhotos(QStringList photos) { m_photos = std::move(photos); }
    [[nodiscard]] int photosAsked() const { return m_photosAsked; }
    void setLibraryImages(QStringList images) { m_libraryImages = std::move(images); }

private:
    void onPreferences(const tk::MethodCall &call, const tk::MethodResult &result);
    void onPathProvider(const tk::MethodCall &call, const tk::MethodResult &result) const;
    void onWindowManager(const tk::MethodCall &call, const tk::MethodResult &result);
    void onPackageInfo(const tk::MethodCall &call, const tk::MethodResult &result) const;
    void onUrlLauncher(const tk::MethodCall &call, const tk::MethodResult &result);
    void onScreen(const tk::MethodCall &call, const tk::MethodResult &result) const;
    void onFileSelector(const tk::MethodCall &call, const tk::MethodResult &result);
    void onPrinting(const tk::MethodCall &call, const tk::MethodResult &result);
    void onCamera(const tk::MethodCall &call, const tk::MethodResult &result);

    QTemporaryDir m_root;
    tk::Json m_preferences = tk::Json::object();
    QList<WindowCall> m_windowCalls;
    bool m_fullScreen = false;
    bool m_maximized = false;
    bool m_minimized = false;
    tk::Json m_packageInfo;
    QStringList m_launchedUrls;
    bool m_launchable = true;
    ScreenInfo m_screen;
    QList<FileDialogCall> m_fileDialogs;
    std::optional<QString> m_savePath;
    QStringList m_openPaths;
    QStringList m_previewedPdfs;
    std::optional<QString> m_printingFailure;
    QStringList m_photos;
    int m_photosAsked = 0;
    QStringList m_libraryImages;
};

} // namespace oz::test
