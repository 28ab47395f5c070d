// Any feed body: the release is found or std::runtime_error is thrown, and any release
// description, as any text read as one, gives at most kMaxNotes notes of bounded length; never
// another exception, a crash, a hang or undefined behaviour.
#include "self_update/release_note.h"
#include "self_update/update_feed.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

void checkNotes(const QString &html)
{
    const QList<oz::ReleaseNote> notes = oz::releaseNotesFromHtml(html);
    if (notes.size() > oz::kMaxNotes)
        std::abort();
    for (const oz::ReleaseNote &note : notes) {
        if (note.title.size() > oz::kMaxNoteTitle + 1 || note.subtitle.size() > oz::kMaxNoteSubtitle + 1)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const oz::FeedRelease release = oz::UpdateFeed::releaseIn(bytes);
        if (release.description)
            checkNotes(*release.description);
    } catch (const std::runtime_error &) {
    }
    checkNotes(QString::fromUtf8(bytes));
    return 0;
}
