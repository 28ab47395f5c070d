// The print spec editor's spec sheets: picking images, reading their sizes with the host's
// text recogniser, keeping the sizes the editor does not hold yet as drafts marked with their
// sheet, uploading the images as sheets with the sizes read from each, taking the server's
// specs of a stored sheet in place of its drafts, and deleting a sheet with its specs (both
// back when the server refuses).
#include "screens/task_panel/print_specs_editor.h"

#include "screens/task_panel/spec_sheet_strip.h"
#include "utils/exception_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/host_text_recognition.h>

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace oz {
namespace {

// Writes the text as decimal UTF-16 code units, so "A" and a line break become "[65, 10]".
// Characters that look alike or do not print can thus be told apart in the log.
QString codeUnitsLine(const QString &text)
{
    QStringList units;
    for (const QChar unit : text)
        units << QString::number(unit.unicode());
    return QLatin1Char('[') + units.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is kept;
// "/a/b.png" gives "b.png".
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

const std::vector<tk::host::FileTypeGroup> &sheetImageTypes()
{
    static const std::vector<tk::host::FileTypeGroup> kSheetImageTypes{
        {QStringLiteral("Images"), {"png", "jpg", "jpeg", "gif", "bmp", "webp", "tif", "tiff", "heic"}}};
    return kSheetImageTypes;
}

} // namespace

// Hands out a copy, which stays valid when m_sheetDetails changes. A spec that names no sheet and
// one whose sheet has no details here both give none.
std::optional<SpecSheetDetails> PrintSpecsEditor::sheetOf(const PrintSpec &spec) const
{
    if (!spec.sourceSheetId)
        return std::nullopt;
    const auto found = std::ranges::find_if(m_sheetDetails, [&spec](const SpecSheetDetails &details) {
        return details.attachmentId == *spec.sourceSheetId;
    });
    return found == m_sheetDetails.end() ? std::nullopt : std::optional(*found);
}

// The flag and the strip change together, so the strip shows the state that pickSpecSheets tests
// before starting another pick.
void PrintSpecsEditor::setPicking(bool picking)
{
    m_picking = picking;
    m_strip->render(m_sheets, m_picking);
}

void PrintSpecsEditor::pickSpecSheets()
{
    if (m_picking)
        return;
    setPicking(true);
    // The flag is already set when the work starts. Whatever pickAndRead throws ends up in this
    // handler, which has to clear the flag; on a normal return pickAndRead clears it itself. Miss
    // either and later picks are ignored.
    tk::launch(this, pickAndRead(), [this](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            qInfo().noquote() << "[_pickSpecSheets] " + textOf(error);
        }
        setPicking(false);
    });
}

QCoro::Task<> PrintSpecsEditor::pickAndRead()
{
    auto picking = tk::guarded(this, tk::host::openFilePaths(sheetImageTypes()));
    const QStringList picked = co_await picking;
    QStringList paths;
    for (const QString &path : picked)
        if (!path.isEmpty())
            paths << path;
    // A cancelled selection leaves no paths. This is a normal return, so the failure handler does
    // not run and the flag is cleared here.
    if (paths.isEmpty()) {
        setPicking(false);
        co_return;
    }
    // Every file is read at once; the sizes are taken in the order the readings end.
    std::vector<int> sheetIds;
    std::vector<QCoro::Task<std::vector<PrintSpec>>> readings;
    for (const QString &path : paths) {
        // The id counts down once per file, so two picked files with the same name still have
        // separate sheets. sheetIds and paths are filled in step and are paired by index further
        // down.
        const int sheetId = m_nextSheetId--;
        m_sheetNames.insert_or_assign(sheetId, fileNameOf(path));
        sheetIds.push_back(sheetId);
        readings.push_back(runOcr(path, sheetId));
    }
    std::vector<PrintSpec> read;
    std::exception_ptr failure;
    const tk::ErrorHandler keepFirst = [&failure](std::exception_ptr error) {
        if (!failure)
            failure = std::move(error);
    };
    // The loop awaits the readings in the order the files were picked, and goes on after a failure
    // until each one has ended. Only the first failure is kept, and it is rethrown before m_specs
    // is touched, so one unreadable file out of three adds no sizes at all.
    for (auto &reading : readings) {
        auto waiting = tk::guarded(this, std::move(reading));
        if (const std::optional<std::vector<PrintSpec>> specs = co_await tk::guardedCall(std::move(waiting), keepFirst))
            read.insert(read.end(), specs->begin(), specs->end());
    }
    if (failure)
        std::rethrow_exception(failure); // the whole pick ends: no rows, no upload
    // specs() is asked after the awaits, so sizes entered while the files were being read count as
    // known too.
    const std::vector<PrintSpec> kept = withoutKnownSizes(specs(), read);
    for (const PrintSpec &spec : kept)
        m_specs.push_back({spec, ++m_revisions});
    rebuild();
    std::vector<SpecSheetUpload> uploads;
    // Each file is uploaded, even one that brought no new size; its printSpecs is then empty. The
    // specs come from `kept`, so the upload carries the same sizes as the drafts just added.
    for (std::size_t index = 0; index < std::size_t(paths.size()); ++index) {
        SpecSheetUpload upload{.path = paths[qsizetype(index)], .sheetId = sheetIds[index], .printSpecs = {}};
        for (const PrintSpec &spec : kept)
            if (spec.sourceSheetId == upload.sheetId)
                upload.printSpecs.push_back(spec);
        uploads.push_back(std::move(upload));
    }
    // The picking flag stays set until the upload has ended, so no second pick can start
    // meanwhile. Without an upload action the drafts simply stay in the editor.
    if (m_sheetActions.upload) {
        auto uploading = tk::guarded(this, m_sheetActions.upload(std::move(uploads)));
        co_await uploading;
    }
    setPicking(false);
}

// The path is taken by value, so the coroutine keeps its own copy across the await. A failed
// recognition is logged here and then thrown as a new error, which pickAndRead collects; text
// without sizes is no failure and gives an empty list.
QCoro::Task<std::vector<PrintSpec>> PrintSpecsEditor::runOcr(QString path, int sheetId)
{
    // The reader's own failure is logged; the pick is told in the user's words.
    const tk::ErrorHandler logged = [path](std::exception_ptr error) {
        qInfo().noquote() << "[_runOcr] extraction failed for " + path + ", error: " + tk::describeError(error);
    };
    auto recognising = tk::guarded(this, tk::host::recognizeText(path));
    const std::optional<QString> text = co_await tk::guardedCall(std::move(recognising), logged);
    if (!text)
        throw std::runtime_error("Failed to extract data from file attached");
    qInfo().noquote() << "[OCR raw] " + codeUnitsLine(*text);
    const QString reference = m_singleReference ? firstReference() : QString();
    std::vector<PrintSpec> read = parseSizesFromOcr(*text, sheetId, reference, m_taskId.value_or(0));
    if (read.empty())
        qInfo().noquote() << "[_runOcr] empty extraction for " + path;
    co_return read;
}

void PrintSpecsEditor::adoptStoredSheet(int sheetId, const TaskAttachment &stored, const std::vector<PrintSpec> &serverSpecs)
{
    m_sheetNames.insert_or_assign(stored.id, stored.fileName);
    // The place is kept as an index because erasing invalidates iterators. It is that of the
    // sheet's first entry, so nothing before it is erased: with A, d1, d2, B it is 1, the erase
    // leaves A, B, and the server's specs go in between. When the sheet has no entry it is the
    // list's size.
    const auto fromSheet = std::ranges::find_if(m_specs, [sheetId](const Entry &entry) { return entry.spec.sourceSheetId == sheetId; });
    const auto place = fromSheet - m_specs.begin();
    // Only drafts, whose ids are negative, give way. Entries with other ids stay, and the loop
    // below skips server specs the editor already holds, so they are not doubled.
    std::erase_if(m_specs, [sheetId](const Entry &entry) { return entry.spec.sourceSheetId == sheetId && entry.spec.id() < 0; });
    std::vector<Entry> adopted;
    for (const PrintSpec &spec : serverSpecs)
        if (spec.sourceSheetId == stored.id && !entryOf(spec.id()))
            adopted.push_back({spec, ++m_revisions});
    // Where the sheet's drafts stood, or at the end.
    const auto at = m_specs.begin() + std::min<std::ptrdiff_t>(place, std::ptrdiff_t(m_specs.size()));
    m_specs.insert(at, adopted.begin(), adopted.end());
    rebuild();
}

void PrintSpecsEditor::deleteSpecSheet(const TaskAttachment &sheet)
{
    // Ids filed under the same file name are included, because adoptStoredSheet adds the stored id
    // without dropping the earlier one, and entries may still carry either.
    std::set<int> ids{sheet.id};
    for (const auto &[id, name] : m_sheetNames)
        if (name == sheet.fileName)
            ids.insert(id);
    std::vector<Entry> removed;
    std::vector<Entry> kept;
    // Each entry is moved to one list or the other in its old order, so m_specs holds only
    // moved-from entries until `kept` replaces it.
    for (Entry &entry : m_specs)
        (entry.spec.sourceSheetId && ids.contains(*entry.spec.sourceSheetId) ? removed : kept).push_back(std::move(entry));
    m_specs = std::move(kept);
    m_sheetNames.erase(sheet.id);
    qInfo().noquote() << "updated print specs count(" + QString::number(m_specs.size()) + ") for task#"
                             + QString::number(m_taskId.value_or(0));
    if (m_sheetActions.showSpecs)
        m_sheetActions.showSpecs(specs());
    rebuild();
    // The editor has already changed when the server is asked. The removed entries travel with the
    // coroutine, which needs them to undo the deletion.
    tk::launch(this, deleteSheetOnServer(sheet, std::move(removed)));
}

QCoro::Task<> PrintSpecsEditor::deleteSheetOnServer(TaskAttachment sheet, std::vector<Entry> removed)
{
    if (!m_sheetActions.remove)
        co_return;
    auto deleting = tk::guarded(this, m_sheetActions.remove(sheet));
    const bool deleted = co_await deleting;
    if (deleted)
        co_return;
    // The sheet comes back, and with it the specs read from it.
    m_sheetNames.insert_or_assign(sheet.id, sheet.fileName);
    // Returning specs are appended at the end, not put back in their old places, and an id the
    // editor holds again by now is skipped.
    for (Entry &entry : removed)
        if (!entryOf(entry.spec.id()))
            m_specs.push_back(std::move(entry));
    if (m_sheetActions.showSpecs)
        m_sheetActions.showSpecs(specs());
    rebuild();
}

} // namespace oz
