#include "self_update/release_note.h"

#include <gumbo.h>

#include <memory>
#include <string>
#include <vector>

namespace oz {
namespace {

bool hasChildren(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

const GumboVector &childrenOf(const GumboNode *node)
{
    return node->v.element.children;
}

// Calls `visit` on `root` and every node below it, depth first in document order, until it
// returns false. A walk with a stack of its own: the tree of hostile HTML may be as deep as it
// is long.
template<class Visit>
void walk(const GumboNode *root, Visit visit)
{
    std::vector<const GumboNode *> pending{root};
    while (!pending.empty()) {
        const GumboNode *node = pending.back();
        pending.pop_back();
        if (!visit(node))
            return;
        if (!hasChildren(node))
            continue;
        const GumboVector &children = childrenOf(node);
        for (unsigned i = children.length; i > 0; --i)
            pending.push_back(static_cast<const GumboNode *>(children.data[i - 1]));
    }
}

// The text below `node`, at most `limit` bytes of it (cut at a character's start): a note is
// read only as far as it can be shown, so that an item holding every later one costs no more
// than a short one.
std::string textOf(const GumboNode *node, std::size_t limit)
{
    std::string text;
    walk(node, [&](const GumboNode *each) {
        if (each->type == GUMBO_NODE_TEXT || each->type == GUMBO_NODE_WHITESPACE || each->type == GUMBO_NODE_CDATA)
            text += each->v.text.text;
        return text.size() < limit;
    });
    if (text.size() > limit) {
        std::size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        text.resize(end);
    }
    return text;
}

const GumboNode *firstBold(const GumboNode *item)
{
    const GumboNode *found = nullptr;
    walk(item, [&](const GumboNode *node) {
        if (node != item && node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_B)
            found = node;
        return !found;
    });
    return found;
}

// `text` cut to `limit` characters, an ellipsis marking the cut.
QString shortened(QString text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    text.truncate(limit);
    return text.trimmed() + QChar(0x2026);
}

ReleaseNote noteOf(const GumboNode *item)
{
    // Read a little past what is shown, so that the title found in the text can still be taken out.
    constexpr auto kReadBytes = std::size_t(4 * (kMaxNoteTitle + kMaxNoteSubtitle));
    const GumboNode *bold = firstBold(item);
    const QString title = bold ? QString::fromStdString(textOf(bold, kReadBytes)) : QString();
    QString subtitle = QString::fromStdString(textOf(item, kReadBytes));
    if (!title.isEmpty()) {
        const qsizetype at = subtitle.indexOf(title);
        if (at >= 0)
            subtitle.remove(at, title.size());
    }
    return {.icon = std::nullopt, .title = shortened(title, kMaxNoteTitle), .subtitle = shortened(subtitle.trimmed(), kMaxNoteSubtitle)};
}

} // namespace

QList<ReleaseNote> releaseNotesFromHtml(const QString &html)
{
    const std::string text = html.left(kMaxNotesHtml).toStdString();
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput *)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size()),
        [](GumboOutput *parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    QList<ReleaseNote> notes;
    // An "li" inside an "li" is a note of its own, as document order has it.
    walk(output->root, [&](const GumboNode *node) {
        if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_LI)
            notes.append(noteOf(node));
        return notes.size() < kMaxNotes;
    });
    return notes;
}

} // namespace oz
