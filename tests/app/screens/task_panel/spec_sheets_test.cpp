// The print spec editor's spec sheets over the loopback server: picked images read by a
// recogniser the test answers, the rows kept from them, their upload as spec sheets with the
// specs of each, the server's specs taking the drafts' place, and deleting a sheet.
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "screens/task_panel/add_spec_sheet_tile.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/print_specs_editor.h"
#include "screens/task_panel/spec_row_inline.h"
#include "screens/task_panel/spec_sheet_strip.h"
#include "screens/task_panel/spec_source_chip.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/spec_editing.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace oz::test {
namespace {

const QString kSheetsTaskPath = QStringLiteral("/tasks/7");

// A real PNG, though without any text in it: what is "recognised" depends on the file name alone.
QByteArray sheetPng(QColor colour)
{
    QImage image(QSize(160, 120), QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Plays a small server whose state is listed, serverSpecs and stored. The routes that use them
// read these members when a request comes, so a test can fill them before opening the panel, and a
// confirmed sheet shows up in the next fetch of the task.
class SpecSheetsTest : public DetailPanelTest
{
protected:
    SpecSheetsTest()
    {
        // Answers with the text registered under the file's name, or with an error when there is
        // none. The call is counted before that choice, so failed readings count too.
        tk::MethodChannel(tk::host::kTextRecognition).setMethodCallHandler([this](const tk::MethodCall &call, tk::MethodResult result) {
            const QString name = QFileInfo(QString::fromStdString(call.arguments["path"].get<std::string>())).fileName();
            ++recognitions;
            if (!texts.contains(name)) {
                result.error(QStringLiteral("unrecognised"), QStringLiteral("cannot read ") + name);
                return;
            }
            result.success(tk::Json(texts.value(name).toStdString()));
        });
        // The list always holds a file that is no sheet, so that a test sees when it came.
        server().route("GET", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &) {
            // Works on a copy, so that notes.pdf is added once to each reply and does not pile up
            // in listed.
            tk::Json list = listed;
            tk::Json notes = sheetJson(2, "notes.pdf", 0);
            notes["isSpecSheet"] = false;
            notes["mimeType"] = "application/pdf";
            list.push_back(std::move(notes));
            return ScriptedReply::json(200, bodyOf(list));
        });
        // Sends the upload of the bytes back to this server under /storage/, where the fallback
        // route accepts it.
        server().route("POST", QStringLiteral("/tasks/7/attachments/presign"), [this](const RecordedRequest &request) {
            const std::string name = tk::Json::parse(request.body.toStdString())["fileName"].get<std::string>();
            return ScriptedReply::json(200, bodyOf({{"uploadUrl", base() + "/storage/" + name}, {"objectKey", "k/" + name}}));
        });
        server().route("POST", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &request) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            // Sheet ids run 201, 202 and so on. Spec ids are 900 plus the number of specs held:
            // starting from an empty list, three sizes become 900, 901 and 902.
            const int id = 200 + ++stored;
            // The server makes a spec of every size sent with the sheet.
            for (const tk::Json &spec : body["printSpecs"])
                serverSpecs.push_back(specJson(900 + int(serverSpecs.size()), spec["size"].get<std::string>(), id));
            return ScriptedReply::json(201, bodyOf({{"result", sheetJson(id, body["fileName"].get<std::string>(), int(body["printSpecs"].size()))},
                                                    {"changes", tk::Json::object()}}));
        });
        // Built from serverSpecs at each request, so a fetch after a confirmation returns the
        // specs made from the sheet.
        server().route("GET", kSheetsTaskPath, [this](const RecordedRequest &) {
            return ScriptedReply::json(200, bodyOf(withFields(taskJson(7), {{"printSpecs", serverSpecs}})));
        });
        server().route("PUT", kSheetsTaskPath, ScriptedReply::json(200, "{}"));
        // The storage paths end in varying file names, so they are matched by prefix here. Any
        // other request without a route gets a 404.
        server().setFallback([](const RecordedRequest &request) {
            if (request.method == "PUT" && request.path.startsWith(QStringLiteral("/storage/")))
                return ScriptedReply::json(200, "");
            return ScriptedReply::json(404, "{}");
        });
    }
    // The handler captures this fixture, so it has to leave the channel before the fixture is
    // gone.
    ~SpecSheetsTest() override { tk::MethodChannel(tk::host::kTextRecognition).setMethodCallHandler({}); }

    std::string base() { return server().baseUrl().toString().toStdString(); }

    // A null attachment stands for a spec that came from no sheet.
    tk::Json specJson(int id, const std::string &size, tk::Json attachmentId = nullptr)
    {
        return {{"id", id}, {"ref", ""}, {"size", size}, {"quantity", 1}, {"attachmentId", attachmentId}, {"taskId", 7}};
    }
    // Here printSpecs is the number of sizes on the sheet, whereas in a task the same key holds
    // the list of specs.
    tk::Json sheetJson(int id, const std::string &name, int sizes)
    {
        return {{"id", id},        {"fileName", name},         {"url", base() + "/files/" + name}, {"sizeBytes", 2048},
                {"mimeType", "image/png"}, {"uploadedByName", "Ada Stone"}, {"createdAt", "2026-02-01T09:00:00Z"},
                {"isSpecSheet", true},     {"printSpecs", sizes}};
    }

    // An image file of the pick whose recognised text is `text` (none: its reading fails).
    QString image(const QString &name, std::optional<QString> text)
    {
        // All images hold the same picture and differ by name only, so names must be unique within
        // a test.
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sheetPng(QColor(0x94A3B8)));
        if (text)
            texts.insert(name, *text);
        return path;
    }

    // The panel of task 7 holding `specs`, with its list of files loaded.
    PrintSpecsEditor *openWith(const tk::Json &specs, int height = 900)
    {
        // The same specs go into the single task's reply and into the list's reply, so a later
        // fetch of the task does not change the rows by itself.
        serverSpecs = specs;
        laneReply = ScriptedReply::json(200, bodyOf({{"tasks", tk::Json::array({withFields(taskJson(7), {{"printSpecs", specs}})})}}));
        // Has to come before open, since cached(7) looks for the task among the loaded ones.
        loadLists();
        open(cached(7), 1280, height);
        // The list has come: a later one would replace rows being uploaded.
        EXPECT_TRUE(oz::test::waitUntil([this] { return !panel->attachments().empty(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return editor();
    }
    // Looked up at each call and not stored, because a test may close the panel and open another.
    [[nodiscard]] PrintSpecsEditor *editor() const { return panel->overview()->specsEditor(); }
    [[nodiscard]] SpecSheetStrip *strip() const { return editor()->specSheetStrip(); }

    // Picks `paths` with the tile and waits for the pick, its readings and uploads to end.
    void pick(QStringList paths)
    {
        // The paths must be in place before the click, because the fake host answers the file
        // dialog with them. An empty list acts as a cancelled dialog.
        fixture.transport.host.setOpenPaths(std::move(paths));
        QTest::mouseClick(strip()->addTile(), Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([this] { return !editor()->isPicking(); }, 5000));
        // The end of the pick may leave replies on their way; this lets them arrive before a test
        // looks at rows or requests.
        EXPECT_TRUE(runUntilIdle() && fixture.transport.roundTrip());
    }
    [[nodiscard]] std::vector<QString> rowSizes() const
    {
        std::vector<QString> sizes;
        for (const PrintSpec &spec : editor()->specs())
            sizes.push_back(spec.size.value_or(QString()));
        return sizes;
    }
    // Only the final step of an upload posts to this path; the presign request has a path of its
    // own, so the count equals the sheets confirmed.
    [[nodiscard]] QList<RecordedRequest> confirmations() const { return requestsTo("POST", QStringLiteral("/tasks/7/attachments")); }

    QTemporaryDir folder;
    QHash<QString, QString> texts;
    int recognitions = 0;
    int stored = 0;
    tk::Json listed = tk::Json::array();
    tk::Json serverSpecs = tk::Json::array();
};

TEST_F(SpecSheetsTest, ASheetsSizesBecomeRowsAndGoWithItsUpload)
{
    openWith(tk::Json::array());
    pick({image(QStringLiteral("menu.png"), QStringLiteral("Banner 300 x 100 cm, poster 50X70, sticker 10*10mm"))});
    ASSERT_EQ(confirmations().size(), 1);
    const tk::Json body = tk::Json::parse(confirmations()[0].body.toStdString());
    EXPECT_EQ(body["isSpecSheet"], true);
    ASSERT_EQ(body["printSpecs"].size(), 3u);
    // The drafts' ids are local, and the sheet gets its id from this very request, so neither can
    // be sent along.
    for (const tk::Json &spec : body["printSpecs"]) {
        EXPECT_FALSE(spec.contains("id"));
        EXPECT_FALSE(spec.contains("attachmentId"));
    }
    EXPECT_EQ(body["printSpecs"][2]["size"], "10×10 mm");
    // Once stored, the rows are the server's specs of the sheet, marked with it.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !requestsTo("GET", kSheetsTaskPath).isEmpty(); }, 5000));
    // The sizes cannot show that the drafts were replaced, since they read the same before and
    // after. The id can: drafts are negative, and the server's specs start at 900.
    EXPECT_TRUE(oz::test::waitUntil([this] { return !editor()->specs().empty() && editor()->specs().front().id() >= 900; }, 5000));
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"300×100 cm", "50×70 cm", "10×10 mm"}));
    ASSERT_EQ(strip()->thumbs().size(), 1u);
    EXPECT_EQ(strip()->thumbs()[0]->attachment().printSpecs, 3);
    // The chip carries the sheet's number in the strip, and its tooltip names the file the size
    // came from.
    EXPECT_EQ(editor()->rows()[0]->sourceChip()->text(), "S1");
    EXPECT_EQ(editor()->rows()[0]->sourceChip()->toolTip(), "Extracted from menu.png");

    // An edit of such a row updates the server's spec: no second creation.
    typeInto(editor()->rows()[0]->widthField(), QStringLiteral("320"));
    // The row now holds a spec with a server id, so the edit waits for this click before it is
    // sent.
    clickAction(editor()->rows()[0], SpecRowActions::Action::save);
    EXPECT_TRUE(oz::test::waitUntil([this] { return !requestsTo("PUT", kSheetsTaskPath).isEmpty(); }, 5000));
    const tk::Json edit = tk::Json::parse(requestsTo("PUT", kSheetsTaskPath)[0].body.toStdString());
    EXPECT_TRUE(edit["newPrintSpecs"].is_null());
    ASSERT_EQ(edit["updatedPrintSpecs"].size(), 1u);
    // 900 is the id of the first spec made, 900 + 0, so the edit reached the stored spec.
    EXPECT_EQ(edit["updatedPrintSpecs"][0]["id"], 900);
}

TEST_F(SpecSheetsTest, EachSheetIsConfirmedWithTheSizesReadFromItAndSizesHeldAreSkipped)
{
    openWith(tk::Json::array({specJson(5, "100×50 cm")}));
    // From a.png the 100×50 is already held and 80×60 is new. From b.png the 80×60 was just taken
    // from a.png, 100.0×50 equals the held size, and only 20×30 mm remains.
    pick({image(QStringLiteral("a.png"), QStringLiteral("100x50cm and 80 x 60 cm")),
          image(QStringLiteral("b.png"), QStringLiteral("80×60 cm, 100.0 x 50 cm and 20x30 mm"))});
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"100×50 cm", "80×60 cm", "20×30 mm"}));
    // Two files give two confirmations in the order picked, each carrying only the sizes kept from
    // its own sheet.
    ASSERT_EQ(confirmations().size(), 2);
    const tk::Json first = tk::Json::parse(confirmations()[0].body.toStdString());
    const tk::Json second = tk::Json::parse(confirmations()[1].body.toStdString());
    ASSERT_EQ(first["printSpecs"].size(), 1u);
    EXPECT_EQ(first["printSpecs"][0]["size"], "80×60 cm");
    ASSERT_EQ(second["printSpecs"].size(), 1u);
    EXPECT_EQ(second["printSpecs"][0]["size"], "20×30 mm");
}

TEST_F(SpecSheetsTest, AFailedReadingOrACancelledPickChangesNothing)
{
    openWith(tk::Json::array({specJson(5, "100×50 cm")}));
    // One failed reading drops the whole pick: the 40×40 cm of good.png becomes no row, and
    // neither file is confirmed.
    pick({image(QStringLiteral("good.png"), QStringLiteral("40 x 40 cm")), image(QStringLiteral("bad.png"), std::nullopt)});
    EXPECT_EQ(recognitions, 2);
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"100×50 cm"}));
    EXPECT_TRUE(confirmations().isEmpty());
    // The tile must be usable again after a failure, or the user could not try another pick.
    EXPECT_TRUE(strip()->addTile()->isEnabled());

    // A cancelled dialog ends before any reading starts, so the count of recognitions stays at 2.
    pick({});
    EXPECT_EQ(recognitions, 2);
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"100×50 cm"}));
    EXPECT_TRUE(strip()->addTile()->isEnabled());
}

TEST_F(SpecSheetsTest, SheetsAreNumberedAndColouredRoundSixAndCountTheirSizes)
{
    for (int n = 1; n <= 7; ++n)
        listed.push_back(sheetJson(n, "sheet" + std::to_string(n) + ".png", n == 3 ? 3 : 0));
    openWith(tk::Json::array());
    // The list holds eight files, but notes.pdf is no spec sheet and gets no thumb.
    EXPECT_TRUE(oz::test::waitUntil([this] { return strip()->thumbs().size() == 7; }, 5000));
    EXPECT_EQ(strip()->thumbs()[5]->badgeText(), "S6");
    EXPECT_EQ(strip()->thumbs()[5]->colour(), QColor(0x10B981));
    // The number runs on past six while the colour starts over with that of the first sheet.
    EXPECT_EQ(strip()->thumbs()[6]->badgeText(), "S7");
    EXPECT_EQ(strip()->thumbs()[6]->colour(), QColor(0x2563EB));
    EXPECT_EQ(strip()->thumbs()[2]->attachment().printSpecs, 3);
}

TEST_F(SpecSheetsTest, DeletingASheetRemovesItsRowsAndARefusalBringsBothBack)
{
    listed.push_back(sheetJson(31, "front.png", 1));
    listed.push_back(sheetJson(32, "back.png", 1));
    // Each sheet has one spec tied to it by its attachment id, so a row can be seen to go with its
    // own sheet.
    openWith(tk::Json::array({specJson(5, "100×50 cm", 31), specJson(6, "20×20 cm", 32)}));
    EXPECT_TRUE(oz::test::waitUntil([this] { return strip()->thumbs().size() == 2; }, 5000));
    // The server accepts the deletion of the first sheet and refuses that of the second.
    server().route("DELETE", QStringLiteral("/tasks/7/attachments/31"), ScriptedReply::json(204, ""));
    server().route("DELETE", QStringLiteral("/tasks/7/attachments/32"), ScriptedReply::json(500, "{}"));

    QTest::mouseClick(strip()->thumbs()[0]->deleteButton(), Qt::LeftButton);
    // Checked without waiting: the row goes with the click, ahead of the server's answer.
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"20×20 cm"}));
    EXPECT_TRUE(oz::test::waitUntil([this] { return requestsTo("DELETE", QStringLiteral("/tasks/7/attachments/31")).size() == 1; }, 5000));
    EXPECT_TRUE(runUntilIdle() && fixture.transport.roundTrip());
    EXPECT_EQ(strip()->thumbs().size(), 1u);
    // The deletion reaches the cached task as well, so the spec does not return when the panel is
    // drawn from it again.
    EXPECT_EQ(cached(7)->printSpecs.size(), 1u);

    // After the first deletion the thumb at index 0 is back.png, the sheet whose deletion fails.
    QTest::mouseClick(strip()->thumbs()[0]->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(rowSizes().empty());
    EXPECT_TRUE(oz::test::waitUntil([this] { return requestsTo("DELETE", QStringLiteral("/tasks/7/attachments/32")).size() == 1; }, 5000));
    // The row has gone as before, and the 500 then brings back both the thumb and the row tied to
    // it.
    EXPECT_TRUE(oz::test::waitUntil([this] { return strip()->thumbs().size() == 1; }, 5000));
    EXPECT_EQ(rowSizes(), (std::vector<QString>{"20×20 cm"}));
}

TEST_F(SpecSheetsTest, PicturesOfTheStrip)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        // Holds the light or dark look for one pass and ends with it, so it must outlive the
        // snapshot.
        PlatformLookScope look(dark);
        // Assigned and not appended, or the second pass would start with two sheets.
        listed = tk::Json::array({sheetJson(31, "storefront-spec.png", 2)});
        openWith(tk::Json::array({specJson(5, "300×100 cm", 31), specJson(6, "50×70 cm", 31), specJson(7, "10×10 mm")}));
        EXPECT_TRUE(oz::test::waitUntil([this] { return strip()->thumbs().size() == 1; }, 5000));
        // One sheet on its way and one that failed, beside the stored one.
        std::vector<TaskAttachment> shown = panel->attachments();
        // Copied from the stored sheet, then given what marks one on its way: a negative id, no
        // address yet and a progress of 0.
        TaskAttachment uploading = shown[0];
        uploading.id = -1;
        uploading.url.clear();
        uploading.fileName = QStringLiteral("window.png");
        uploading.uploadProgress = 0;
        uploading.printSpecs = 0;
        TaskAttachment failed = uploading;
        failed.id = -2;
        failed.fileName = QStringLiteral("door.png");
        // An upload that failed has no progress any more; the flag below tells it apart from a
        // stored sheet.
        failed.uploadProgress.reset();
        failed.failed = true;
        shown.push_back(uploading);
        shown.push_back(failed);
        // The two extra sheets exist only in this call. They go straight to the editor, past the
        // panel, so no upload has to be held up for the picture.
        editor()->render(panel->task(), fixture.container.read(taskCacheProvider(TaskFilter{})).edits, shown);
        EXPECT_TRUE(runUntilIdle());
        snapshot(editor(), dark ? "spec_sheets_strip_dark" : "spec_sheets_strip");
        // Closes the panel so that the next pass opens a new one under its own look.
        close();
    }
}

} // namespace
} // namespace oz::test
