#pragma once
// Replies by method and path that a test can change between requests: the loopback server
// answers a path from the first route given for it, so a later reply for the same path goes
// through here.
#include "tests/support/fake_server.h"

#include <map>
#include <memory>

namespace oz::test {

class ScriptedRoutes final
{
public:
    explicit ScriptedRoutes(FakeServer &server) : m_server(server) {}

    void set(const QByteArray &method, const QString &path, ScriptedReply reply)
    {
        const QByteArray key = method + ' ' + path.toUtf8();
        const bool known = m_replies->contains(key);
        (*m_replies)[key] = std::move(reply);
        if (!known)
            m_server.route(method, path, [replies = m_replies, key](const RecordedRequest &) { return replies->at(key); });
    }

private:
    FakeServer &m_server;
    std::shared_ptr<std::map<QByteArray, ScriptedReply>> m_replies = std::make_shared<std::map<QByteArray, ScriptedReply>>();
};

} // namespace oz::test
