#pragma once
// Splits comma-separated text in the common form (RFC 4180) into rows of text cells: commas
// between cells; a cell in double quotes holds commas and line breaks, two double quotes in it
// standing for one; a line feed ends a row. A carriage return before that line feed stays at
// the end of the row's last cell, for the caller's trimming. An empty line in the middle is a
// row of one empty cell; the line feed at the very end adds no row. Numbers stay text. Files
// are read as UTF-8 with their byte-order mark skipped. Shared by the materials imports.
//
//   const std::vector<QStringList> rows = CsvReader::read(file.readAll()); // throws CsvError
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <stdexcept>
#include <vector>

namespace oz {

// Why a file could not be read into rows; what() is the sentence to show the user.
class CsvError final : public std::runtime_error
{
public:
    enum class Kind { notUtf8, unclosedQuote };

    CsvError(Kind kind, const QString &message);

    [[nodiscard]] Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

class CsvReader final
{
public:
    CsvReader() = delete;

    // Throws CsvError notUtf8, "The file is not UTF-8 text.", on bytes that are not UTF-8.
    [[nodiscard]] static QString decodeUtf8(const QByteArray &bytes);
    // Throws CsvError unclosedQuote, "Row N: a quoted cell is not closed", N the row where the
    // quote opens: such a cell would take the rest of the file as its text.
    [[nodiscard]] static std::vector<QStringList> rows(QStringView text);
    // Both in turn.
    [[nodiscard]] static std::vector<QStringList> read(const QByteArray &bytes);
};

} // namespace oz
