#pragma once
// The session's attachment repository, on the configured server address ("API_URL") like
// every other repository, sending the stored sign-in token.
#include "core/repositories/attachment_repo.h"

#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<AttachmentRepository>> attachmentRepositoryProvider;

} // namespace oz
