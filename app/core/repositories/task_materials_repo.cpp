/*
 * Sends three kinds of request to one path, "/tasks/<id>/materials". Each operation compares the
 * status with the single code it takes as success and otherwise ends in failWith. Only a load
 * reads the reply's body on success.
 */
#include "core/repositories/task_materials_repo.h"

#include "core/api/api_requests.h"
#include "core/api/path_segment.h"
#include "core/api/reply_decoding.h"
#include "core/repositories/reply_text.h"

#include <stdexcept>

namespace oz {
namespace {

QString materialsPath(int taskId)
{
    return QStringLiteral("/tasks/%1/materials").arg(taskId);
}

// An empty "message" is passed on as it is, since messageOfBody uses the fallback only when the
// member is missing or not a text.
[[noreturn]] void failWith(const HttpResponse &response, const char *fallback)
{
    throw std::runtime_error(messageOfBody(response.body, QString::fromLatin1(fallback)).toStdString());
}

} // namespace

QCoro::Task<TaskMaterials> TaskMaterialsRepo::load(int taskId) const
{
    const HttpResponse response = co_await apiGet(materialsPath(taskId));
    if (response.statusCode != 200)
        failWith(response, kLoadFailed);
    auto decoding = decodeReply(response.body, "Reply", &TaskMaterials::fromJson);
    co_return co_await decoding;
}

QCoro::Task<> TaskMaterialsRepo::record(int taskId, QString productId, double quantity, std::optional<QString> warehouseId,
                                        std::optional<QString> notes) const
{
    // An absent text becomes JSON null while an empty one stays "", so the two remain distinct on
    // the wire.
    const auto textOrNull = [](const std::optional<QString> &text) { return text ? tk::Json(text->toStdString()) : tk::Json(nullptr); };
    tk::Json body = tk::Json::object();
    body["productId"] = productId.toStdString();
    body["quantity"] = quantity;
    body["warehouseId"] = textOrNull(warehouseId);
    body["notes"] = textOrNull(notes);
    const HttpResponse response = co_await apiPost(materialsPath(taskId), std::move(body));
    if (response.statusCode != 201)
        failWith(response, kRecordFailed);
}

QCoro::Task<> TaskMaterialsRepo::remove(int taskId, QString recordId) const
{
    // The record id is text and goes through pathSegment; the task id is digits only and needs no
    // such step.
    const HttpResponse response = co_await apiDelete(materialsPath(taskId) + QLatin1Char('/') + pathSegment(recordId));
    if (response.statusCode != 200)
        failWith(response, kRemoveFailed);
}

} // namespace oz
