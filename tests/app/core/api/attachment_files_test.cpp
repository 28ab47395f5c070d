/*
 * Checks fetching files by their full URL as text, as image bytes or as a download. A refused
 * request becomes an exception that carries the status number. Image bytes are kept after a
 * success but not after a failure, which the tests tell apart by counting the requests that
 * reached the server.
 */
#include "core/api/attachment_files.h"

#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class AttachmentFilesTest : public testing::Test
{
protected:
    // Every test has a token stored, so the check for a missing Authorization header cannot pass
    // merely for want of one.
    AttachmentFilesTest() { fixture.storeToken(QStringLiteral("token-1")); }

    QString urlOf(const char *path) const { return fixture.baseUrl() + QString::fromLatin1(path); }
    // Counts by path, so that requests for other files in the same test do not blur the number.
    [[nodiscard]] int requestsFor(const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.server.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    TransportFixture fixture;
    AttachmentFiles files;
};

TEST_F(AttachmentFilesTest, FilesAreFetchedWithoutAnyHeaderOfOurs)
{
    // The é takes two bytes in UTF-8, so this text shows whether the encoding survives the trip.
    fixture.server.route("GET", QStringLiteral("/files/a.txt"),
                         {.body = QStringLiteral("Café").toUtf8(), .headers = {{"Content-Type", "text/plain"}}});
    fixture.server.route("GET", QStringLiteral("/files/b.bin"), {.body = "\x01\x02", .headers = {{"Content-Type", "application/octet-stream"}}});

    EXPECT_EQ(waitForTask(files.fetchText(urlOf("/files/a.txt"))), "Café");
    EXPECT_EQ(waitForTask(files.download(urlOf("/files/b.bin"))), QByteArray("\x01\x02"));
    // Asserted before the loop, which would pass without checking anything if no request had
    // arrived.
    ASSERT_EQ(fixture.server.requestCount(), 2);
    for (const RecordedRequest &request : fixture.server.requests()) {
        EXPECT_FALSE(request.hasHeader("Authorization"));
        EXPECT_FALSE(request.hasHeader("Content-Type"));
    }
}

TEST_F(AttachmentFilesTest, AnotherStatusFailsWithItsNumber)
{
    fixture.server.route("GET", QStringLiteral("/files/gone.txt"), ScriptedReply::json(403, "no"));
    // Accepts a task of whatever result type. An empty string means that nothing was thrown, and
    // then fails the comparison with the expected message.
    const auto failureOf = [](auto task) -> std::string {
        try {
            (void)waitForTask(std::move(task));
        } catch (const std::exception &error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(failureOf(files.fetchText(urlOf("/files/gone.txt"))), "Failed to load (403)");
    EXPECT_EQ(failureOf(files.imageBytes(urlOf("/files/gone.txt"))), "Failed to load (403)");
    EXPECT_EQ(failureOf(files.download(urlOf("/files/gone.txt"))), "Download failed (403)");
}

TEST_F(AttachmentFilesTest, AnImageIsFetchedOnceAndAFailedOneAgain)
{
    fixture.server.route("GET", QStringLiteral("/files/logo.png"), {.body = "png", .headers = {{"Content-Type", "image/png"}}});
    EXPECT_EQ(waitForTask(files.imageBytes(urlOf("/files/logo.png"))), QByteArray("png"));
    EXPECT_EQ(waitForTask(files.imageBytes(urlOf("/files/logo.png"))), QByteArray("png"));
    EXPECT_EQ(requestsFor(QStringLiteral("/files/logo.png")), 1);

    // The failure must not be kept: after the route is changed to a good reply, the same URL has
    // to reach the server again, which makes two requests.
    fixture.server.route("GET", QStringLiteral("/files/late.png"), ScriptedReply::json(500, ""));
    EXPECT_ANY_THROW((void)waitForTask(files.imageBytes(urlOf("/files/late.png"))));
    fixture.server.route("GET", QStringLiteral("/files/late.png"), {.body = "late", .headers = {{"Content-Type", "image/png"}}});
    EXPECT_EQ(waitForTask(files.imageBytes(urlOf("/files/late.png"))), QByteArray("late"));
    EXPECT_EQ(requestsFor(QStringLiteral("/files/late.png")), 2);
}

} // namespace
} // namespace oz::test
