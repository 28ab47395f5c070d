/*
 * Sends an image's path to the text recognition channel and returns the text it answers.
 */
#include "toolkit/channels/host_text_recognition.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

namespace tk::host {

QCoro::Task<QString> recognizeText(QString path)
{
    const MethodChannel channel(kTextRecognition);
    Json arguments = Json::object();
    arguments["path"] = path.toStdString();
    const Json text = co_await channel.invokeMethod(QStringLiteral("recognizeText"), std::move(arguments));
    // Only the type is checked: an empty text is returned as a result, while null throws.
    if (!text.is_string())
        throw PlatformException(QStringLiteral("unrecognised"), QStringLiteral("the recogniser answered no text"));
    co_return QString::fromStdString(text.get<std::string>());
}

} // namespace tk::host
