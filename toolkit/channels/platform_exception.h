#pragma once
// The failure of a method-channel call: a code, an English message and optional details, as
// the answering plug-in gave them. Awaiting MethodChannel::invokeMethod throws it.
#include "toolkit/json/json.h"

#include <QString>

#include <exception>
#include <string>

namespace tk {

class PlatformException : public std::exception
{
public:
    PlatformException(QString code, QString message, Json details = nullptr);

    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] const Json &details() const { return m_details; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.c_str(); }

    // The code of a call that no plug-in answers.
    static inline const QString kNotImplemented = QStringLiteral("notImplemented");

private:
    QString m_code;
    QString m_message;
    Json m_details;
    std::string m_what;
};

} // namespace tk
