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

// A parsed text's buffers, its tape (eight bytes a value) and its strings, are as large as the
// text or more. Fresh ones for every parse fault in each page they touch, and hand them back to the
// kernel when the document goes: for a reply of megabytes that was a third of its parse. So the
// last document to go on a thread lends its buffers to that thread's next parse, and they go with
// the thread, as its parser's own buffers do. The spare is kept through plain thread-locals, which
// are never destroyed: a document that goes after its thread's spare (a static one, at exit) frees
// its buffers instead.
constinit thread_local simdjson::dom::document *spareDocument = nullptr;
constinit thread_local bool spareClosed = false;

struct SpareDocumentKeeper {
    SpareDocumentKeeper() = default;
    SpareDocumentKeeper(const SpareDocumentKeeper &) = delete;
    SpareDocumentKeeper &operator=(const SpareDocumentKeeper &) = delete;
    ~SpareDocumentKeeper()
    {
        delete spareDocument;
        spareDocument = nullptr;
        spareClosed = true;
    }
};

// Registers the spare's release at the thread's end; false once that has run.
bool spareOpen()
{
    if (spareClosed)
        return false;
    thread_local SpareDocumentKeeper keeper;
    (void)keeper;
    return true;
}

void keepAsSpare(simdjson::dom::document &document)
{
    if (!spareOpen())
        return;
    if (spareDocument)
        *spareDocument = std::move(document);
    else
        spareDocument = new simdjson::dom::document(std::move(document));
}

// The spare's buffers, or none.
simdjson::dom::document takeSpare()
{
    simdjson::dom::document taken;
    if (spareDocument) {
        taken = std::move(*spareDocument);
        delete spareDocument;
        spareDocument = nullptr;
    }
    return taken;
}

} // namespace

struct JsonDocument::Storage {
    simdjson::dom::document document;
    simdjson::dom::element root;
};

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage) : m_storage(std::move(storage)) {}

JsonDocument::~JsonDocument()
{
    keepAsSpare(m_storage->document);
}

std::shared_ptr<const JsonDocument> JsonDocument::parse(std::string_view text)
{
    auto storage = std::make_unique<Storage>();
    storage->document = takeSpare();
    const simdjson::error_code error =
        threadParser().parse_into_document(storage->document, text.data(), text.size()).get(storage->root);
    if (error) {
        keepAsSpare(storage->document);
        throw JsonParseError(describe(error));
    }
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
