#include "toolkit/json/json_document.h"

#include "toolkit/json/detail/simdjson_storage.h"

namespace tk {
namespace {

std::string describe(simdjson::error_code error)
{
    switch (error) {
    case simdjson::DEPTH_ERROR: return "is nested deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels";
    case simdjson::UTF8_ERROR: return "is not valid UTF-8";
    case simdjson::NUMBER_ERROR:
    case simdjson::NUMBER_OUT_OF_RANGE: return "holds a malformed or out-of-range number";
    case simdjson::CAPACITY:
    case simdjson::MEMALLOC: return "is too large to read";
    case simdjson::EMPTY: return "is empty";
    default: return "is not JSON";
    }
}

simdjson::dom::parser &threadParser()
{
    thread_local simdjson::dom::parser parser = [] {
        simdjson::dom::parser made;
        // Sets the nesting limit; the capacity grows with the first larger text.
        if (made.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, JsonDocument::kMaxDepth) != simdjson::SUCCESS)
            throw std::bad_alloc();
        return made;
    }();
    return parser;
}

} // namespace

struct JsonDocument::Storage {
    simdjson::dom::document document;
    simdjson::dom::element root;
};

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage) : m_storage(std::move(storage)) {}

JsonDocument::~JsonDocument() = default;

std::shared_ptr<const JsonDocument> JsonDocument::parse(std::string_view text)
{
    auto storage = std::make_unique<Storage>();
    const simdjson::error_code error =
        threadParser().parse_into_document(storage->document, text.data(), text.size()).get(storage->root);
    if (error)
        throw JsonParseError(describe(error));
    return std::shared_ptr<const JsonDocument>(new JsonDocument(std::move(storage)));
}

Json JsonDocument::parseToJson(std::string_view text)
{
    return parse(text)->root().toJson();
}

JsonNode JsonDocument::root() const
{
    return detail::NodeAccess::node(m_storage->root, shared_from_this());
}

} // namespace tk
