/*
 * Passes a PDF's path to a function in a library that is loaded on demand. handle() gets the
 * function from previewEntry() and calls it with the view and a place for the reason. A missing
 * function and a file that cannot be shown fail the call under different codes.
 */
#include "runner/plugins/printing_plugin.h"

#include "runner/print_preview/print_preview_entry.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/engine/program_library.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// The module's entry, looked up once; null, with the reason, when it could not be had. The
// module stays loaded: its windows run its code.
PrintPreviewEntry previewEntry(QString *reason)
{
    // Kept beside the entry because the lambda runs only once: after a failed lookup, later calls
    // report the same reason without trying again.
    static QString failure;
    static const PrintPreviewEntry entry = [] {
        QLibrary *library = tk::loadProgramLibrary(QString::fromLatin1(kPrintPreviewModule), QCoreApplication::instance());
        // Null both when the library cannot be loaded and when it lacks the symbol, so one check
        // covers both.
        const auto found = reinterpret_cast<PrintPreviewEntry>(library->resolve(kPrintPreviewEntrySymbol));
        if (!found)
            failure = library->errorString();
        return found;
    }();
    *reason = failure;
    return entry;
}

} // namespace

void PrintingPlugin::registerWith(const tk::Registrar &registrar)
{
    new PrintingPlugin(registrar);
}

PrintingPlugin::PrintingPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, tk::host::kPrinting) {}

void PrintingPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("previewPdf")) {
        result.notImplemented();
        return;
    }
    const QString path = tk::stringArgument(call, "path");
    QString reason;
    const PrintPreviewEntry show = previewEntry(&reason);
    if (!show)
        throw tk::PlatformException(QStringLiteral("unavailable"), QStringLiteral("the print preview is unavailable: ") + reason);
    // The reason is still empty here, as the lookup succeeded; the module fills it in when it
    // returns false.
    if (!show(path, view(), &reason))
        throw tk::PlatformException(QStringLiteral("unreadable"), reason);
    result.success();
}
