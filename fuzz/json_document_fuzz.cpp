// Any bytes: parsed within the nesting limit or refused with JsonParseError, and what parses
// survives being copied to a tree, written out and read again unchanged.
#include "toolkit/json/json_document.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    tk::Json tree;
    try {
        tree = tk::JsonDocument::parseToJson(text);
    } catch (const tk::JsonParseError &) {
        return 0;
    }
    if (tk::JsonDocument::parseToJson(tree.dump()) != tree)
        std::abort();
    return 0;
}
