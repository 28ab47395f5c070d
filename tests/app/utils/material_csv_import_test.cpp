/*
 * Checks how a CSV file of materials becomes rows to import, under desktop and phone rules. The
 * header comes first: without a name or type column the whole file ends in one fault and no rows.
 * Each later row that is not blank is either accepted, perhaps with a warning, or rejected with
 * its first error, and accepted names join the held ones so that later duplicates fail. Reading
 * from disk runs as a task and gives the same kind of result; the phone tests mostly start from
 * decoded text and expect their own wording.
 */
#include "utils/material_csv_import.h"

#include "utils/csv_reader.h"

#include "tests/support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz {
namespace {

MaterialCsvImport importOf(const QByteArray &bytes, const QSet<QString> &held = {})
{
    return MaterialCsvImport::read(bytes, held);
}

// A missing description and an empty one are different results: leave the argument out when the
// row has no such cell, and pass QString() when the cell is there but empty.
MaterialCsvRow importRow(const QString &name, MeasureType type, double minimum = 0, std::optional<QString> description = std::nullopt)
{
    return {.name = name, .description = std::move(description), .measureType = type, .minStockLevel = minimum};
}

struct ImportHeaderCase {
    const char *name;
    QByteArray header;
    std::optional<MaterialCsvFault> fault;
};

class MaterialCsvHeaders : public testing::TestWithParam<ImportHeaderCase>
{
};

TEST_P(MaterialCsvHeaders, FindsTheColumnsByTheirAcceptedNames)
{
    // The same data row follows each header, so the row count shows whether the header was
    // understood.
    const MaterialCsvImport result = importOf(GetParam().header + "\nVinyl,kg,2\n");
    EXPECT_EQ(result.fault, GetParam().fault);
    EXPECT_EQ(result.rows.size(), GetParam().fault ? 0u : 1u);
}

const MaterialCsvFault kNoTypeColumn{"Missing Column", "\"measure type\" column not found."};

// Header cells are trimmed and compared without regard to case, so " Name " and TYPE match, while
// measure-type with a hyphen does not. With both columns missing, name is the one reported.
INSTANTIATE_TEST_SUITE_P(MaterialCsvImport, MaterialCsvHeaders,
                         testing::Values(ImportHeaderCase{"plain", "name,measure_type,min_stock_level", std::nullopt},
                                         ImportHeaderCase{"blanks_and_capitals", " Name ,TYPE,Min Stock", std::nullopt},
                                         ImportHeaderCase{"hyphen", "name,measure-type,min", kNoTypeColumn},
                                         ImportHeaderCase{"no_name_and_no_type", "title,kind,min", MaterialCsvFault{"Missing Column", "\"name\" column not found."}},
                                         ImportHeaderCase{"no_type", "name,unit,min", kNoTypeColumn}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MaterialCsvImport, TheMeasureTypeColumnWinsOverTypeWhereverItStands)
{
    // pcs is no measure type, so a row read from the type column would be rejected; getting
    // kilograms shows that measure_type was used in either order.
    EXPECT_EQ(importOf("type,name,measure_type\npcs,Vinyl,kg\n").rows, std::vector{importRow("vinyl", MeasureType::kilograms)});
    EXPECT_EQ(importOf("measure_type,name,type\nkg,Vinyl,pcs\n").rows, std::vector{importRow("vinyl", MeasureType::kilograms)});
}

TEST(MaterialCsvImport, TheFirstOfTwoEqualHeaderCellsIsTaken)
{
    EXPECT_EQ(importOf("name,type,name\nVinyl,kg,Foam\n").rows, std::vector{importRow("vinyl", MeasureType::kilograms)});
}

TEST(MaterialCsvImport, MeasureTypesAreReadByTheirNamesInAnyCase)
{
    // Blanks around the cell and letter case are ignored, but near misses such as KGS or m give no
    // type. An absent cell gives none either, just like an empty one.
    const std::pair<std::optional<QString>, std::optional<MeasureType>> cases[] = {
        {QStringLiteral("running_meter"), MeasureType::running_meter}, {QStringLiteral("Running Meter"), MeasureType::running_meter},
        {QStringLiteral(" runningmeter "), MeasureType::running_meter}, {QStringLiteral("Quantity"), MeasureType::item_quantity},
        {QStringLiteral("item quantity"), MeasureType::item_quantity},  {QStringLiteral("L"), MeasureType::liters},
        {QStringLiteral("liter"), MeasureType::liters},                 {QStringLiteral("KG"), MeasureType::kilograms},
        {QStringLiteral("kilogram"), MeasureType::kilograms},           {QStringLiteral("sqm"), MeasureType::square_meter},
        {QStringLiteral("Square Meter"), MeasureType::square_meter},    {QStringLiteral("pcs"), std::nullopt},
        {QStringLiteral("m"), std::nullopt},                            {QStringLiteral("KGS"), std::nullopt},
        {QStringLiteral(""), std::nullopt},                             {std::nullopt, std::nullopt},
    };
    for (const auto &[cell, type] : cases) {
        SCOPED_TRACE(cell.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(MaterialCsvImport::parseMT(cell), type);
    }
}

TEST(MaterialCsvImport, EachRejectedRowGetsItsFirstErrorUnderItsRowNumber)
{
    // The header is row 1, and skipped blank rows still count towards the numbers. The name is
    // checked before the type: row 5 fails on both and reports just the missing name. The carriage
    // return in row 7 counts as blank.
    const MaterialCsvImport result = importOf("name,measure_type,description,min_stock_level\n"
                                              ",kg,,\n"              // row 2: no name
                                              "Vinyl,pcs,,\n"        // row 3: a type that is none
                                              "\n"                   // row 4: blank, skipped
                                              ",pcs,,\n"             // row 5: no name, and a bad type
                                              "Foam,kg,,-1\n"        // row 6: a negative minimum
                                              " , ,\r\n"             // row 7: blanks only, skipped
                                              "Card,m,,\n");         // row 8
    EXPECT_EQ(result.errors, (QStringList{"Row 2: name is required", "Row 3: invalid measure type", "Row 5: name is required",
                                          "Row 6: min stock cannot be negative", "Row 8: invalid measure type"}));
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(result.fault);
}

TEST(MaterialCsvImport, AcceptedRowsWarnOfAMinimumThatIsNoNumberAndOfANameThatRunsAsAFormula)
{
    // A warning does not cost a row its place: all nine are accepted. The quotes keep 1,5 in one
    // cell; without them the comma would split it. Exponents are read and hexadecimal is not, so
    // 1e3 gives 1000 and 0x10 gives 0.
    const MaterialCsvImport result = importOf("name,type,min stock\n"
                                              "Vinyl,kg,\"1,5\"\n"  // 2
                                              "Foam,kg,0x10\n"       // 3
                                              "Card,kg,NaN\n"        // 4
                                              "=SUM(A1),kg,2\n"      // 5
                                              "+Board,kg,\n"         // 6
                                              "@Mesh,kg,1e3\n"       // 7
                                              "-Tape,kg,\n"          // 8
                                              "-5,kg,2.5\n"          // 9: a number, and a minimum that reads
                                              "Ink,kg, \n");         // 10: a blank minimum is 0 without a word
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.warnings, (QStringList{"Row 2: min stock \"1,5\" is not a number, 0 used",
                                            "Row 3: min stock \"0x10\" is not a number, 0 used",
                                            "Row 4: min stock \"NaN\" is not a number, 0 used",
                                            "Row 5: name \"=sum(a1)\" starts like a spreadsheet formula",
                                            "Row 6: name \"+board\" starts like a spreadsheet formula",
                                            "Row 7: name \"@mesh\" starts like a spreadsheet formula",
                                            "Row 8: name \"-tape\" starts like a spreadsheet formula"}));
    ASSERT_EQ(result.rows.size(), 9u);
    // Index i is file row i + 2, so these are the three unreadable minimums and the three blank
    // ones.
    for (const size_t at : {0u, 1u, 2u, 4u, 6u, 8u})
        EXPECT_EQ(result.rows[at].minStockLevel, 0) << at;
    EXPECT_EQ(result.rows[5].minStockLevel, 1000);
    EXPECT_EQ(result.rows[7].minStockLevel, 2.5);
}

TEST(MaterialCsvImport, ARefusedRowGetsNoWarning)
{
    // The row has a formula-like name, a bad type and an unreadable minimum, yet only the error is
    // reported.
    const MaterialCsvImport result = importOf("name,type,min stock\n=x,pcs,abc\n");
    EXPECT_EQ(result.errors, QStringList{"Row 2: invalid measure type"});
    EXPECT_TRUE(result.warnings.isEmpty());
}

TEST(MaterialCsvImport, AcceptedRowsKeepTheirTrimmedLowerCaseNameDescriptionAndMinimum)
{
    // Lines end in CR LF and the reader leaves the carriage return on the last cell, so 2.5 and
    // liters are understood only because cells are trimmed. -Infinity is treated as no number and
    // becomes 0, not as a negative minimum that would reject the row.
    const MaterialCsvImport result = importOf("name,type,description,min stock level\r\n"
                                              " Vinyl Gloss ,Running Meter, Shiny ,2.5\r\n"
                                              "Foam,kg,,abc\r\n"
                                              "Card,l,,\r\n"
                                              "Paper,sqm,,NaN\r\n"
                                              "Film,sqm,,-Infinity\r\n"
                                              "Ink,liters\r\n");
    EXPECT_EQ(result.errors, QStringList());
    EXPECT_EQ(result.rows, (std::vector{importRow("vinyl gloss", MeasureType::running_meter, 2.5, QStringLiteral("Shiny")),
                                        importRow("foam", MeasureType::kilograms, 0, QString()),
                                        importRow("card", MeasureType::liters, 0, QString()),
                                        importRow("paper", MeasureType::square_meter, 0, QString()),
                                        importRow("film", MeasureType::square_meter, 0, QString()),
                                        // Stops short of the description column: no description at all.
                                        importRow("ink", MeasureType::liters)}));
}

TEST(MaterialCsvImport, WithoutADescriptionColumnNoRowHasADescription)
{
    EXPECT_EQ(importOf("name,type\nVinyl,kg\n").rows, std::vector{importRow("vinyl", MeasureType::kilograms)});
}

TEST(MaterialCsvImport, ANameAlreadyHeldOrTakenByAnEarlierRowIsAnError)
{
    // Names are compared in lower case: VINYL clashes with the held vinyl, and foam in row 5 with
    // Foam in row 3.
    const MaterialCsvImport result = importOf("name,type\nVINYL,kg\nFoam,kg\n,kg\nfoam,l\nCard,pcs\ncard,kg\n", {QStringLiteral("vinyl")});
    EXPECT_EQ(result.errors, (QStringList{"Row 2: \"vinyl\" already exists", "Row 4: name is required", "Row 5: \"foam\" already exists",
                                          "Row 6: invalid measure type"}));
    // The rejected "Card" of row 6 takes no name: row 7's is new.
    EXPECT_EQ(result.rows, (std::vector{importRow("foam", MeasureType::kilograms), importRow("card", MeasureType::kilograms)}));
}

TEST(MaterialCsvImport, AFileRefusedAsAWholeIsOneFaultAndNoRow)
{
    // The last two files have a good Vinyl row before the damage, and it is dropped too: a file
    // that cannot be read in full gives nothing.
    const std::pair<QByteArray, MaterialCsvFault> cases[] = {
        {"", {"Empty CSV", "The CSV file appears to be empty."}},
        {"\xEF\xBB\xBF", {"Empty CSV", "The CSV file appears to be empty."}},
        {"name,type\nVinyl,kg\n\xC3\x28\n", {"Unreadable file", "The file is not UTF-8 text."}},
        {"name,type\nVinyl,kg\n\"Foam,kg\nCard,kg\n", {"Unreadable file", "Row 3: a quoted cell is not closed"}},
    };
    for (const auto &[bytes, fault] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const MaterialCsvImport result = importOf(bytes);
        EXPECT_EQ(result.fault, fault);
        EXPECT_TRUE(result.rows.empty());
        EXPECT_TRUE(result.errors.isEmpty());
    }
}

TEST(MaterialCsvImport, ANameWithControlOrTextDirectionCharactersIsRefused)
{
    // The lengths 10 and 7 are given because a plain literal would end at its first NUL. The
    // isolate's bytes and foam are separate literals, as the f would otherwise be taken as another
    // hex digit of the escape.
    const QByteArray file = QByteArray("name,type\n") + QByteArray("vin\0yl,kg\n", 10) + QByteArray("\0\0\0,kg\n", 7)
                            + "vinyl\xE2\x80\xAEgnp.exe,kg\n"   // a right-to-left override
                            + "\xE2\x81\xA6" "foam\xE2\x81\xA9,kg\n" // an isolate around the name
                            + "\"card\x1B[31m\",kg\n"             // an escape
                            + "Caf\xC3\xA9 m\xC3\xA1t,kg\n";        // letters of any script are names
    for (const MaterialCsvRules rules : {MaterialCsvRules::desktop, MaterialCsvRules::phone}) {
        const MaterialCsvImport result = MaterialCsvImport::read(file, {}, rules);
        SCOPED_TRACE(rules == MaterialCsvRules::desktop ? "desktop" : "phone");
        QStringList expected;
        // Row 3's name is nothing but NUL characters; it is refused for them rather than reported
        // as missing.
        for (const int row : {2, 3, 4, 5, 6})
            expected.append(QStringLiteral("Row %1: name holds control or text-direction characters").arg(row));
        EXPECT_EQ(result.errors, expected);
        ASSERT_EQ(result.rows.size(), 1u);
        EXPECT_EQ(result.rows[0].name, QString::fromUtf8("caf\xC3\xA9 m\xC3\xA1t"));
    }
}

TEST(MaterialCsvImport, AFileLargerThanTheBudgetIsRefusedWhole)
{
    const MaterialCsvFault tooManyRows{"File too large",
                                       "The CSV file has more than 20,000 rows. Split it into smaller files and import them one at a time."};
    const MaterialCsvFault tooManyBytes{"File too large",
                                        "The CSV file has more than 8 MB. Split it into smaller files and import them one at a time."};
    // The header counts towards the limit. One header and kMaxRows - 1 materials fill it exactly,
    // and a single further row turns the whole file into a fault instead of being cut off.
    QByteArray atTheLimit = "name,type\n";
    for (int row = 1; row < MaterialCsvImport::kMaxRows; ++row)
        atTheLimit += "m" + QByteArray::number(row) + ",kg\n";
    EXPECT_EQ(importOf(atTheLimit).rows.size(), std::size_t(MaterialCsvImport::kMaxRows - 1));
    EXPECT_EQ(importOf(atTheLimit + "one more,kg\n").fault, tooManyRows);
    // Commas without a line feed make one row, so the byte limit is what refuses this input.
    EXPECT_EQ(importOf(QByteArray(MaterialCsvImport::kMaxFileBytes + 1, ',')).fault, tooManyBytes);

    // A file past the limit is refused on its size, unread (sparse: it takes no disk).
    QTemporaryDir folder;
    // The temporary folder is deleted with its contents when it goes out of scope, so the wait
    // below has to finish first.
    QFile file(folder.filePath("huge.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name,type\nVinyl,kg\n");
    ASSERT_TRUE(file.resize(MaterialCsvImport::kMaxFileBytes + 1));
    file.close();
    EXPECT_EQ(test::waitForTask(MaterialCsvImport::readFile(file.fileName(), {})).fault, tooManyBytes);
}

TEST(MaterialCsvImport, AHeaderAloneGivesNothingAndNoFault)
{
    // A header without materials is not the empty-file fault; it shows as a result with no rows,
    // no errors and no fault.
    const MaterialCsvImport result = importOf("name,type\n\n");
    EXPECT_FALSE(result.fault);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(result.errors.isEmpty());
}

TEST(MaterialCsvImport, AFileIsReadOnAWorker)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("materials.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name,type\nVinyl,kg\n");
    // Closing writes out what QFile still buffers, so the task sees the whole file.
    file.close();
    EXPECT_EQ(test::waitForTask(MaterialCsvImport::readFile(file.fileName(), {})).rows, std::vector{importRow("vinyl", MeasureType::kilograms)});

    // A file that is not there comes back as a fault in the result, not as an exception from the
    // task.
    const MaterialCsvImport missing = test::waitForTask(MaterialCsvImport::readFile(folder.filePath("gone.csv"), {}));
    ASSERT_TRUE(missing.fault);
    EXPECT_EQ(missing.fault->title, "Unreadable file");
}

// Takes text that is already decoded, so the UTF-8 and size checks on raw bytes play no part here.
MaterialCsvImport phoneImportOf(const QString &text, const QSet<QString> &held = {})
{
    return MaterialCsvImport::checkPhone(CsvReader::rows(text), held);
}

TEST(PhoneMaterialCsvImport, HeadersAreFoundThroughTheByteOrderMarkAndUnicodeBlanks)
{
    // The mark and the blank before Name, and the no-break space after it, must not hide the
    // column. The measure type column wins over TYPE, giving sqm, and the first name column wins
    // over the last.
    const MaterialCsvImport bom = phoneImportOf(QStringLiteral("\uFEFF Name \u00A0,TYPE,measure type,name\nVinyl Gloss,kg,sqm,other\n"));
    ASSERT_EQ(bom.rows.size(), 1u);
    EXPECT_EQ(bom.rows.front().name, "vinyl gloss");
    EXPECT_EQ(bom.rows.front().measureType, MeasureType::square_meter);
    // Wide and thin Unicode spaces and the carriage return go from the ends; the space between x
    // and y stays.
    EXPECT_EQ(MaterialCsvImport::phoneTrim(QStringLiteral("\u3000\u2009x y\u205F\r")), "x y");
}

TEST(PhoneMaterialCsvImport, EachRejectedRowGetsThePhonesWordsUnderItsPositionInTheFile)
{
    // Rows may stop early: Mesh ends before the description, so it has none. Row 5 takes the name
    // mesh although its minimum earned a warning, and so row 10 is rejected. In row 9 the current
    // stock nan passes without a word, while the minimum inf is replaced by 0 with a warning.
    const MaterialCsvImport result = phoneImportOf(QStringLiteral(
        "name,measure type,current stock,min stock level,description\n"
        "Vinyl,KGS\n"            // 2
        "Canvas,kg,-5\n"         // 3
        "\n"                     // 4, blank
        "Mesh,Square Meter,25,abc\n" // 5
        "Film,l,0,-1\n"          // 6
        ",kg\n"                  // 7
        "Tape,\n"                // 8
        "Ink,l,nan,inf\n"        // 9
        "mesh,kg\n"));           // 10
    EXPECT_EQ(result.errors, (QStringList{
                                 "Row 2: Invalid measure type \"kgs\". Valid options: running_meter, item_quantity, liters, kilograms, square_meter",
                                 "Row 3: Current stock cannot be negative",
                                 "Row 6: Min stock level cannot be negative",
                                 "Row 7: Name is required",
                                 "Row 8: Measure type is required",
                                 "Row 10: \"mesh\" already exists",
                             }));
    EXPECT_EQ(result.warnings, (QStringList{"Row 5: Min stock level \"abc\" is not a number, 0 used",
                                            "Row 9: Min stock level \"inf\" is not a number, 0 used"}));
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0], importRow("mesh", MeasureType::square_meter, 0, std::nullopt));
    EXPECT_EQ(result.rows[1], importRow("ink", MeasureType::liters, 0, std::nullopt));
}

TEST(PhoneMaterialCsvImport, FilesRefusedAsAWholeSaySoInThePhonesWords)
{
    EXPECT_EQ(phoneImportOf(QString()).fault, (MaterialCsvFault{"Empty CSV", "The CSV file is empty."}));
    EXPECT_EQ(phoneImportOf(QStringLiteral("desc,type\nx,kg\n")).fault,
              (MaterialCsvFault{"Missing Column", "Required column \"name\" not found in CSV file."}));
    EXPECT_EQ(phoneImportOf(QStringLiteral("name,desc\nx,y\n")).fault,
              (MaterialCsvFault{"Missing Column", "Required column \"measure type\" not found in CSV file."}));
    const MaterialCsvImport headerOnly = phoneImportOf(QStringLiteral("name,type\n"));
    EXPECT_FALSE(headerOnly.fault);
    EXPECT_TRUE(headerOnly.rows.empty());
    EXPECT_TRUE(headerOnly.errors.isEmpty());
}

} // namespace
} // namespace oz
