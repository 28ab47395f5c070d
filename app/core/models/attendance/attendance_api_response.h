#pragma once
// The envelope of the attendance service's actions, generic over its payload: whether it
// succeeded, the payload decoded by the caller's converter, an error text and flags.
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QStringList>

#include <functional>
#include <optional>
#include <typeinfo>

namespace oz {

template<class Payload>
class AttendanceApiResponse final
{
public:
    AttendanceApiResponse(bool success, std::optional<Payload> data, std::optional<QString> error, QStringList flags)
        : m_success(success), m_data(std::move(data)), m_error(std::move(error)), m_flags(std::move(flags))
    {
    }

    // A null "data" never reaches the converter; the converter's failures are the decoding's.
    // The converter reads the payload in place (`const tk::JsonNode &`) or as a tree.
    template<class Convert>
    [[nodiscard]] static AttendanceApiResponse fromJson(const tk::JsonNode &json, Convert &&convert)
    {
        const JsonReader r(json, "AttendanceApiResponse");
        const bool success = r.required<bool>("success");
        std::optional<Payload> data;
        if (r.has("data"))
            data = invokeDecoder(convert, *r.find("data"));
        auto error = r.optional<QString>("error");
        QStringList flags;
        if (r.has("flags")) {
            for (QString &flag : r.values<QString>("flags"))
                flags.append(std::move(flag));
        }
        return {success, std::move(data), std::move(error), std::move(flags)};
    }

    // Always all four keys, "data" and "error" as null when none.
    [[nodiscard]] tk::Json toJson(const std::function<tk::Json(const Payload &)> &convert) const
    {
        return JsonWriter()
            .add("success", m_success)
            .addWire("data", m_data ? convert(*m_data) : tk::Json())
            .add("error", m_error)
            .addWire("flags", toWire(std::vector<QString>(m_flags.begin(), m_flags.end())))
            .take();
    }

    [[nodiscard]] bool success() const { return m_success; }
    [[nodiscard]] const std::optional<Payload> &data() const { return m_data; }
    [[nodiscard]] const std::optional<QString> &error() const { return m_error; }
    // Read-only: the record hands out no way to change its flags.
    [[nodiscard]] const QStringList &flags() const { return m_flags; }

    friend bool operator==(const AttendanceApiResponse &, const AttendanceApiResponse &) = default;
    // Equal envelopes hash alike; the payload is hashed deeply by std::hash<Payload>.
    friend size_t qHash(const AttendanceApiResponse &response, size_t seed = 0)
    {
        return qHashMulti(seed, typeid(Payload).hash_code(), response.m_success,
                          response.m_data ? std::hash<Payload>{}(*response.m_data) : size_t(0),
                          response.m_error.value_or(QString()), response.m_flags);
    }

    // "AttendanceApiResponse<Json>(success: true, data: {...}, error: null, flags: [a, b])"
    [[nodiscard]] QString toString(const std::function<QString(const Payload &)> &describe, const QString &typeName) const
    {
        return QStringLiteral("AttendanceApiResponse<%1>(success: %2, data: %3, error: %4, flags: [%5])")
            .arg(typeName, m_success ? QStringLiteral("true") : QStringLiteral("false"),
                 m_data ? describe(*m_data) : QStringLiteral("null"), m_error.value_or(QStringLiteral("null")),
                 m_flags.join(QStringLiteral(", ")));
    }

private:
    bool m_success;
    std::optional<Payload> m_data;
    std::optional<QString> m_error;
    QStringList m_flags;
};

} // namespace oz
