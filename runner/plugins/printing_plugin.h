#pragma once
// Previews PDF files for printing on channel "ozmira/printing": "previewPdf" with "path" opens
// the file in the preview of libozmira_print_preview, loaded at the first preview, and answers
// once it shows; a file that is no readable PDF, or a module that cannot load, fails the call
// with the reason.
#include "runner/plugins/channel_plugin.h"

class PrintingPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit PrintingPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
