#pragma once
// One line of a release's notes, shown by the update offer sheet and the after-update dialog.
#include <QList>
#include <QString>

#include <optional>

namespace oz {

enum class ReleaseNoteIcon { trendingUp, bugReport };

struct ReleaseNote {
    std::optional<ReleaseNoteIcon> icon; // the feed's notes have none
    QString title;
    QString subtitle;

    friend bool operator==(const ReleaseNote &, const ReleaseNote &) = default;
};

// The notes of a release description: one per "li" element, in document order. The title is
// the text of the item's first "b" (depth first), the subtitle the item's whole text with the
// first occurrence of the title taken out, trimmed.
[[nodiscard]] QList<ReleaseNote> releaseNotesFromHtml(const QString &html);

} // namespace oz
