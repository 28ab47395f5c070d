// A name from outside suggested in a save dialog is a plain file name: no folders, no control
// or bidirectional characters, not hidden, and a length the file systems take.
#include "toolkit/channels/plain_file_name.h"

#include <gtest/gtest.h>

namespace tk::host {
namespace {

struct PlainNameCase {
    const char *name;
    // A QString rather than a C string, so that a case can hold a nul inside the name.
    QString given;
    QString plain;
};

class PlainFileName : public testing::TestWithParam<PlainNameCase> {};

TEST_P(PlainFileName, KeepsOnlyAPlainNameInTheFolder)
{
    EXPECT_EQ(plainFileName(GetParam().given), GetParam().plain);
}

// Folders go up to the last separator of either kind, so "..\..\Startup\run.bat" gives "run.bat",
// and dots and blanks at the ends go too. When nothing is left, as with ".." or "artwork/", the
// name becomes "file". The nul case passes its length of 10 because the text would otherwise end
// at the nul, after "vin".
INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileName,
    testing::Values(PlainNameCase{"plain", "artwork final.pdf", "artwork final.pdf"},
                    PlainNameCase{"unicode_kept", QString::fromUtf8("l\xC3\xA4nd \xF0\x9F\x96\xA8.png"), QString::fromUtf8("l\xC3\xA4nd \xF0\x9F\x96\xA8.png")},
                    PlainNameCase{"parent_folders", "../../x", "x"},
                    PlainNameCase{"absolute_path", "/etc/passwd", "passwd"},
                    PlainNameCase{"backslashes", "..\\..\\Startup\\run.bat", "run.bat"},
                    PlainNameCase{"only_dots", "..", "file"},
                    PlainNameCase{"trailing_separator", "artwork/", "file"},
                    PlainNameCase{"hidden", ".bashrc", "bashrc"},
                    PlainNameCase{"blanks_and_dots_at_the_ends", "  report.pdf. ", "report.pdf"},
                    PlainNameCase{"empty", "", "file"},
                    PlainNameCase{"control_characters", QStringLiteral("in\nvoice\x01\t.pdf"), "invoice.pdf"},
                    PlainNameCase{"nul", QString::fromUtf16(u"vin\u0000yl.csv", 10), "vinyl.csv"},
                    PlainNameCase{"right_to_left_override", QString::fromUtf16(u"vinyl\u202Egnp.exe"), "vinylgnp.exe"},
                    PlainNameCase{"isolates_and_marks", QString::fromUtf16(u"\u2066a\u2069\u200Fb\u061C.txt"), "ab.txt"},
                    PlainNameCase{"line_separator", QString::fromUtf16(u"a\u2028b.txt"), "ab.txt"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlainFileName, ALongNameIsCutToWhatAFileSystemTakesKeepingItsExtension)
{
    // The stem gives way, not the extension: 251 letters and the 4 bytes of ".pdf" make 255 bytes.
    const QString cut = plainFileName(QString(300, QLatin1Char('a')) + QStringLiteral(".pdf"));
    EXPECT_EQ(cut, QString(251, QLatin1Char('a')) + QStringLiteral(".pdf"));

    // Cut between characters, never inside one: 100 three-byte characters are 300 bytes.
    const QString wide = plainFileName(QString(100, QChar(0x6587)) + QStringLiteral(".txt"));
    // The limit counts UTF-8 bytes, so the QString's own size, 87 here, would not show whether the
    // name fits.
    EXPECT_LE(wide.toUtf8().size(), kMaxFileNameBytes);
    // 83 characters take 249 bytes and ".txt" 4 more, 253 in all. One more character would make
    // 256, past the 255 reached above.
    EXPECT_EQ(wide, QString(83, QChar(0x6587)) + QStringLiteral(".txt"));
}

} // namespace
} // namespace tk::host
