#pragma once
// A name from outside (a server's file name, a record's title) made fit to suggest in a save
// dialog: a plain file name that stays in the folder the dialog opens on. saveFilePath() passes
// every suggestion through it, and the file-selector plug-in again.
#include <QString>
#include <QStringView>

namespace tk::host {

// The part of `name` after its last "/" or "\", without control characters, invisible format
// characters (bidirectional marks and overrides among them) and line separators; without dots
// and blanks at its start and blanks and dots at its end, so that it is neither hidden nor a
// folder's name ("." and ".."); cut to kMaxFileNameBytes of UTF-8, its extension kept.
// "file" when nothing is left.
[[nodiscard]] QString plainFileName(QStringView name);

// The longest name the common file systems take (APFS, HFS+, ext4: 255 bytes of UTF-8).
inline constexpr qsizetype kMaxFileNameBytes = 255;

} // namespace tk::host
