/*
 * Checks the CSV export in two layers: the bytes made from rows of cells, and the export that asks
 * for a path, writes the file and reports in a toast. The byte tests need no window. The export
 * tests run on a page in a navigator with a fake host, whose save path is set before each export
 * because it decides what the save dialog answers; a null path is a cancel. Each export is awaited
 * to its end before the file, the recorded dialogs and the toast are read.
 */
#include "accounting/src/ui/kit/export_csv.h"
#include "components/toast/toast_manager.h"

#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// Drops the three bytes of the UTF-8 byte order mark, so the cases compare only the cell text.
QByteArray csvOf(const std::vector<AcCsvRow> &rows)
{
    return acCsvBytes(rows).mid(3);
}

TEST(AcCsv, TheFileStartsWithAByteOrderMarkAndEndsWithoutALineBreak)
{
    // Rows are joined by CRLF with nothing after the last. The final CRLF here is the separator
    // before the third row, which is empty and adds no text of its own.
    const QByteArray bytes = acCsvBytes({{"Number", "Total"}, {"INV-1", 12.5}, {}});
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.mid(3), "Number,Total\r\nINV-1,12.5\r\n");
}

TEST(AcCsv, CellsAreQuotedOnlyWhenTheyMustBe)
{
    struct Case {
        const char *name;
        QVariant value;
        const char *expected;
    };
    // Two rules meet here. A comma, a quote or a line break puts the cell in quotes and doubles
    // its inner quotes. Text that a spreadsheet could run as a formula gets a leading apostrophe,
    // and a minus sign counts only when the text is not a number: "-500.00" stays, "-2+3+cmd"
    // becomes "'-2+3+cmd". Both can apply, as in the formula and carriage return cases. The csv
    // delimiter is needed because the expected formula text contains the characters that would end
    // a plain raw string.
    const Case cases[] = {
        {"comma", "a,b", R"("a,b")"},
        {"quotes", R"(say "hi")", R"("say ""hi""")"},
        {"line_break", "one\ntwo", "\"one\ntwo\""},
        {"leading_space", " kept", " kept"},
        {"none", QVariant(), ""},
        {"whole_number", 42, "42"},
        {"negative_number", -500.25, "-500.25"},
        {"negative_amount_text", "-500.00", "-500.00"},
        {"formula", R"csv(=HYPERLINK("http://x"))csv", R"csv("'=HYPERLINK(""http://x"")")csv"},
        {"plus", "+1+1", "'+1+1"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"minus_formula", "-2+3+cmd", "'-2+3+cmd"},
        {"tab", "\tx", "'\tx"},
        {"carriage_return", "\rx", "\"'\rx\""},
        {"lone_dash", "-", "'-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(csvOf({{c.value}}), QByteArray(c.expected));
    }
}

// A page on the application's stack, and the host's save dialog answering what the test chose.
class ExportCsvTest : public testing::Test
{
protected:
    ExportCsvTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        navigator.show();
    }
    ~ExportCsvTest() override
    {
        // The toast manager is one instance for the whole process, so a toast left here would be
        // seen by the next test. Pending events then run while the navigator and the host still
        // exist, since members are destroyed after this body.
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    [[nodiscard]] QString pathOf(const QString &name) const { return QDir(host.documentsPath()).filePath(name); }

    // A file that cannot be opened reads as empty, the same as a file without content.
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    oz::test::FakeHost host;
    // Stands before the navigator because members are initialised in the order they are declared
    // and the navigator is built from the key.
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(ExportCsvTest, TheRowsGoToTheChosenFileUnderTheSuggestedName)
{
    const QString path = pathOf("sales.csv");
    host.setSavePath(path);
    oz::test::waitForTask(exportCsv(page, "x", {{"Number", "Total"}, {"INV-1", "1,250.00"}}));
    ASSERT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs()[0].suggestedName, "x.csv");
    EXPECT_EQ(host.fileDialogs()[0].typeGroups, tk::Json::parse(R"([{"label":"CSV","extensions":["csv"]}])"));
    // The amount is text with a comma, so it is quoted; the plain cells are not, and no line break
    // follows the last row.
    EXPECT_EQ(contentOf(path), "\xEF\xBB\xBFNumber,Total\r\nINV-1,\"1,250.00\"");
    EXPECT_EQ(toastText(), "Exported to " + path);

    // The name already ends in .csv and must not get a second ending, unlike "x" above.
    oz::test::waitForTask(exportCsv(page, "y.csv", {}));
    EXPECT_EQ(host.fileDialogs()[1].suggestedName, "y.csv");
    EXPECT_EQ(host.fileDialogs()[1].startFolder, host.documentsPath()) << "the next export opens where the last one went";
}

TEST_F(ExportCsvTest, ASuggestedNameNeverNamesAFolderOrADrive)
{
    host.setSavePath(std::nullopt);
    oz::test::waitForTask(exportCsv(page, R"(ledger-A/1\2:3*?"<>|)", {{"a"}}));
    ASSERT_EQ(host.fileDialogs().size(), 1);
    // Each forbidden character becomes one dash: the slash, the backslash and the colon between
    // the digits, then the six after the 3, which gives six dashes in a row. The dash already in
    // the name is kept.
    EXPECT_EQ(host.fileDialogs()[0].suggestedName, "ledger-A-1-2-3------.csv");
}

TEST_F(ExportCsvTest, ACancelWritesAndShowsNothing)
{
    host.setSavePath(std::nullopt);
    oz::test::waitForTask(exportCsv(page, "x", {{"a"}}));
    EXPECT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(shownAcToast(), nullptr);
    EXPECT_TRUE(QDir(host.documentsPath()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportCsvTest, AFailedWriteSaysWhyAndLeavesWhatWasThere)
{
    // A folder that bears the chosen file's name makes the write fail, and the file inside it
    // shows whether the failed export touched anything.
    const QString folder = pathOf("old.csv");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile old(QDir(folder).filePath("kept.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("before") == 6);
    old.close();
    host.setSavePath(folder);
    oz::test::waitForTask(exportCsv(page, "x", {{"a"}}));
    EXPECT_TRUE(toastText().startsWith("Couldn't export: ")) << toastText().toStdString();
    EXPECT_GT(toastText().size(), QStringLiteral("Couldn't export: ").size()) << "with the system's reason";
    EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
    EXPECT_EQ(contentOf(QDir(folder).filePath("kept.txt")), "before");

    // Here the parent folder does not exist. The export reports that as a failure too.
    host.setSavePath(pathOf("missing/folder/x.csv"));
    oz::test::waitForTask(exportCsv(page, "x", {{"a"}}));
    EXPECT_TRUE(toastText().startsWith("Couldn't export: "));
}

} // namespace
} // namespace oz::accounting
