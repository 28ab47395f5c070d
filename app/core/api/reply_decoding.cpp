/*
 * Parses a body on the calling thread into a tree that outlives the document.
 */
#include "core/api/reply_decoding.h"

namespace oz {

tk::Json replyJson(const QByteArray &body, const std::string &record)
{
    return parseBody(body, record)->root().toJson();
}

} // namespace oz
