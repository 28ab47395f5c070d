#pragma once
// Reads the text of image files on channel "ozmira/text_recognition": "recognizeText" with
// "path" answers the whole recognised text of that image. The reading runs on a worker thread
// with the Tesseract reader of libozmira_text_recognition, loaded there at the first call, so
// that neither the launch nor the window waits for it; a missing or unreadable file, or a
// reader that cannot load, fails the call with the reason.
#include "runner/plugins/channel_plugin.h"

class TextRecognitionPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit TextRecognitionPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
