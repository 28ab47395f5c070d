#include "runner/plugins/text_recognition_plugin.h"

#include "runner/text_recognition/text_recognition_entry.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/engine/program_library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QPointer>
#include <QThreadPool>

namespace {

// The reader's entry, looked up once by the first worker that asks; null, with the reason,
// when it could not be had. The module stays loaded for the process.
TextRecognitionEntry recognitionEntry(QString *reason)
{
    static QMutex loading;
    static bool looked = false;
    static TextRecognitionEntry entry = nullptr;
    static QString failure;
    const QMutexLocker locked(&loading);
    if (!looked) {
        looked = true;
        // No parent: the library is made on a worker thread and lives as long as the process.
        QLibrary *library = tk::loadProgramLibrary(QString::fromLatin1(kTextRecognitionModule), nullptr);
        entry = reinterpret_cast<TextRecognitionEntry>(library->resolve(kTextRecognitionEntrySymbol));
        if (!entry)
            failure = library->errorString();
    }
    *reason = failure;
    return entry;
}

} // namespace

void TextRecognitionPlugin::registerWith(const tk::Registrar &registrar)
{
    new TextRecognitionPlugin(registrar);
}

TextRecognitionPlugin::TextRecognitionPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, tk::host::kTextRecognition)
{
}

void TextRecognitionPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("recognizeText")) {
        result.notImplemented();
        return;
    }
    const QString path = tk::stringArgument(call, "path");
    if (!QFileInfo(path).isFile())
        throw tk::PlatformException(QStringLiteral("missing"), QStringLiteral("no such file: ") + path);
    // The answer goes back on the GUI thread; a plug-in gone by then leaves it unanswered,
    // which answers "not implemented".
    QThreadPool::globalInstance()->start([path, result, self = QPointer<TextRecognitionPlugin>(this)]() mutable {
        QString reason;
        QString text;
        const TextRecognitionEntry read = recognitionEntry(&reason);
        const bool recognised = read && read(path, &text, &reason);
        if (!read)
            reason = QStringLiteral("the text recogniser is unavailable: ") + reason;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, result = std::move(result), recognised, text, reason] {
            if (!self)
                return;
            if (recognised)
                result.success(tk::Json(text.toStdString()));
            else
                result.error(QStringLiteral("unrecognised"), reason);
        });
    });
}
