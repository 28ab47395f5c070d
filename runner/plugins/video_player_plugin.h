#pragma once
// The video player: its channel "ozmira/video_player" is in place and answers "not implemented" until the
// screens that use it bring its methods.
#include "runner/plugins/channel_plugin.h"

class VideoPlayerPlugin final : public ChannelPlugin
{
public:
    static void registerWith(const tk::Registrar &registrar) { new VideoPlayerPlugin(registrar); }

private:
    explicit VideoPlayerPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, QStringLiteral("ozmira/video_player")) {}
};
