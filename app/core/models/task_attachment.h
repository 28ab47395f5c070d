#pragma once
// A file attached to a task (artwork, a print specification sheet), as the server stores it,
// plus the local upload progress and failure flag of an upload this client runs.
#include "core/models/attachment_kind.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json_node.h>

#include <QString>

#include <optional>

namespace oz {

struct TaskAttachment final {
    // Throws DecodeError; "uploadedByName" may be missing ("") and "printSpecs" too (0).
    [[nodiscard]] static TaskAttachment fromJson(const tk::JsonNode &json);
    // The same stored attachment marked as a failed upload, without upload progress.
    [[nodiscard]] TaskAttachment copyWith() const;
    [[nodiscard]] AttachmentKind kind() const { return attachmentKindFor(fileName, mimeType); }
    [[nodiscard]] bool isTextPreview() const { return isTextPreviewable(fileName, mimeType); }

    int id = 0;
    QString fileName;
    QString url;
    qint64 sizeBytes = 0;
    QString mimeType;
    QString uploadedByName;
    bool isSpecSheet = false;
    DateTime createdAt;
    int printSpecs = 0;
    std::optional<double> uploadProgress; // set only on a pending local upload
    bool failed = false;

    friend bool operator==(const TaskAttachment &, const TaskAttachment &) = default;
};

} // namespace oz
