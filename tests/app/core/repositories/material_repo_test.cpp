/*
 * Checks that MaterialRepo parses and decodes a material list off the calling thread, and which
 * text a bad reply fails with. The first test occupies the global thread pool, so a decode that
 * needs a worker cannot finish until the pool is released; the second feeds in one bad reply after
 * another.
 */
#include "core/repositories/material_repo.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/material_json.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Holds every thread of the global pool, on which replies are parsed and decoded, until it is
// released.
class HeldWorkerPool final
{
public:
    HeldWorkerPool()
    {
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([this] {
                m_holding.release();
                m_release.acquire();
            });
        }
    }
    // Releasing comes first, or waitForDone would wait on blocked jobs for good. The wait is
    // needed because the jobs use this object's semaphores, which must outlive them.
    ~HeldWorkerPool()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
    }
    HeldWorkerPool(const HeldWorkerPool &) = delete;
    HeldWorkerPool &operator=(const HeldWorkerPool &) = delete;

    // Waits up to five seconds for all the signals together and uses them up, so a second call
    // would time out.
    [[nodiscard]] bool holdsEveryThread() { return m_holding.tryAcquire(m_threads, 5000); }
    // May be called twice: the first call hands out m_threads permits and the second none, so the
    // destructor can call it after a test has.
    void release()
    {
        m_release.release(m_threads - m_released);
        m_released = m_threads;
    }

private:
    // Read once, so that the jobs started, the signals awaited and the permits released are the
    // same number.
    const int m_threads = QThreadPool::globalInstance()->maxThreadCount();
    QSemaphore m_holding;
    QSemaphore m_release;
    int m_released = 0;
};

QByteArray listOf(const std::vector<tk::Json> &entries)
{
    return QByteArray::fromStdString(tk::Json(entries).dump());
}

TEST(MaterialRepo, AListIsParsedAndDecodedOnTheWorkerPoolNotTheGuiThread)
{
    TransportFixture fixture;
    fixture.server.enqueue(ScriptedReply::json(200, materialListReply(3)));
    HeldWorkerPool pool;
    ASSERT_TRUE(pool.holdsEveryThread());
    const MaterialRepo repo;
    // A QCoro task starts running when called, so the request goes out although nothing awaits it
    // yet.
    QCoro::Task<std::vector<MaterialModel>> load = repo.getAllMaterials();
    ASSERT_TRUE(fixture.server.waitForRequests(1));
    // A later request's answer has come back, so the list's has too; with every worker held,
    // nothing may have decoded it yet.
    ASSERT_TRUE(fixture.roundTrip());
    EXPECT_FALSE(load.isReady());

    pool.release();
    const std::vector<MaterialModel> materials = waitForTask(std::move(load));
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[2].id, "m3");
    EXPECT_EQ(materials[2].barcode, "MAT-3");
    EXPECT_EQ(materials[2].name(), "Vinyl 3");
}

TEST(MaterialRepo, AListFailsWithTheTextOfWhatIsWrongWhenAwaited)
{
    // Valid but for the erased key, so that the missing barcode is the one cause of the failure.
    tk::Json withoutBarcode = materialJson(2);
    withoutBarcode.erase("barcode");
    struct Case {
        const char *name;
        ScriptedReply reply;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"refused", ScriptedReply::json(503, "down"), "Failed to load materials: down"},
        {"not_json", ScriptedReply::json(200, "<html>"), "Reply: is not JSON"},
        {"not_a_list", ScriptedReply::json(200, R"({"materials":[]})"), R"(Material list: key "body" is not a list)"},
        // The record's own text, as a screen shows it, not wrapped in the list's.
        {"entry_without_barcode", ScriptedReply::json(200, listOf({materialJson(1), withoutBarcode})),
         R"(MaterialModel: key "barcode" is missing)"},
        {"entry_not_an_object", ScriptedReply::json(200, listOf({materialJson(1), 7})),
         R"(MaterialModel: must be an object, got an integer)"},
    };
    TransportFixture fixture;
    const MaterialRepo repo;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(row.reply);
        EXPECT_EQ(failureOf(repo.getAllMaterials()), row.expected);
    }
}

} // namespace
} // namespace oz::test
