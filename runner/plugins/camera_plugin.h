#pragma once
// The camera and photo library on channel "ozmira/camera". A desktop has neither: "takePhoto"
// answers one image file the user picks to stand for the photo (or nothing when cancelled), and
// "pickImages" the image files picked at once, in order. The dialogs are modal to the engine's
// window.
#include "runner/plugins/channel_plugin.h"

class CameraPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

private:
    explicit CameraPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
