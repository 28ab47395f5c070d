#pragma once
// The REST requests of task discussions: pages of a task's messages around a known id, one
// message by id, and posting a new one. Stateless; held by the session's messageRepoProvider.
#include "core/models/message.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace oz {

class MessageRepo final
{
public:
    static constexpr int kPageSize = 20;
    static inline const char *kOlderPageFailed = "Failed to load older messages";

    // GET "/messages/recent?taskId=…&limit=20": the newest messages first. A reply that is not
    // JSON or not 200 fails, with the server's "message" when it sent one.
    [[nodiscard]] QCoro::Task<std::vector<Message>> getRecent(int taskId) const;
    // GET "/messages?afterId=…": any status but 200 is an empty page.
    [[nodiscard]] QCoro::Task<std::vector<Message>> getMessagesAfter(int messageId, int taskId) const;
    // GET "/messages?beforeId=…": any status but 200 fails, so that the caller can show it and
    // try again rather than take it for the start of the discussion.
    [[nodiscard]] QCoro::Task<std::vector<Message>> getMessagesBefore(int messageId, int taskId) const;
    // GET "/messages/id/…": none for any status but 200.
    [[nodiscard]] QCoro::Task<std::optional<Message>> getById(int messageId) const;
    // POST "/messages": 201 is the created message; otherwise fails with the server's "message".
    [[nodiscard]] QCoro::Task<Message> create(QString text, int taskId) const;
};

} // namespace oz
