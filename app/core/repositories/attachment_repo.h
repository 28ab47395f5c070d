#pragma once
// A task's attachments: listing, the three-step upload (the server presigns an object-store
// address, the file goes there, the server records it) and deletion. It sends its own bearer
// header to the configured server address; the object store gets no token, only the bytes and
// their type. Held by the session's attachmentRepositoryProvider.
#include "core/api/http_transport.h"
#include "core/api/websocket_clients/realtime_client.h"
#include "core/models/attachment_confirm_response.h"
#include "core/models/print_spec.h"
#include "core/models/task_attachment.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz {

class AttachmentRepository final
{
public:
    // `baseUrl` is put before every server path; `token` gives the sign-in token.
    AttachmentRepository(QString baseUrl, TokenSource token);

    // GET "/tasks/<id>/attachments"; any status but 200 fails "Failed to load attachments (<status>)".
    [[nodiscard]] QCoro::Task<std::vector<TaskAttachment>> list(int taskId);
    // Presign, storage upload, confirm; the failing step's text ends it, earlier steps stay.
    [[nodiscard]] QCoro::Task<AttachmentConfirmResponse> uploadFile(int taskId, QString filePath, bool isSpecSheet,
                                                                   std::vector<PrintSpec> printSpecs);
    // DELETE "/tasks/<id>/attachments/<attachment id>"; only 204 is success.
    [[nodiscard]] QCoro::Task<> deleteAttachment(int taskId, int attachmentId);

    // The MIME type of a file by its name's extension, "application/octet-stream" when unknown.
    [[nodiscard]] static QString mimeTypeOf(const QString &filePath);

private:
    struct UploadTarget {
        QString uploadUrl;
        QString objectKey;
    };
    struct FileFacts {
        QString fileName;
        QString mimeType;
        qint64 sizeBytes = 0;
    };

    [[nodiscard]] QCoro::Task<UploadTarget> presign(int taskId, FileFacts file);
    [[nodiscard]] QCoro::Task<> putToStorage(QString uploadUrl, QString mimeType, QByteArray bytes);
    [[nodiscard]] QCoro::Task<AttachmentConfirmResponse> confirmUpload(int taskId, QString objectKey, FileFacts file,
                                                                      bool isSpecSheet, std::vector<PrintSpec> printSpecs);
    [[nodiscard]] QCoro::Task<HttpResponse> send(QByteArray method, QString path, std::optional<tk::Json> body);

    QString m_baseUrl;
    TokenSource m_token;
    HttpTransport m_transport;
};

} // namespace oz
