/*
 * Talks to the server and to the object store over one transport. Server calls go through send(),
 * which adds the base address, the JSON type and a bearer token and returns the reply without
 * judging its status; the callers check it, since success is 200, 201 or 204 depending on the
 * operation. uploadFile() must run presign(), putToStorage() and confirmUpload() in that order,
 * because the first supplies the address and object key the others need. The tasks use members
 * across their awaits, so the repository must outlive them.
 */
#include "core/repositories/attachment_repo.h"

#include "core/api/reply_decoding.h"

#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace oz {
namespace {

[[noreturn]] void failWithStatus(const char *text, int status)
{
    throw std::runtime_error(std::string(text) + " (" + std::to_string(status) + ")");
}

// `rest` is appended as it stands and brings its own slash: (7, "/presign") gives
// "/tasks/7/attachments/presign", and (7, "") gives the collection itself.
QString taskPath(int taskId, const char *rest)
{
    return QStringLiteral("/tasks/%1/attachments%2").arg(taskId).arg(QLatin1String(rest));
}

tk::Json printSpecsBody(const std::vector<PrintSpec> &printSpecs)
{
    // Without specs the result is an empty array, so confirmUpload() sends [] and not null.
    tk::Json specs = tk::Json::array();
    for (const PrintSpec &spec : printSpecs) {
        // The server numbers the specs of a new sheet itself.
        tk::Json created = spec.toCreateJson();
        created.erase("id");
        created.erase("attachmentId");
        specs.push_back(std::move(created));
    }
    return specs;
}

std::vector<TaskAttachment> attachmentsOf(const tk::JsonNode &reply)
{
    return decodeListOf(reply, "TaskAttachment list", &TaskAttachment::fromJson);
}

} // namespace

AttachmentRepository::AttachmentRepository(QString baseUrl, TokenSource token)
    : m_baseUrl(std::move(baseUrl)), m_token(std::move(token))
{
}

QString AttachmentRepository::mimeTypeOf(const QString &filePath)
{
    return mimeTypeForFile(filePath);
}

QCoro::Task<HttpResponse> AttachmentRepository::send(QByteArray method, QString path, std::optional<tk::Json> body)
{
    // The token source is asked again for each request, so the confirm step of a long upload does
    // not reuse the string fetched for presign.
    const QString token = co_await m_token();
    HttpRequest request{.method = std::move(method),
                        .url = QUrl(m_baseUrl + path),
                        .headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
                                    {QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}}};
    // No body differs from an empty one: GET and DELETE pass nullopt and set nothing here, while
    // an empty object would be sent as {}.
    if (body)
        request.body = QByteArray::fromStdString(body->dump());
    co_return co_await m_transport.send(std::move(request));
}

QCoro::Task<std::vector<TaskAttachment>> AttachmentRepository::list(int taskId)
{
    const HttpResponse response = co_await send("GET", taskPath(taskId, ""), std::nullopt);
    if (response.statusCode != 200)
        failWithStatus("Failed to load attachments", response.statusCode);
    auto decoding = decodeReply(response.body, "Reply", &attachmentsOf);
    co_return co_await decoding;
}

QCoro::Task<AttachmentConfirmResponse> AttachmentRepository::uploadFile(int taskId, QString filePath, bool isSpecSheet,
                                                                       std::vector<PrintSpec> printSpecs)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not read " + filePath.toStdString() + ": " + file.errorString().toStdString());
    // The whole file is held in memory: presign() needs its size first, and the bytes go out in
    // the step after.
    QByteArray bytes = file.readAll();
    // The size must be taken before the bytes are moved away below. The same facts go to presign()
    // and confirmUpload(), and the same MIME type to storage, so all steps describe one file.
    const FileFacts facts{.fileName = QFileInfo(filePath).fileName(),
                          .mimeType = mimeTypeOf(filePath),
                          .sizeBytes = qint64(bytes.size())};
    const UploadTarget target = co_await presign(taskId, facts);
    co_await putToStorage(target.uploadUrl, facts.mimeType, std::move(bytes));
    co_return co_await confirmUpload(taskId, target.objectKey, facts, isSpecSheet, std::move(printSpecs));
}

QCoro::Task<AttachmentRepository::UploadTarget> AttachmentRepository::presign(int taskId, FileFacts file)
{
    tk::Json request = tk::Json::object();
    request["fileName"] = file.fileName.toStdString();
    request["mimeType"] = file.mimeType.toStdString();
    request["sizeBytes"] = file.sizeBytes;
    const HttpResponse response = co_await send("POST", taskPath(taskId, "/presign"), std::move(request));
    if (response.statusCode != 200)
        failWithStatus("Failed to get upload URL", response.statusCode);
    auto decoding = decodeReply(response.body, "Reply", [](const tk::JsonNode &body) {
        // Both members are required, so a reply lacking either ends the upload before any bytes
        // are sent.
        const JsonReader reply(body, "AttachmentPresign");
        return UploadTarget{.uploadUrl = reply.required<QString>("uploadUrl"), .objectKey = reply.required<QString>("objectKey")};
    });
    co_return co_await decoding;
}

// Builds its own request because send() would put the base address before an already complete URL.
// It also sets the file-transfer time limit, which send() leaves at its default.
QCoro::Task<> AttachmentRepository::putToStorage(QString uploadUrl, QString mimeType, QByteArray bytes)
{
    // The presigned address is its own permission: the sign-in token never leaves our server.
    HttpRequest request{.method = "PUT",
                        .url = QUrl(uploadUrl),
                        .headers = {{QStringLiteral("Content-Type"), mimeType}},
                        .body = std::move(bytes),
                        .timeLimit = HttpTransport::kFileTransferLimit};
    const HttpResponse response = co_await m_transport.send(std::move(request));
    if (response.statusCode != 200)
        failWithStatus("Upload to storage failed", response.statusCode);
}

// Posts to the path that list() reads, which adds an entry to the task's attachments; the object
// key ties that entry to the stored bytes.
QCoro::Task<AttachmentConfirmResponse> AttachmentRepository::confirmUpload(int taskId, QString objectKey, FileFacts file,
                                                                          bool isSpecSheet, std::vector<PrintSpec> printSpecs)
{
    tk::Json body = tk::Json::object();
    body["objectKey"] = objectKey.toStdString();
    body["fileName"] = file.fileName.toStdString();
    body["mimeType"] = file.mimeType.toStdString();
    body["sizeBytes"] = file.sizeBytes;
    body["isSpecSheet"] = isSpecSheet;
    body["printSpecs"] = printSpecsBody(printSpecs);
    const HttpResponse response = co_await send("POST", taskPath(taskId, ""), std::move(body));
    // Only 201 counts here, so even a 200 is reported as a failed save.
    if (response.statusCode != 201)
        failWithStatus("Failed to save attachment", response.statusCode);
    auto decoding = decodeReply(response.body, "Reply", &AttachmentConfirmResponse::fromJson);
    co_return co_await decoding;
}

QCoro::Task<> AttachmentRepository::deleteAttachment(int taskId, int attachmentId)
{
    // Task 7 and attachment 12 give "/tasks/7/attachments/12".
    const HttpResponse response = co_await send("DELETE", taskPath(taskId, "/") + QString::number(attachmentId), std::nullopt);
    if (response.statusCode != 204)
        failWithStatus("Failed to delete attachment", response.statusCode);
}

} // namespace oz
