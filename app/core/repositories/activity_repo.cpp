/*
 * Builds the inbox requests and decodes their replies. The three page fetches differ only in query
 * and failure text and share loadPage(), while markSeen() posts on its own and yields no value.
 */
#include "core/repositories/activity_repo.h"

#include "core/api/api_requests.h"
#include "core/api/reply_decoding.h"

#include <stdexcept>

namespace oz {
namespace {

const QString kInboxPath = QStringLiteral("/activities/inbox");

// Takes its strings by value: the fetch methods are plain functions returning this task, so their
// own temporaries are gone when it resumes.
QCoro::Task<InboxPage> loadPage(QString queries, QString failure)
{
    const HttpResponse response = co_await apiGet(kInboxPath, std::move(queries));
    if (response.statusCode != 200)
        throw std::runtime_error("Exception: " + (failure + response.body).toStdString());
    auto decoding = decodeReply(response.body, "Reply", &InboxPage::fromJson);
    co_return co_await decoding;
}

QString pageQuery(const char *anchor, int id)
{
    // With the anchor "beforeId" and id 42 this gives "?beforeId=42&limit=20".
    return QStringLiteral("?%1=%2&limit=%3").arg(QLatin1String(anchor)).arg(id).arg(ActivityRepo::kPageSize);
}

} // namespace

QCoro::Task<InboxPage> ActivityRepo::fetchRecentInbox() const
{
    // The empty query sends no limit, so kPageSize does not apply to this page.
    return loadPage(QString(), QStringLiteral("Failed to load inbox: "));
}

QCoro::Task<InboxPage> ActivityRepo::getInboxBefore(int id) const
{
    return loadPage(pageQuery("beforeId", id), QStringLiteral("Failed to load inbox before: "));
}

QCoro::Task<InboxPage> ActivityRepo::getInboxAfter(int id) const
{
    return loadPage(pageQuery("afterId", id), QStringLiteral("Failed to load inbox after: "));
}

QCoro::Task<> ActivityRepo::markSeen(int activityId) const
{
    tk::Json body = tk::Json::object();
    body["activityIds"] = tk::Json::array({activityId});
    const HttpResponse response = co_await apiPost(QStringLiteral("/activities/mark-seen"), std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(std::string("Exception: ") + kMarkSeenFailed);
}

} // namespace oz
