#pragma once
// One JSON text parsed for reading, at parser speed, with a nesting limit: replies, frames and
// stored values are read through it (writing stays on tk::Json). The text must be UTF-8 and
// hold one value; anything else, a number out of range included, is a JsonParseError.
#include <toolkit/json/json_node.h>
#include <toolkit/json/json_parse_error.h>

#include <memory>
#include <string_view>

namespace tk {

class JsonDocument final : public std::enable_shared_from_this<JsonDocument>
{
public:
    // Deeper nesting than this is refused: hostile input must not exhaust the stack of any
    // code that walks a value recursively.
    static constexpr std::size_t kMaxDepth = 512;

    // Throws JsonParseError.
    [[nodiscard]] static std::shared_ptr<const JsonDocument> parse(std::string_view text);
    // A tk::Json in one step: parse(text)->root().toJson(). Throws JsonParseError.
    [[nodiscard]] static Json parseToJson(std::string_view text);

    // The top value; the node keeps this document alive.
    [[nodiscard]] JsonNode root() const;

    ~JsonDocument();
    JsonDocument(const JsonDocument &) = delete;
    JsonDocument &operator=(const JsonDocument &) = delete;

private:
    struct Storage;
    explicit JsonDocument(std::unique_ptr<Storage> storage);
    std::unique_ptr<Storage> m_storage;
};

} // namespace tk
