/*
 * Takes AttachmentRepository through its three-step upload, and through listing and deleting,
 * against a scripted local server. An upload asks the server for a presigned URL, puts the file's
 * bytes to that URL, then posts the object key back to have the attachment saved. The fixture
 * supplies a real file in a temporary directory, a token source and a repository aimed at the
 * server's address. Replies are tied to a method and path with route, so they must be registered
 * before the call that needs them.
 */
#include "core/repositories/attachment_repo.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace oz::test {
namespace {

QCoro::Task<QString> sessionToken()
{
    co_return QStringLiteral("tok");
}

// Has no uploader name, which the upload test expects to read as an empty string rather than a
// failure.
const QByteArray kStored = R"({"result":{"id":5,"fileName":"banner.pdf","url":"https://files.example/5","sizeBytes":7,)"
                           R"("mimeType":"application/pdf","isSpecSheet":false,"createdAt":"2024-03-01T08:00:00.000Z"},"changes":{}})";

class AttachmentRepoTest : public testing::Test
{
protected:
    // The directory has to be made first, since QFile does not create missing parents. The file
    // closes when it goes out of scope here, so its seven bytes are on disk before a test uploads
    // it; sizeBytes 7 in the upload test is the length of this text.
    AttachmentRepoTest()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("Desktop"));
        QFile file(bannerPath());
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.");
    }

    [[nodiscard]] QString bannerPath() const { return m_home.filePath(QStringLiteral("Desktop/banner.pdf")); }

    std::string uploadFailure()
    {
        try {
            (void)waitForTask(repo.uploadFile(3, bannerPath(), false, {}));
        } catch (const std::runtime_error &error) {
            return error.what();
        }
        return "no failure";
    }

    // Declared before repo because repo's initializer asks it for the server's address.
    TransportFixture fixture;
    AttachmentRepository repo{fixture.baseUrl(), &sessionToken};

private:
    QTemporaryDir m_home;
};

TEST_F(AttachmentRepoTest, UploadPresignsPutsWithoutTheTokenAndConfirms)
{
    const QString storage = fixture.baseUrl() + QStringLiteral("/storage/obj-1?sig=abc");
    fixture.server.route("POST", "/tasks/3/attachments/presign",
                         ScriptedReply::json(200, QStringLiteral(R"({"uploadUrl":"%1","objectKey":"obj-1"})").arg(storage).toUtf8()));
    fixture.server.route("PUT", "/storage/obj-1", ScriptedReply::json(200, ""));
    fixture.server.route("POST", "/tasks/3/attachments", ScriptedReply::json(201, kStored));

    const AttachmentConfirmResponse confirmed = waitForTask(repo.uploadFile(3, bannerPath(), false, {}));
    EXPECT_EQ(confirmed.result.id, 5);
    EXPECT_EQ(confirmed.result.uploadedByName, QString());

    const QList<RecordedRequest> &requests = fixture.server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(tk::Json::parse(requests[0].body.toStdString()),
              tk::Json::parse(R"({"fileName":"banner.pdf","mimeType":"application/pdf","sizeBytes":7})"));
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok");
    EXPECT_EQ(requests[1].method, "PUT");
    EXPECT_EQ(requests[1].body, "%PDF-1.");
    EXPECT_EQ(requests[1].header("Content-Type"), "application/pdf");
    // Storage is reached through the signed URL, so the session token must stay out of that
    // request.
    EXPECT_FALSE(requests[1].hasHeader("Authorization"));
    EXPECT_EQ(tk::Json::parse(requests[2].body.toStdString()),
              tk::Json::parse(R"({"objectKey":"obj-1","fileName":"banner.pdf","mimeType":"application/pdf","sizeBytes":7,)"
                              R"("isSpecSheet":false,"printSpecs":[]})"));
}

TEST_F(AttachmentRepoTest, ARefusedPresignUploadsNothing)
{
    fixture.server.route("POST", "/tasks/3/attachments/presign", ScriptedReply::json(403, "{}"));
    EXPECT_EQ(uploadFailure(), "Failed to get upload URL (403)");
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

TEST_F(AttachmentRepoTest, EachStepFailsWithItsOwnText)
{
    const QString storage = fixture.baseUrl() + QStringLiteral("/storage/obj-1");
    fixture.server.route("POST", "/tasks/3/attachments/presign",
                         ScriptedReply::json(200, QStringLiteral(R"({"uploadUrl":"%1","objectKey":"obj-1"})").arg(storage).toUtf8()));
    int storageStatus = 500;
    // Reads storageStatus when the PUT arrives, so changing the variable moves the failure on: 500
    // stops at storage, while 200 lets the upload reach the confirm step, whose 200 is refused
    // where a 201 is accepted.
    fixture.server.route("PUT", "/storage/obj-1", [&storageStatus](const RecordedRequest &) { return ScriptedReply::json(storageStatus, ""); });
    fixture.server.route("POST", "/tasks/3/attachments", ScriptedReply::json(200, kStored));
    EXPECT_EQ(uploadFailure(), "Upload to storage failed (500)");
    storageStatus = 200;
    EXPECT_EQ(uploadFailure(), "Failed to save attachment (200)");
}

TEST_F(AttachmentRepoTest, ListsAndDeletesOnTheConfiguredServer)
{
    fixture.server.route("GET", "/tasks/3/attachments", ScriptedReply::json(200, "[]"));
    EXPECT_TRUE(waitForTask(repo.list(3)).empty());
    fixture.server.route("DELETE", "/tasks/3/attachments/5", ScriptedReply::json(200, "{}"));
    try {
        waitForTask(repo.deleteAttachment(3, 5));
        ADD_FAILURE() << "a 200 reply to a delete is not its 204";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Failed to delete attachment (200)");
    }
}

TEST(AttachmentMimeType, ComesFromTheExtension)
{
    EXPECT_EQ(AttachmentRepository::mimeTypeOf(QStringLiteral("/home/a/Desktop/banner.pdf")), "application/pdf");
    // An extension with no known type falls back to the generic binary type.
    EXPECT_EQ(AttachmentRepository::mimeTypeOf(QStringLiteral("/home/a/job.zz9unknown")), "application/octet-stream");
}

} // namespace
} // namespace oz::test
