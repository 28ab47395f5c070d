// Any reply body: a list of tasks decodes whole or fails with DecodeError or JsonParseError,
// never with another exception, a crash or undefined behaviour.
#include "core/models/task.h"
#include "core/wire/decode_error.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const oz::RepeatedTexts repeatedTexts; // as a reply is read: texts shared across its tasks
        const tk::JsonNode root = tk::JsonDocument::parse(text)->root();
        if (root.isList()) {
            for (const tk::JsonNode entry : root)
                (void)oz::Task::fromJson(entry).toJson();
        } else {
            (void)oz::Task::fromJson(root).toJson();
        }
    } catch (const tk::JsonParseError &) {
    } catch (const oz::DecodeError &) {
    }
    return 0;
}
