#pragma once
// A reply or file body parsed as JSON. A parse failure (invalid text, nesting too deep) is a
// DecodeError naming `record`, so a parser's own text never reaches a message for users.
#include "core/wire/decode_error.h"

#include <toolkit/json/json_document.h>

#include <QByteArray>

#include <memory>
#include <string>

namespace oz {

// The body parsed; throws DecodeError.
[[nodiscard]] std::shared_ptr<const tk::JsonDocument> parseBody(const QByteArray &body, const std::string &record);

} // namespace oz
