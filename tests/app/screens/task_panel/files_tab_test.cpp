/*
 * Tests the Files tab end to end: listing, uploading, deleting, previewing and saving a task's
 * attachments. One scripted server plays both the API and the file storage, so an upload runs
 * through presign, a PUT to storage and a confirming POST, all recorded for inspection. The
 * fixture's handlers look up their replies when a request comes, which lets a test change the
 * outcome between steps. A file still uploading has a negative id until the confirm gives it the
 * server's. Spec sheets are in the same list but are left out of the tab.
 */
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "screens/task_panel/add_files_tile.h"
#include "screens/task_panel/attachment_card.h"
#include "screens/task_panel/attachment_preview.h"
#include "screens/task_panel/attachments_section.h"
#include "screens/task_panel/band_refresh_action.h"
#include "screens/task_panel/empty_drop_zone.h"
#include "screens/task_panel/files_tab.h"
#include "screens/task_panel/image_preview_body.h"
#include "screens/task_panel/panel_memory.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/panel_tabs.h"
#include "screens/task_panel/text_preview_body.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/json/json_document.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace oz::test {
namespace {

// Builds the attachment through TaskAttachment::fromJson, so it is read from text as a server
// reply would be. The document stays alive in this scope while its root is read.
TaskAttachment attachmentOf(const tk::Json &json)
{
    const auto document = tk::JsonDocument::parse(json.dump());
    return TaskAttachment::fromJson(document->root());
}

// A picture of one colour, encoded in memory. The preview has to decode it, so the bytes must be a
// real PNG and not just carry the name.
QByteArray pngBytes(QSize size = {160, 100})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x2563EB));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Works on task 7. The constructor scripts the normal course of every step, and a test overrides
// just the reply it is about.
class FilesTabTest : public DetailPanelTest
{
protected:
    FilesTabTest()
    {
        // Gives listReply a value before the route can be asked for it.
        serveList(tk::Json::array());
        // A handler and not a fixed reply, so a later serveList() takes effect at the next request
        // without a new route.
        server().route("GET", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &) { return listReply; });
        server().route("POST", QStringLiteral("/tasks/7/attachments/presign"), [this](const RecordedRequest &request) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            const std::string name = body["fileName"].get<std::string>();
            // Runs before the reply is chosen, so a test sees the panel exactly as it is when an
            // upload starts.
            if (onPresign)
                onPresign(QString::fromStdString(name));
            // An entry for the file name replaces the normal reply, which lets one file of a batch
            // fail while the others go through.
            if (presignReplies.contains(QString::fromStdString(name)))
                return presignReplies.value(QString::fromStdString(name));
            // The upload address leads back to this server, so the PUT can be inspected as well.
            return ScriptedReply::json(200, bodyOf({{"uploadUrl", base() + "/storage/" + name}, {"objectKey", "k/" + name}}));
        });
        server().route("POST", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &request) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            // Confirmed files get ids from 101 upwards in the order of their confirms. A file that
            // failed earlier uses up no number.
            ++storedCount;
            return ScriptedReply::json(201, bodyOf({{"result", attachmentJson(100 + storedCount, body["fileName"].get<std::string>(),
                                                                              body["mimeType"].get<std::string>())},
                                                    {"changes", tk::Json::object()}}));
        });
        // Takes requests that have no route of their own: uploads to storage and downloads of
        // files, whose paths depend on the file name.
        server().setFallback([this](const RecordedRequest &request) {
            // mid(9) cuts off "/storage/", so "/storage/art.png" looks up "art.png". A name
            // without an entry is accepted with 200.
            if (request.method == "PUT" && request.path.startsWith(QStringLiteral("/storage/")))
                return storageReplies.value(request.path.mid(9), ScriptedReply::json(200, ""));
            // Downloads are keyed by their full path, unlike uploads. A file that was not served
            // gets the 404 below.
            if (request.method == "GET" && files.contains(request.path))
                return files.value(request.path);
            return ScriptedReply::json(404, "{}");
        });
    }
    // PanelMemory is reached through static calls and outlasts the test. The last tab and the
    // collapsed state are put back, or the next test would start with what this one left.
    ~FilesTabTest() override
    {
        PanelMemory::setLastTab(PanelTab::overview);
        // There is just a toggle and no setter used here, so the state is checked first; toggling
        // blindly would collapse an open section.
        if (PanelMemory::isCollapsed(QStringLiteral("attachments")))
            PanelMemory::toggleCollapsed(QStringLiteral("attachments"));
    }

    std::string base() { return server().baseUrl().toString().toStdString(); }

    // An attachment as the server lists it. Its url points at /files/<name> on this server, which
    // serveFile() can fill.
    tk::Json attachmentJson(int id, const std::string &name, const std::string &mime, bool specSheet = false, qint64 size = 2048)
    {
        return {{"id", id},       {"fileName", name},       {"url", base() + "/files/" + name},
                {"sizeBytes", size}, {"mimeType", mime},    {"uploadedByName", "Ada Stone"},
                {"createdAt", "2026-02-01T09:00:00Z"},      {"isSpecSheet", specSheet}};
    }
    // The list always holds a spec sheet, which the Files tab leaves to the print specs: a panel
    // whose list came holds at least that one.
    void serveList(tk::Json list)
    {
        // openFiles() relies on this entry: it waits for a list that is not empty, and without the
        // sheet an empty tab could not be told from a list that has not come. Sizes of
        // panel->attachments() therefore count one more than the tab shows.
        list.insert(list.begin(), attachmentJson(1, "sheet.png", "image/png", true));
        listReply = ScriptedReply::json(200, bodyOf(list));
    }
    // Replaces an earlier entry of the same name, so a file can change between two openings.
    void serveFile(const QString &name, QByteArray body, QByteArray contentType, int status = 200)
    {
        files[QStringLiteral("/files/") + name] = {.status = status, .body = std::move(body), .headers = {{"Content-Type", contentType}}};
    }

    // The panel of task 7 on its Files tab, once its list came.
    DetailPanel *openFiles(int width = 1280, int height = 720)
    {
        loadLists();
        // Requests add up over the test. Comparing with the count from before makes a second
        // openFiles() wait for its own request and not be content with an earlier one.
        const int before = int(requestsTo("GET", QStringLiteral("/tasks/7/attachments")).size());
        DetailPanel *shown = open(cached(7), width, height);
        shown->selectTab(PanelTab::files);
        EXPECT_TRUE(oz::test::waitUntil([&] { return requestsTo("GET", QStringLiteral("/tasks/7/attachments")).size() > before; }, 5000));
        // The request being recorded does not mean that its reply was taken in, so the list itself
        // is awaited too.
        EXPECT_TRUE(oz::test::waitUntil([shown] { return !shown->attachments().empty(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return shown;
    }
    AttachmentsSection *section() const { return panel->filesTab()->attachments(); }
    // The preview on show, or null.
    AttachmentPreview *shownPreview() const
    {
        // findChildren also returns hidden previews, so a preview counts when it is visible.
        for (AttachmentPreview *preview : fixture.window.findChildren<AttachmentPreview *>())
            if (preview->isVisible())
                return preview;
        return nullptr;
    }

    // A file of `size` bytes in the test's folder.
    QString fileOf(const QString &name, qint64 size, const QByteArray &fill = "x")
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fill.repeated(int(size / fill.size())) + fill.left(int(size % fill.size())));
        return path;
    }
    // Picks `paths` from the add tile (or the empty zone) and waits for the whole batch.
    void pick(const QStringList &paths)
    {
        // The file dialog is answered by the test host. The paths have to be set before the click
        // that opens it.
        fixture.transport.host.setOpenPaths(paths);
        // The two targets take turns: the empty zone stands while the tab has no files, the add
        // tile once it has.
        QAbstractButton *target = section()->addTile()->isVisible() ? static_cast<QAbstractButton *>(section()->addTile())
                                                                    : section()->emptyZone();
        QTest::mouseClick(target, Qt::LeftButton);
        // The section stays busy until the last file of the batch has ended, whether stored or
        // failed. A batch with an upload that is never answered cannot use this helper.
        EXPECT_TRUE(oz::test::waitUntil([this] { return !section()->isBusy(); }, 10000));
        EXPECT_TRUE(runUntilIdle());
    }
    // The Files tab's rows, without the spec sheets.
    [[nodiscard]] Attachments shownFiles() const { return visibleFiles(panel->attachments()); }
    // Ids in the order shown. Negative ones are uploads that the server has not confirmed.
    [[nodiscard]] std::vector<int> ids() const
    {
        std::vector<int> shown;
        for (const TaskAttachment &each : shownFiles())
            shown.push_back(each.id);
        return shown;
    }
    // The first card with this file name, or null when none has it.
    [[nodiscard]] AttachmentCard *cardNamed(const QString &name) const
    {
        for (AttachmentCard *card : section()->cards())
            if (card->attachment().fileName == name)
                return card;
        return nullptr;
    }

    // Holds the files to upload and the saved ones, and is deleted together with the fixture.
    QTemporaryDir folder;
    ScriptedReply listReply;
    // Keyed by file name. An entry replaces the presign reply for that file.
    QMap<QString, ScriptedReply> presignReplies;
    // Keyed by the file name that follows /storage/.
    QMap<QString, ScriptedReply> storageReplies;
    // Keyed by the whole path, /files/ included; serveFile() adds that prefix itself.
    QMap<QString, ScriptedReply> files;
    // May be left empty; the presign handler checks it before calling.
    std::function<void(const QString &)> onPresign;
    int storedCount = 0;
};

// Checks both sides of the size limit and the three requests of one upload. The storage address
// must not receive the session's token, while the file's type has to be sent along.
TEST_F(FilesTabTest, PickedFilesUpToThreeMegabytesUploadThroughStorageWithoutTheToken)
{
    openFiles();
    // The limit is inclusive: a file of exactly kMaxAttachmentBytes is taken, and one byte more is
    // skipped.
    const QString taken = fileOf(QStringLiteral("exact.bin"), kMaxAttachmentBytes);
    const QString skipped = fileOf(QStringLiteral("big.bin"), kMaxAttachmentBytes + 1);

    // The toast comes as the pick returns and may be gone by the time a slow build has uploaded.
    std::optional<QString> toastWhilePicking;
    QTimer watch;
    // pick() runs the event loop while it waits, so this timer fires in between and keeps the
    // first toast it sees.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!toastWhilePicking && !ScreenFlowFixture::toast().isEmpty())
            toastWhilePicking = ScreenFlowFixture::toast();
    });
    watch.start(1);
    pick({taken, skipped});
    watch.stop();

    EXPECT_EQ(toastWhilePicking, QStringLiteral("Skipped (over 3MB): big.bin"));
    ASSERT_EQ(fixture.transport.host.fileDialogs().size(), 1);
    EXPECT_EQ(fixture.transport.host.fileDialogs().front().method, "openFiles");
    EXPECT_EQ(fixture.transport.host.fileDialogs().front().typeGroups, tk::Json::array());
    const QList<RecordedRequest> presigns = requestsTo("POST", QStringLiteral("/tasks/7/attachments/presign"));
    // One presign for two picked files: the one that is too large is sorted out before any request
    // is made for it.
    ASSERT_EQ(presigns.size(), 1);
    EXPECT_EQ(tk::Json::parse(presigns.front().body.toStdString()),
              tk::Json({{"fileName", "exact.bin"}, {"mimeType", "application/octet-stream"}, {"sizeBytes", kMaxAttachmentBytes}}));
    const QList<RecordedRequest> puts = requestsTo("PUT", QStringLiteral("/storage/exact.bin"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.front().header("Content-Type"), QByteArray("application/octet-stream"));
    EXPECT_FALSE(puts.front().hasHeader("Authorization"));
    EXPECT_EQ(puts.front().body.size(), kMaxAttachmentBytes);
    const QList<RecordedRequest> confirms = requestsTo("POST", QStringLiteral("/tasks/7/attachments"));
    ASSERT_EQ(confirms.size(), 1);
    // The confirm has to hand back the objectKey that the presign gave, as that ties the record to
    // the stored file.
    EXPECT_EQ(tk::Json::parse(confirms.front().body.toStdString())["objectKey"], "k/exact.bin");
    EXPECT_EQ(ids(), std::vector<int>{101});
    // Entry 1 is the Files tab. Its count is 1 although the panel's list holds two attachments,
    // since the spec sheet is not counted.
    EXPECT_EQ(panel->tabs()->entries()[1].count, 1);
    EXPECT_EQ(panel->filesTab()->section()->count(), 1);
}

// Files of a batch go up in turn, and a failure neither stops the batch nor removes its row.
TEST_F(FilesTabTest, ABatchUploadsOneFileAfterAnotherAndAFailedOneTurnsRed)
{
    openFiles();
    const QString first = fileOf(QStringLiteral("art.png"), 100);
    const QString second = fileOf(QStringLiteral("notes.txt"), 50);
    // The first file gets its presign and is then refused by storage, so it fails in the middle of
    // the upload and is never confirmed.
    storageReplies[QStringLiteral("art.png")] = ScriptedReply::json(403, "denied");
    std::vector<std::vector<int>> seenAtPresign;
    onPresign = [&](const QString &) { seenAtPresign.push_back(ids()); };

    pick({first, second});

    // Each row is there as its upload starts; the second only after the first ended.
    EXPECT_EQ(seenAtPresign, (std::vector<std::vector<int>>{{-1}, {-1, -2}}));
    ASSERT_EQ(shownFiles().size(), 2u);
    EXPECT_TRUE(shownFiles()[0].failed);
    EXPECT_FALSE(shownFiles()[0].uploadProgress.has_value());
    // The failed file keeps -1. The second had -2 and took 101, the first confirmed id, in the
    // same place.
    EXPECT_EQ(ids(), (std::vector<int>{-1, 101}));
    EXPECT_EQ(requestsTo("POST", QStringLiteral("/tasks/7/attachments")).size(), 1);
    ASSERT_NE(cardNamed(QStringLiteral("art.png")), nullptr);
    EXPECT_TRUE(cardNamed(QStringLiteral("art.png"))->attachment().failed);

    // A failed upload never reached the server: deleting it sends nothing.
    QTest::mouseClick(cardNamed(QStringLiteral("art.png"))->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(ids(), std::vector<int>{101});
    // A request sent by mistake would have been recorded by the time this later one is answered,
    // so the count of zero below means something.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("DELETE", QStringLiteral("/tasks/7/attachments/-1")).size(), 0);
}

// Deleting is optimistic: the row goes before the server has answered and is put back if it
// refuses.
TEST_F(FilesTabTest, ADeleteLeavesAtOnceAndComesBackWhenTheServerRefuses)
{
    serveList(tk::Json::array({attachmentJson(9, "proof.pdf", "application/pdf")}));
    openFiles();
    server().route("DELETE", QStringLiteral("/tasks/7/attachments/9"), ScriptedReply::json(500, "{}"));

    panel->onDeleteAttachment(shownFiles().front());
    // Checked without running the event loop in between, so the row must have been removed within
    // the call itself.
    EXPECT_TRUE(shownFiles().empty());
    // The 500 brings back the same attachment with its id 9, which the second attempt then uses.
    EXPECT_TRUE(oz::test::waitUntil([this] { return ids() == std::vector<int>{9}; }, 5000));
    EXPECT_EQ(requestsTo("DELETE", QStringLiteral("/tasks/7/attachments/9")).size(), 1);
    EXPECT_FALSE(section()->emptyZone()->isVisible());

    // From here the server accepts. The recorded requests add up, so the second delete is awaited
    // as a count of two.
    server().route("DELETE", QStringLiteral("/tasks/7/attachments/9"), ScriptedReply::json(204, ""));
    panel->onDeleteAttachment(shownFiles().front());
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("DELETE", QStringLiteral("/tasks/7/attachments/9")).size() == 2; }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(shownFiles().empty());
    // Idle first: the row stays away after the reply, and the empty zone takes its place.
    EXPECT_TRUE(section()->emptyZone()->isVisible());
}

TEST_F(FilesTabTest, SpecSheetsAloneLeaveTheTabEmptyAndRefreshReloads)
{
    serveList(tk::Json::array());
    openFiles();
    PanelSection *attachments = panel->filesTab()->section();
    // The panel holds the spec sheet, yet the tab treats itself as empty. The section then shows
    // no count at all, while the tab's entry holds 0.
    EXPECT_EQ(panel->attachments().size(), 1u);
    EXPECT_TRUE(section()->emptyZone()->isVisible());
    EXPECT_TRUE(section()->cards().empty());
    EXPECT_EQ(attachments->count(), std::nullopt);
    EXPECT_EQ(panel->tabs()->entries()[1].count, 0);
    // The summary shows in the collapsed section. The second toggle opens it again for the steps
    // that follow.
    attachments->toggle();
    EXPECT_EQ(attachments->summary(), "No files yet");
    EXPECT_TRUE(attachments->showsSummary());
    attachments->toggle();

    serveList(tk::Json::array({attachmentJson(4, "logo.png", "image/png")}));
    panel->filesTab()->refreshAction()->tap();
    // Two entries are the spec sheet and the new logo, so the visible count below is 1.
    EXPECT_TRUE(oz::test::waitUntil([this] { return panel->attachments().size() == 2; }, 5000));
    EXPECT_EQ(attachments->count(), 1);
    EXPECT_EQ(attachments->summary(), std::nullopt);
    EXPECT_FALSE(section()->emptyZone()->isVisible());
    ASSERT_EQ(section()->cards().size(), 1u);
    EXPECT_EQ(section()->cards().front()->attachment().fileName, "logo.png");
}

TEST_F(FilesTabTest, AListThatComesForThePreviousTaskIsDropped)
{
    loadLists();
    // The panel is built directly and not through openFiles(), because the test has to start the
    // load itself and change the task while it runs.
    DetailPanel shown(fixture.container.ref(), cached(7), {});
    // The panel is given task 8 while task 7's list is on its way, and task 8's list comes first.
    server().route("GET", QStringLiteral("/tasks/7/attachments"), [&](const RecordedRequest &) {
        // Runs while the request for task 7 is being answered, so the switch falls between the
        // request and its reply. The 100 ms delay lets task 8's list arrive first and the outdated
        // one last.
        shown.setTask(cached(8));
        return ScriptedReply{.body = bodyOf(tk::Json::array({attachmentJson(9, "old.pdf", "application/pdf")})),
                             .delay = std::chrono::milliseconds(100)};
    });
    server().route("GET", QStringLiteral("/tasks/8/attachments"),
                   ScriptedReply::json(200, bodyOf(tk::Json::array({attachmentJson(12, "new.pdf", "application/pdf")}))));

    waitForTask(shown.loadAttachments());

    // These routes bypass serveList(), so there is no spec sheet and one entry is the full list.
    // Had the late reply been taken, it would hold id 9.
    ASSERT_EQ(shown.attachments().size(), 1u);
    EXPECT_EQ(shown.attachments().front().id, 12);
    EXPECT_EQ(shown.task()->id(), 8);
}

// The same file is opened twice, first refused and then delivered. A failure that was kept from
// the first opening would show again the second time.
TEST_F(FilesTabTest, APreviewWaitsForItsFileAndEachOpeningReadsItAnew)
{
    // The delay holds the file back long enough for the loading state to be seen; without it the
    // reply could come before the check.
    files[QStringLiteral("/files/note.txt")] = {.status = 500, .body = "no", .headers = {{"Content-Type", "text/plain"}},
                                               .delay = std::chrono::milliseconds(200)};
    openFiles();
    const TaskAttachment note = attachmentOf(attachmentJson(5, "note.txt", "text/plain"));
    const auto previewText = [&](const char *name) -> QString {
        SCOPED_TRACE(name);
        section()->openAttachment(note);
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownPreview() != nullptr; }, 5000));
        // The lambda returns a string, so ASSERT macros cannot be used in it. A missing body is
        // reported as a failure and the lambda returns early.
        auto *body = shownPreview() ? qobject_cast<TextPreviewBody *>(shownPreview()->body()) : nullptr;
        if (!body) {
            ADD_FAILURE() << "no text preview";
            return {};
        }
        EXPECT_TRUE(body->isLoading()) << "the spinner stands until the file came";
        EXPECT_EQ(body->shownText(), QString());
        EXPECT_TRUE(oz::test::waitUntil([body] { return !body->isLoading(); }, 5000));
        const QString shown = body->shownText();
        QTest::keyClick(shownPreview(), Qt::Key_Escape);
        // Waits until the preview objects are gone and not merely hidden, as an object that still
        // exists could hold on to its file.
        EXPECT_TRUE(oz::test::waitUntil([this] { return fixture.window.findChildren<AttachmentPreview *>().isEmpty(); }, 5000));
        EXPECT_TRUE(runUntilIdle()); // the preview's file is let go once nothing shows it
        return shown;
    };
    EXPECT_EQ(previewText("refused"), QStringLiteral("Couldn't load file preview"));
    files[QStringLiteral("/files/note.txt")] = {.status = 200, .body = "ready", .headers = {{"Content-Type", "text/plain"}},
                                               .delay = std::chrono::milliseconds(200)};
    // The reply was replaced between the openings, so "ready" can come only from a new request.
    EXPECT_EQ(previewText("opened again"), QStringLiteral("ready"));
}

// The type decides what opening does: pictures and text get a preview inside the window, others
// are left to the system.
TEST_F(FilesTabTest, ImagesAndTextPreviewAndOtherWebFilesGoToTheSystem)
{
    serveFile(QStringLiteral("scan.png"), pngBytes(), "image/png");
    serveFile(QStringLiteral("sizes.csv"), "w,h\n120,80\n", "text/csv");
    serveFile(QStringLiteral("job.json"), R"({"copies":2})", "application/json");
    serveFile(QStringLiteral("note.txt"), QStringLiteral("Café crème").toUtf8(), "text/plain");
    serveFile(QStringLiteral("secret.log"), "no", "text/plain", 403);
    openFiles();
    struct Row {
        const char *name;
        std::string fileName;
        std::string mime;
        QString text; // empty: an image
    };
    const Row previews[] = {
        {"image", "scan.png", "image/png", {}},
        {"csv", "sizes.csv", "text/csv", "w,h\n120,80\n"},
        {"json", "job.json", "application/json", R"({"copies":2})"},
        {"utf8_plain_text", "note.txt", "text/plain", "Café crème"},
        {"refused", "secret.log", "text/plain", "Couldn't load file preview"},
    };
    for (const Row &row : previews) {
        SCOPED_TRACE(row.name);
        // The attachment is handed over directly and need not be in the task's list, so one id can
        // serve for all the rows.
        section()->openAttachment(attachmentOf(attachmentJson(5, row.fileName, row.mime)));
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")); }, 5000));
        auto *preview = shownPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_GE(preview->width(), AttachmentPreview::kMinWidth);
        EXPECT_LE(preview->width(), AttachmentPreview::kMaxWidth);
        // An empty text marks the image row, whose body shows a picture and no text to compare.
        if (row.text.isEmpty()) {
            auto *body = qobject_cast<ImagePreviewBody *>(preview->body());
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(oz::test::waitUntil([body] { return body->showsPicture(); }, 5000));
        } else {
            auto *body = qobject_cast<TextPreviewBody *>(preview->body());
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(oz::test::waitUntil([body] { return !body->isLoading(); }, 5000));
            EXPECT_EQ(body->shownText(), row.text);
        }
        QTest::keyClick(preview, Qt::Key_Escape);
        // The route must be gone before the next row opens, or the wait at its start would be met
        // by the old preview.
        EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")); }, 5000));
    }
    // No preview request carried the sign-in token.
    for (const RecordedRequest &request : server().requests())
        if (request.path.startsWith(QStringLiteral("/files/"))) {
            EXPECT_FALSE(request.hasHeader("Authorization")) << request.path.toStdString();
        }

    // Opens a PDF whose address alone varies. No preview may appear, whichever address it has.
    const auto openedBySystem = [this](const std::string &url) {
        tk::Json json = attachmentJson(6, "proof.pdf", "application/pdf");
        json["url"] = url;
        section()->openAttachment(attachmentOf(json));
        EXPECT_TRUE(runUntilIdle());
        EXPECT_FALSE(fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")));
    };
    openedBySystem("https://files.example/proof.pdf");
    // Neither a local file nor a mail address is a web address, so these two calls must launch
    // nothing.
    openedBySystem("file:///etc/passwd");
    openedBySystem("mailto:ada@print.example");
    EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.transport.host.launchedUrls().isEmpty(); }, 5000));
    EXPECT_TRUE(runUntilIdle());
    // Compares the whole list, so a launch of one of the other two addresses would fail here. The
    // idle run before it gives late launches time to show up.
    EXPECT_EQ(fixture.transport.host.launchedUrls(), QStringList{"https://files.example/proof.pdf"});
}

// Covers the three ways a save can end: cancelled, failed and written. The preview stays open
// after a cancel and after a failure, so the user can try again.
TEST_F(FilesTabTest, SavingAsksWhereWritesTheFileAndSaysHowItWent)
{
    serveFile(QStringLiteral("note.txt"), "print me", "text/plain");
    openFiles();
    section()->openAttachment(attachmentOf(attachmentJson(5, "note.txt", "text/plain")));
    ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")); }, 5000));
    auto *save = shownPreview()->findChild<QAbstractButton *>(QStringLiteral("attachmentPreviewSave"));
    ASSERT_NE(save, nullptr);
    const auto saveAndWait = [&] {
        // Dialogs are counted over the whole test. The number from before the click tells this
        // dialog from earlier ones.
        const qsizetype dialogs = fixture.transport.host.fileDialogs().size();
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.transport.host.fileDialogs().size() > dialogs; }, 5000));
        EXPECT_TRUE(fixture.transport.roundTrip());
        EXPECT_TRUE(runUntilIdle());
    };

    // No path means that the user cancelled the dialog. That is not an error, so no toast appears.
    fixture.transport.host.setSavePath(std::nullopt);
    saveAndWait();
    EXPECT_EQ(fixture.transport.host.fileDialogs().back().suggestedName, "note.txt");
    EXPECT_EQ(fixture.transport.host.fileDialogs().back().title, "Save file");
    EXPECT_EQ(ScreenFlowFixture::toast(), "");
    EXPECT_TRUE(fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")));

    // The folder does not exist, so opening the file for writing fails.
    fixture.transport.host.setSavePath(QDir(folder.path()).filePath(QStringLiteral("no-such-folder/note.txt")));
    saveAndWait();
    EXPECT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Couldn't save the file – try again.");
    EXPECT_TRUE(fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")));

    const QString target = QDir(folder.path()).filePath(QStringLiteral("saved.txt"));
    fixture.transport.host.setSavePath(target);
    saveAndWait();
    // Waits for the exact text, since the toast of the failed save may still be showing.
    EXPECT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == QStringLiteral("Saved to ") + target; }, 5000));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "print me");
}

// A file name from the server may hold path parts or characters that do not show. The suggestion
// keeps the last path part and drops such characters: "../../x" becomes "x", and "proof\n\r.pdf"
// becomes "proof.pdf".
TEST_F(FilesTabTest, TheSaveDialogSuggestsTheServersNameAsAPlainFileName)
{
    openFiles();
    // Cancels each dialog, so just the suggestion is tested and nothing is written.
    fixture.transport.host.setSavePath(std::nullopt);
    struct Case {
        const char *name;
        std::string fileName;
        QString suggested;
    };
    for (const Case &sample : {Case{"parent_folders", "../../x", "x"},
                               Case{"absolute_path", "/Users/ada/.ssh/authorized_keys", "authorized_keys"},
                               Case{"bidirectional_override", "invoice\u202Efdp.exe", "invoicefdp.exe"},
                               Case{"control_characters", "proof\n\r.pdf", "proof.pdf"}}) {
        SCOPED_TRACE(sample.name);
        const qsizetype dialogs = fixture.transport.host.fileDialogs().size();
        section()->saveAttachment(attachmentOf(attachmentJson(7, sample.fileName, "text/plain")));
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.transport.host.fileDialogs().size() > dialogs; }, 5000));
        EXPECT_EQ(fixture.transport.host.fileDialogs().back().suggestedName, sample.suggested);
    }
    EXPECT_TRUE(runUntilIdle());
}

TEST_F(FilesTabTest, SnapshotsOfTheDropZoneTheCardsAndThePreviews)
{
    serveFile(QStringLiteral("shopfront.png"), pngBytes({320, 200}), "image/png");
    serveFile(QStringLiteral("sizes.csv"), "width,height,qty\n120,80,4\n240,60,2\n", "text/csv");
    // A full round per look, with the panel closed in between, so widgets are built under the look
    // they are pictured in.
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        serveList(tk::Json::array());
        openFiles();
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/files/drop_zone") + suffix).isEmpty());
        close();

        serveList(tk::Json::array({attachmentJson(1, "shopfront.png", "image/png"), attachmentJson(2, "proof.pdf", "application/pdf", false, 1536000),
                                   attachmentJson(3, "brief.docx", "application/msword"), attachmentJson(4, "sizes.csv", "text/csv", false, 512),
                                   attachmentJson(5, "artwork.zip", "application/zip", false, 3145728),
                                   attachmentJson(6, "cutting-path-with-a-very-long-name.dxf", "application/octet-stream")}));
        openFiles();
        // Fails at the first step, before any bytes are sent, which gives the failed card.
        presignReplies[QStringLiteral("failed.pdf")] = ScriptedReply::json(500, "{}");
        // Never answered, so this card stays in its uploading state for the picture.
        presignReplies[QStringLiteral("uploading.zip")] = ScriptedReply::silent();
        fixture.transport.host.setOpenPaths({fileOf(QStringLiteral("failed.pdf"), 10), fileOf(QStringLiteral("uploading.zip"), 10)});
        // Clicked directly, as pick() waits for the batch to end and this one does not.
        QTest::mouseClick(section()->addTile(), Qt::LeftButton);
        // Six listed files and two picked ones make eight. The picked ones follow the listed ones,
        // so index 6 is failed.pdf.
        EXPECT_TRUE(oz::test::waitUntil([this] { return ids().size() == 8 && shownFiles()[6].failed; }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([this] { return cardNamed(QStringLiteral("shopfront.png"))->showsPicture(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        // Hovers one card, so the picture includes that state as well.
        QTest::mouseMove(cardNamed(QStringLiteral("brief.docx")));
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/files/cards") + suffix).isEmpty());

        for (const char *name : {"shopfront.png", "sizes.csv"}) {
            section()->openAttachment(cardNamed(QString::fromLatin1(name))->attachment());
            ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")); }, 5000));
            auto *preview = shownPreview();
            ASSERT_NE(preview, nullptr);
            // The loop opens an image and a table, so either kind of body may be there, and each
            // has its own sign of being ready.
            EXPECT_TRUE(oz::test::waitUntil([preview] {
                const auto *image = qobject_cast<ImagePreviewBody *>(preview->body());
                const auto *text = qobject_cast<TextPreviewBody *>(preview->body());
                return (image && image->showsPicture()) || (text && !text->isLoading());
            }, 5000));
            EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
            // section('.', 1) takes what follows the first dot, so "shopfront.png" is pictured as
            // preview_png.
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/files/preview_%1").arg(QString::fromLatin1(name).section('.', 1)) + suffix)
                             .isEmpty());
            QTest::keyClick(preview, Qt::Key_Escape);
            EXPECT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->routeNames().contains(QStringLiteral("attachmentPreview")); }, 5000));
        }
        close();
        // Drops the overrides, so uploads get the normal replies again.
        presignReplies.clear();

        // A phone-wide window: the panel takes the width and the preview keeps inside it.
        serveList(tk::Json::array({attachmentJson(4, "sizes.csv", "text/csv", false, 512)}));
        openFiles(390, 844);
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/files/phone_cards") + suffix).isEmpty());
        section()->openAttachment(cardNamed(QStringLiteral("sizes.csv"))->attachment());
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownPreview() != nullptr; }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([this] { return !qobject_cast<TextPreviewBody *>(shownPreview()->body())->isLoading(); }, 5000));
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        // The preview must leave the window's inset free at the right edge of the 390 pixel wide
        // window.
        EXPECT_LE(shownPreview()->geometry().right(), 390 - AttachmentPreview::kWindowInset);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/files/phone_preview_csv") + suffix).isEmpty());
        QTest::keyClick(shownPreview(), Qt::Key_Escape);
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownPreview() == nullptr; }, 5000));
        close();
    }
}

} // namespace
} // namespace oz::test
