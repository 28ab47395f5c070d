#pragma once
// The failure of a production report request: the message users see and the HTTP status that
// caused it (0 when the request or its decoding failed before a status meant anything).
#include <QString>

#include <stdexcept>

namespace oz {

class ProductionReportException final : public std::runtime_error
{
public:
    ProductionReportException(const QString &message, int status);

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
    [[nodiscard]] int status() const { return m_status; }
    // "ProductionReportException: <message> (Status: <status>)".
    [[nodiscard]] QString textForm() const;

private:
    int m_status = 0;
};

} // namespace oz
