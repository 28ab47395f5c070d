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

// What the update offer sheet shows of a release's notes at most: the feed is the server's, and
// a description of thousands of notes, or of notes pages long, would only bury the buttons.
inline constexpr qsizetype kMaxNotes = 50;
inline constexpr qsizetype kMaxNoteTitle = 120;    // characters
inline constexpr qsizetype kMaxNoteSubtitle = 600; // characters
inline constexpr qsizetype kMaxNotesHtml = 64 * 1024; // characters of the description read

// The notes of a release description: one per "li" element, in document order, the first
// kMaxNotes of them. The title is the text of the item's first "b" (depth first), the subtitle
// the item's whole text with the first occurrence of the title taken out, trimmed; each is cut
// to its length above, with an ellipsis. Only the first kMaxNotesHtml characters of the
// description are read.
[[nodiscard]] QList<ReleaseNote> releaseNotesFromHtml(const QString &html);

} // namespace oz
