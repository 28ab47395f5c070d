/*
 * Answers the host channels from values held in one object and records what was asked. The
 * constructor creates the folders and registers one member function for each channel. A call
 * arrives there, is told apart by its method name, and ends in a result, in notImplemented or in
 * an exception passed to tk::answering. Preferences, window flags and queued photos change as
 * calls come in, so later answers depend on earlier calls.
 */
#include "tests/support/fake_host.h"

#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QDir>

namespace oz::test {

namespace {

// The destructor releases the channels listed here. The list must match the bind calls in the
// constructor: a channel bound but left out would keep a handler to a destroyed host.
const QStringList kAnsweredChannels = {tk::host::kPreferences, tk::host::kPathProvider, tk::host::kWindowManager,
                                       tk::host::kPackageInfo, tk::host::kUrlLauncher, tk::host::kScreen,
                                       tk::host::kFileSelector, tk::host::kPrinting, tk::host::kCamera};

// The window manager's methods that only do something to a window and answer nothing.
const QStringList kWindowActions = {QStringLiteral("ensureInitialized"), QStringLiteral("waitUntilReadyToShow"),
                                    QStringLiteral("show"), QStringLiteral("focus"), QStringLiteral("close")};

tk::Json toJson(const QString &text)
{
    return text.toStdString();
}

} // namespace

FakeHost::FakeHost()
    : m_packageInfo{{"appName", "Ozmira"}, {"packageName", "ozmira"}, {"version", "1.0.0"}, {"buildNumber", "1"}}
{
    // These folders really exist under m_root, so a caller can write to a path as soon as it is
    // told it.
    for (const QString &folder : {documentsPath(), temporaryPath(), supportPath(), picturesPath()})
        QDir().mkpath(folder);

    // `member` is auto because the handlers differ in type: onPathProvider, onPackageInfo and
    // onScreen are const, the others are not.
    const auto bind = [this](const QString &channel, auto member) {
        tk::MethodChannel(channel).setMethodCallHandler(
            [this, member](const tk::MethodCall &call, tk::MethodResult result) {
                // Handlers throw on bad input and do not catch it themselves, so each one runs
                // inside tk::answering, which is given the result to answer with.
                tk::answering(result, [&] { (this->*member)(call, result); });
            });
    };
    bind(tk::host::kPreferences, &FakeHost::onPreferences);
    bind(tk::host::kPathProvider, &FakeHost::onPathProvider);
    bind(tk::host::kWindowManager, &FakeHost::onWindowManager);
    bind(tk::host::kPackageInfo, &FakeHost::onPackageInfo);
    bind(tk::host::kUrlLauncher, &FakeHost::onUrlLauncher);
    bind(tk::host::kScreen, &FakeHost::onScreen);
    bind(tk::host::kFileSelector, &FakeHost::onFileSelector);
    bind(tk::host::kPrinting, &FakeHost::onPrinting);
    bind(tk::host::kCamera, &FakeHost::onCamera);
}

FakeHost::~FakeHost()
{
    // The handlers hold a bare `this`, so none may stay registered once the host is gone.
    for (const QString &channel : kAnsweredChannels)
        tk::MethodChannel(channel).setMethodCallHandler({});
}

QString FakeHost::documentsPath() const
{
    return m_root.filePath(QStringLiteral("documents"));
}

QString FakeHost::temporaryPath() const
{
    return m_root.filePath(QStringLiteral("tmp"));
}

QString FakeHost::supportPath() const
{
    return m_root.filePath(QStringLiteral("support"));
}

QString FakeHost::picturesPath() const
{
    return m_root.filePath(QStringLiteral("pictures"));
}

QStringList FakeHost::windowMethods() const
{
    // Calls stay in their order of arrival with repeats kept: show, focus, show gives three
    // entries.
    QStringList methods;
    for (const WindowCall &call : m_windowCalls)
        methods.append(call.method);
    return methods;
}

void FakeHost::onPreferences(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method == QLatin1String("get")) {
        const std::string key = tk::stringArgument(call, "key").toStdString();
        // A key that was never set answers null and is no error; asking contains first keeps at()
        // from throwing.
        result.success(m_preferences.contains(key) ? m_preferences.at(key) : tk::Json());
    } else if (call.method == QLatin1String("set")) {
        const std::string key = tk::stringArgument(call, "key").toStdString();
        const tk::Json &value = tk::argument(call, "value");
        // The value is checked before it is stored, so a refused set leaves the earlier value in
        // place.
        if (!tk::host::isPreferenceValue(value))
            throw tk::PlatformException(tk::kBadArguments, QStringLiteral("set: unsupported value type"));
        m_preferences[key] = value;
        result.success();
    } else if (call.method == QLatin1String("remove")) {
        // Removing a key that is not there succeeds as well.
        m_preferences.erase(tk::stringArgument(call, "key").toStdString());
        result.success();
    } else if (call.method == QLatin1String("getAll")) {
        result.success(m_preferences);
    } else if (call.method == QLatin1String("clear")) {
        // An empty object and not null, so that getAll goes on answering with an object and remove
        // can still erase by key.
        m_preferences = tk::Json::object();
        result.success();
    } else {
        result.notImplemented();
    }
}

void FakeHost::onPathProvider(const tk::MethodCall &call, const tk::MethodResult &result) const
{
    if (call.method == QLatin1String("getApplicationDocumentsDirectory"))
        result.success(toJson(documentsPath()));
    else if (call.method == QLatin1String("getTemporaryDirectory"))
        result.success(toJson(temporaryPath()));
    else if (call.method == QLatin1String("getApplicationSupportDirectory"))
        result.success(toJson(supportPath()));
    else if (call.method == QLatin1String("getPicturesDirectory"))
        result.success(toJson(picturesPath()));
    else
        result.notImplemented();
}

void FakeHost::onWindowManager(const tk::MethodCall &call, const tk::MethodResult &result)
{
    const QString &method = call.method;
    // Keeps the method with its arguments. Branches that read arguments call this only after
    // reading them, so a call with bad arguments throws first and leaves no record.
    const auto record = [&] { m_windowCalls.append({method, call.arguments}); };
    if (kWindowActions.contains(method)) {
        record();
        result.success();
    } else if (method == QLatin1String("isFullScreen")) {
        // Questions are recorded like actions, so they appear in windowMethods() too.
        record();
        result.success(m_fullScreen);
    } else if (method == QLatin1String("isMaximized")) {
        record();
        result.success(m_maximized);
    } else if (method == QLatin1String("isMinimized")) {
        record();
        result.success(m_minimized);
    } else if (method == QLatin1String("setFullScreen")) {
        // The flag follows the call, so the next isFullScreen answers the value just set.
        // unmaximize and restore can only clear their flags.
        m_fullScreen = tk::boolArgument(call, "value");
        record();
        result.success();
    } else if (method == QLatin1String("unmaximize")) {
        m_maximized = false;
        record();
        result.success();
    } else if (method == QLatin1String("restore")) {
        m_minimized = false;
        record();
        result.success();
    } else if (method == QLatin1String("setSize") || method == QLatin1String("setMinimumSize")) {
        (void)tk::intArgument(call, "width");
        (void)tk::intArgument(call, "height");
        // The sizes are read only to insist that both are whole numbers. No size is kept apart
        // from the recorded arguments.
        record();
        result.success();
    } else if (method == QLatin1String("setTitle")) {
        (void)tk::stringArgument(call, "title");
        record();
        result.success();
    } else {
        result.notImplemented();
    }
}

void FakeHost::onPackageInfo(const tk::MethodCall &call, const tk::MethodResult &result) const
{
    if (call.method == QLatin1String("getAll"))
        result.success(m_packageInfo);
    else
        result.notImplemented();
}

void FakeHost::onUrlLauncher(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method == QLatin1String("canLaunch")) {
        (void)tk::stringArgument(call, "url");
        // The link is read only to insist that it is text; the answer is m_launchable, whatever
        // the link says.
        result.success(m_launchable);
    } else if (call.method == QLatin1String("launch")) {
        const QString url = tk::stringArgument(call, "url");
        // A refused launch answers false and leaves no trace in m_launchedUrls, so the list holds
        // only links that counted as opened.
        if (m_launchable)
            m_launchedUrls.append(url);
        result.success(m_launchable);
    } else {
        result.notImplemented();
    }
}

void FakeHost::onPrinting(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("previewPdf")) {
        result.notImplemented();
        return;
    }
    // Noted before the failure is raised, so a test can see which file was asked for even when
    // printing is set to fail.
    m_previewedPdfs.append(tk::stringArgument(call, "path"));
    if (m_printingFailure)
        throw tk::PlatformException(QStringLiteral("unreadable"), *m_printingFailure);
    result.success();
}

void FakeHost::onScreen(const tk::MethodCall &call, const tk::MethodResult &result) const
{
    if (call.method == QLatin1String("primaryScreen"))
        result.success({{"width", m_screen.width},
                        {"height", m_screen.height},
                        {"devicePixelRatio", m_screen.devicePixelRatio}});
    else
        result.notImplemented();
}

void FakeHost::onFileSelector(const tk::MethodCall &call, const tk::MethodResult &result)
{
    // An argument left out reads as empty text, while one that is present goes through
    // stringArgument like a required one.
    const auto optionalText = [&call](const char *name) {
        return call.arguments.contains(name) ? tk::stringArgument(call, name) : QString();
    };
    const QString startFolder = optionalText("initialDirectory");
    if (call.method == QLatin1String("getSavePath")) {
        // The fields are the method, suggested name, type groups, title and start folder. Both
        // open methods leave the name and title empty. A missing required argument throws before
        // anything is appended.
        m_fileDialogs.append({call.method, tk::stringArgument(call, "suggestedName"), tk::argument(call, "typeGroups"),
                              optionalText("title"), startFolder});
        // With no save path set the answer is null, not a failure.
        result.success(m_savePath ? toJson(*m_savePath) : tk::Json(nullptr));
    } else if (call.method == QLatin1String("openFile")) {
        m_fileDialogs.append({call.method, QString(), tk::argument(call, "typeGroups"), QString(), startFolder});
        // With two paths set, openFile answers the first and openFiles both. Neither uses the list
        // up, so the next dialog answers the same.
        result.success(m_openPaths.isEmpty() ? tk::Json(nullptr) : toJson(m_openPaths.front()));
    } else if (call.method == QLatin1String("openFiles")) {
        m_fileDialogs.append({call.method, QString(), tk::argument(call, "typeGroups"), QString(), startFolder});
        // Starts as an array so that no paths give an empty list, where openFile gives null.
        tk::Json paths = tk::Json::array();
        for (const QString &path : m_openPaths)
            paths.push_back(toJson(path));
        result.success(std::move(paths));
    } else {
        result.notImplemented();
    }
}

void FakeHost::onCamera(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method == QLatin1String("takePhoto")) {
        // Counted before the queue is looked at, so a request that gets no photo counts too.
        ++m_photosAsked;
        if (m_photos.isEmpty()) {
            result.success(tk::Json(nullptr));
            return;
        }
        // Each photo is handed out once, the oldest first: with two queued, the third call answers
        // null.
        result.success(tk::Json(m_photos.takeFirst().toStdString()));
    } else if (call.method == QLatin1String("pickImages")) {
        // Unlike the photos, the library images stay in place, so each call answers the whole
        // list, or an empty array when there are none.
        tk::Json chosen = tk::Json::array();
        for (const QString &path : m_libraryImages)
            chosen.push_back(path.toStdString());
        result.success(std::move(chosen));
    } else {
        result.notImplemented();
    }
}

} // namespace oz::test
