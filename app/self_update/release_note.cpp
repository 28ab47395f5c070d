#include "self_update/release_note.h"

#include <gumbo.h>

#include <memory>
#include <string>

namespace oz {
namespace {

void appendText(const GumboNode *node, std::string &text)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
        text += node->v.text.text;
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return;
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
        appendText(static_cast<const GumboNode *>(children.data[i]), text);
}

const GumboNode *firstElement(const GumboNode *node, GumboTag tag)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return nullptr;
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag)
            return child;
        if (const GumboNode *found = firstElement(child, tag))
            return found;
    }
    return nullptr;
}

void collectItems(const GumboNode *node, QList<ReleaseNote> &notes)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return;
    if (node->v.element.tag == GUMBO_TAG_LI) {
        std::string whole;
        appendText(node, whole);
        std::string title;
        if (const GumboNode *bold = firstElement(node, GUMBO_TAG_B))
            appendText(bold, title);
        QString subtitle = QString::fromStdString(whole);
        const QString titleText = QString::fromStdString(title);
        if (!titleText.isEmpty()) {
            const qsizetype at = subtitle.indexOf(titleText);
            if (at >= 0)
                subtitle.remove(at, titleText.size());
        }
        notes.append({.icon = std::nullopt, .title = titleText, .subtitle = subtitle.trimmed()});
    }
    // An "li" inside an "li" is a note of its own, as document order has it.
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
        collectItems(static_cast<const GumboNode *>(children.data[i]), notes);
}

} // namespace

QList<ReleaseNote> releaseNotesFromHtml(const QString &html)
{
    const std::string text = html.toStdString();
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput *)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size()),
        [](GumboOutput *parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    QList<ReleaseNote> notes;
    collectItems(output->root, notes);
    return notes;
}

} // namespace oz
