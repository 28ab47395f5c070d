#pragma once
// The requests the loopback server recorded for one method and path, in the order they came.
#include "tests/support/fake_server.h"

#include <QList>

namespace oz::test {

inline QList<RecordedRequest> requestsTo(const FakeServer &server, const QByteArray &method, const QString &path)
{
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : server.requests())
        if (request.method == method && request.path == path)
            found << request;
    return found;
}

} // namespace oz::test
