#pragma once
// On-device text recognition: its channel "ozmira/text_recognition" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class TextRecognitionPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new TextRecognitionPlugin(registrar); }

private:
    explicit TextRecognitionPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/text_recognition")) {}
};
