/*
 * Checks how a backup file is read, refused and summed up. Each test writes bytes to a file of a
 * temporary folder, reads it on behalf of organization org-1, and compares either the message of
 * the AccountingException or the values the backup reports. readOf is for files that must be
 * accepted, since a failure there escapes and fails the test, while failureOf turns the exception
 * into text. The size limit is also checked through fromBytes, which takes the bytes without a
 * file.
 */
#include "accounting/src/services/books_backup.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "tests/support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using oz::test::waitForTask;

const QString kNotABackup = QStringLiteral("This file is not a Ozmira accounting backup.");
// Expected for any version other than the number 1, so also for 0, for a missing version and for
// the text "1".
const QString kNewer = QStringLiteral("This backup was made by a newer version of Ozmira. Update the app to restore it.");

class BooksBackupTest : public testing::Test
{
protected:
    // Writes `bytes` as a file of the test's folder and returns its path.
    [[nodiscard]] QString fileWith(const QByteArray &bytes) const
    {
        // Counting up gives each file its own name, backup-1.json, then backup-2.json, so several
        // reads in one test do not overwrite each other. The counter is mutable because the
        // helpers are const.
        const QString path = folder.filePath(QStringLiteral("backup-%1.json").arg(++m_files));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The QFile destructor flushes and closes the file, so the bytes are in place before the
        // caller gets the path.
        file.write(bytes);
        return path;
    }

    [[nodiscard]] BooksBackup readOf(const QByteArray &bytes) const
    {
        return waitForTask(BooksBackup::read(fileWith(bytes), QStringLiteral("org-1")));
    }

    // Takes a path and not bytes, so a test can also name a file that does not exist or one it
    // made itself.
    [[nodiscard]] static QString failureOf(const QString &path)
    {
        try {
            waitForTask(BooksBackup::read(path, QStringLiteral("org-1")));
        } catch (const AccountingException &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    }

    QTemporaryDir folder;

private:
    mutable int m_files = 0;
};

TEST_F(BooksBackupTest, ReadRefusesWhatIsNotAVersionOneBackup)
{
    // The order of the checks shows in the messages: version 2 with a list for tables is not a
    // backup at all, while version 2 with a map is a newer one. 1e400 is past the range of a
    // double, so the text is refused as a whole, even where the number stands as the version.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"[1, 2]", kNotABackup},
        {"{not json", kNotABackup},
        {"", kNotABackup},
        {R"({"format":"ozmira-books","version":1,"tables":[]})", kNotABackup},
        {R"({"format":"other","version":1,"tables":{}})", kNotABackup},
        {R"({"version":1,"tables":{}})", kNotABackup},
        {R"({"format":"ozmira-books","version":2,"tables":[]})", kNotABackup},
        {R"({"format":"ozmira-books","version":2,"tables":{}})", kNewer},
        {R"({"format":"ozmira-books","version":0,"tables":{}})", kNewer},
        {R"({"format":"ozmira-books","tables":{}})", kNewer},
        {R"({"format":"ozmira-books","version":"1","tables":{}})", kNewer},
        {"{\"format\":\"ozmira-books\",\"version\":1,\"organizationId\":\"\xff\xfe\",\"tables\":{}}",
         "The file couldn't be read: The file is not UTF-8 text."},
        // Hostile files: nested past the stack of any recursive walk, and numbers out of range.
        {R"({"format":"ozmira-books","version":1,"tables":{"accounts":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}",
         kNotABackup},
        {R"({"format":"ozmira-books","version":1e400,"tables":{}})", kNotABackup},
        {R"({"format":"ozmira-books","version":1,"tables":{"accounts":[{"balanceMinor":-1e400}]}})", kNotABackup},
    };
    for (const auto &[bytes, message] : cases)
        EXPECT_EQ(failureOf(fileWith(bytes)), message) << bytes.toStdString();
}

TEST_F(BooksBackupTest, AByteOrderMarkBeforeTheTextIsPassedOver)
{
    const QByteArray text = R"({"format":"ozmira-books","version":1,"organizationId":"org-1","tables":{"payments":[{}]}})";
    const BooksBackup backup = readOf("\xEF\xBB\xBF" + text);
    EXPECT_FALSE(backup.fromOtherOrganization());
    EXPECT_EQ(backup.count("payments"), 1);
    EXPECT_EQ(backup.text(), text) << "the restore sends the JSON text without the mark";
    // With the mark removed nothing is left, which is refused just as an empty file is.
    EXPECT_EQ(failureOf(fileWith("\xEF\xBB\xBF")), kNotABackup);
    EXPECT_EQ(failureOf(fileWith("\xEF\xBB\xBF\xEF\xBB\xBF" + text)), kNotABackup) << "one mark, not two";
}

TEST_F(BooksBackupTest, AFileLargerThanABackupHoldsIsRefusedUnread)
{
    const QString tooLarge = QStringLiteral("The file couldn't be read: It is larger than 64 MB, more than a books backup holds.");
    // Sparse: the file claims its size without taking the disk, and reading it would take a
    // second and the memory the limit is there to spare.
    QFile file(folder.filePath(QStringLiteral("huge.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(BooksBackup::kMaxFileBytes + 1));
    file.close();
    EXPECT_EQ(failureOf(file.fileName()), tooLarge);

    QByteArray atTheLimit = R"({"format":"ozmira-books","version":1,"tables":{},"pad":")";
    // The padding leaves room for the two closing characters, the quote and the brace, so prefix,
    // padding and ending add up to exactly kMaxFileBytes.
    atTheLimit += QByteArray(BooksBackup::kMaxFileBytes - atTheLimit.size() - 2, 'x') + "\"}";
    ASSERT_EQ(atTheLimit.size(), BooksBackup::kMaxFileBytes);
    EXPECT_EQ(readOf(atTheLimit).text().size(), BooksBackup::kMaxFileBytes) << "the limit itself is read";
    // A trailing space is valid JSON, so only the size can be the reason for this refusal. It
    // shows that fromBytes keeps the limit itself and does not rely on the file check.
    try {
        (void)BooksBackup::fromBytes(atTheLimit + ' ', QStringLiteral("org-1"));
        ADD_FAILURE() << "a text past the limit was read";
    } catch (const AccountingException &error) {
        EXPECT_EQ(error.message(), tooLarge);
    }
}

TEST_F(BooksBackupTest, AMissingFileCannotBeRead)
{
    EXPECT_EQ(failureOf(folder.filePath("nowhere.json")), "The file couldn't be read: No such file or directory");
}

TEST_F(BooksBackupTest, OrganizationIsComparedWithTheOneThatHasTheBooksOpen)
{
    // Only a matching text counts as the own organization; a missing id or the number 1 is treated
    // as foreign.
    EXPECT_FALSE(readOf(R"({"format":"ozmira-books","version":1,"organizationId":"org-1","tables":{}})").fromOtherOrganization());
    EXPECT_TRUE(readOf(R"({"format":"ozmira-books","version":1,"organizationId":"org-2","tables":{}})").fromOtherOrganization());
    EXPECT_TRUE(readOf(R"({"format":"ozmira-books","version":1,"tables":{}})").fromOtherOrganization());
    EXPECT_TRUE(readOf(R"({"format":"ozmira-books","version":1,"organizationId":1,"tables":{}})").fromOtherOrganization());
}

TEST_F(BooksBackupTest, CountsCompanyNameAndExportMoment)
{
    // Only a list counts as a table, so the contacts map gives 0, as the absent payments do. The
    // company name is the first companyName row with a text value: the row with 7 and the entry
    // "odd" are passed over, and "Later" comes too late. An export moment that is no date reads as
    // none.
    const BooksBackup backup = readOf(R"({"format":"ozmira-books","version":1,"organizationId":"org-1","exportedAt":"yesterday",)"
                                      R"("tables":{"accounts":[{},{},{}],"contacts":{"id":1},"settings":[)"
                                      R"({"key":"companyName","value":7},"odd",{"key":"companyName","value":"Acme Signs"},)"
                                      R"({"key":"companyName","value":"Later"}]}})");
    EXPECT_EQ(backup.count("accounts"), 3);
    EXPECT_EQ(backup.count("contacts"), 0);
    EXPECT_EQ(backup.count("payments"), 0);
    EXPECT_EQ(backup.companyName(), "Acme Signs");
    EXPECT_EQ(backup.exportedAt(), std::nullopt);

    const BooksBackup bare = readOf(R"({"format":"ozmira-books","version":1,"tables":{"settings":{"companyName":"x"}}})");
    EXPECT_EQ(bare.companyName(), std::nullopt);
    EXPECT_EQ(readOf(R"({"format":"ozmira-books","version":1,"tables":{"payments":[{}],"payments":{}}})").count("payments"), 0)
        << "a table named twice counts as its last value";
    EXPECT_EQ(bare.exportedAt(), std::nullopt);
    EXPECT_EQ(readOf(R"({"format":"ozmira-books","version":1,"exportedAt":5,"tables":{}})").exportedAt(), std::nullopt);
}

} // namespace
} // namespace oz::accounting
