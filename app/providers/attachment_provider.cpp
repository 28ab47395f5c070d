#include "providers/attachment_provider.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"

namespace oz {
namespace {

std::shared_ptr<AttachmentRepository> buildAttachmentRepository(tk::Ref)
{
    return std::make_shared<AttachmentRepository>(ApiClient::http().baseUrl(), &storedSessionToken);
}

} // namespace

const tk::Provider<std::shared_ptr<AttachmentRepository>> attachmentRepositoryProvider{
    &buildAttachmentRepository, {.name = "attachmentRepositoryProvider"}};

} // namespace oz
