#pragma once
// The update feed: an XML document whose "item" elements (anywhere, in document order) are
// releases. The release for this platform is the first item whose "enclosure" has
// "sparkle:os" equal to kPlatform; later items are never looked at. Names match as written,
// prefix included: no namespace processing.
#include <QByteArray>
#include <QString>

#include <optional>

namespace oz {

struct FeedRelease {
    std::optional<QString> version;     // "sparkle:shortVersionString"
    std::optional<QString> archiveUrl;  // the enclosure's "url"
    std::optional<QString> signature;   // the enclosure's "sparkle:edSignature", base64
    std::optional<QString> description; // HTML with the release notes
};

class UpdateFeed final
{
public:
    static inline const QString kPlatform = QStringLiteral("linux");
    static inline const QString kPath = QStringLiteral("/updates/appcast.xml");
    static inline const QString kNoRelease = QStringLiteral("No Linux updates found");

    UpdateFeed() = delete;

    // Throws std::runtime_error when the body is not well-formed XML or holds no release for
    // this platform (kNoRelease).
    [[nodiscard]] static FeedRelease releaseIn(const QByteArray &xml);
};

} // namespace oz
