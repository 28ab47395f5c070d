/*
 * Pulls the first release for this platform out of the feed in one forward pass. releaseIn looks
 * for item elements at any depth and lets readItem consume each one it meets, until one is marked
 * for kPlatform; then it runs the reader to the end so that later syntax errors are noticed. Both
 * share one reader, so readItem has to stop exactly on its item's end element.
 */
#include "self_update/update_feed.h"

#include <QXmlStreamReader>

#include <stdexcept>

namespace oz {
namespace {

struct ItemReading {
    FeedRelease release;
    bool forThisPlatform = false;
};

// Reads the item the reader stands on up to its end element: only its own children count.
ItemReading readItem(QXmlStreamReader &reader)
{
    ItemReading item;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Counts open elements below the item: a direct child is met at depth 0 and raises it to
        // 1, so a description nested inside another child is skipped.
        if (depth++ > 0)
            continue;
        const QStringView name = reader.qualifiedName();
        if (name == QLatin1String("enclosure")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            item.forThisPlatform = attributes.value(QLatin1String("sparkle:os")) == UpdateFeed::kPlatform;
            if (attributes.hasAttribute(QLatin1String("url")))
                item.release.archiveUrl = attributes.value(QLatin1String("url")).toString();
            if (attributes.hasAttribute(QLatin1String("sparkle:edSignature")))
                item.release.signature = attributes.value(QLatin1String("sparkle:edSignature")).toString();
        } else if (name == QLatin1String("sparkle:shortVersionString")) {
            // readElementText also consumes the child's end element, so the loop never sees it;
            // the count is taken back here, or the item's own end would be missed.
            --depth;
            item.release.version = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("description")) {
            --depth;
            item.release.description = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return item;
}

} // namespace

FeedRelease UpdateFeed::releaseIn(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // With this off, names keep their prefix as one string, which is what the comparisons with
    // "sparkle:..." rely on.
    reader.setNamespaceProcessing(false);
    std::optional<FeedRelease> found;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.qualifiedName() != QLatin1String("item"))
            continue;
        ItemReading item = readItem(reader);
        if (item.forThisPlatform) {
            found = std::move(item.release);
            break;
        }
    }
    // A document broken after the release still counts as broken: the feed is read whole.
    while (!reader.atEnd())
        reader.readNext();
    // Checked before the missing release, so a feed cut off midway is reported as broken XML and
    // not as one without updates.
    if (reader.hasError())
        throw std::runtime_error(QStringLiteral("The update feed is not valid XML: %1").arg(reader.errorString()).toStdString());
    if (!found)
        throw std::runtime_error(kNoRelease.toStdString());
    return *found;
}

} // namespace oz
