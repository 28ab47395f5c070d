#pragma once
// Reading a call's arguments strictly on the answering side: a missing or ill-typed argument
// throws PlatformException with kBadArguments, and answering() turns that into the call's error.
#include "toolkit/channels/method_channel.h"

#include <QString>

namespace tk {

inline const QString kBadArguments = QStringLiteral("badArguments");

[[nodiscard]] const Json &argument(const MethodCall &call, const char *name);
[[nodiscard]] QString stringArgument(const MethodCall &call, const char *name);
[[nodiscard]] bool boolArgument(const MethodCall &call, const char *name);
[[nodiscard]] int intArgument(const MethodCall &call, const char *name);

// Runs `body`; a PlatformException it throws answers the call with that error.
template <typename Body>
void answering(const MethodResult &result, Body &&body)
{
    try {
        body();
    } catch (const PlatformException &failure) {
        result.error(failure.code(), failure.message(), failure.details());
    }
}

} // namespace tk
