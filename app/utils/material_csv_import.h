#pragma once
// What the materials workspace makes of a CSV file before it creates anything: the file read
// as UTF-8 and split into rows, the header's columns found by their accepted names, and every
// later row checked into a material to create or a numbered error. A row naming a material
// already held, or one an earlier row of the file names, is an error too, so that every name
// sent is a new one. The whole run is pure and runs on a worker thread.
//
//   MaterialCsvImport result = co_await MaterialCsvImport::readFile(path, heldNames);
#include "enums/measure_type.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz {

// One accepted row: the trimmed name in lower case, the trimmed description (none when the
// file has no such column or the row stops short of it), the type and the minimum (0 when
// empty or not a finite number).
struct MaterialCsvRow {
    QString name;
    std::optional<QString> description;
    MeasureType measureType = MeasureType::item_quantity;
    double minStockLevel = 0;

    friend bool operator==(const MaterialCsvRow &, const MaterialCsvRow &) = default;
};

// A file refused as a whole, as the alert that says so: nothing of it is created.
struct MaterialCsvFault {
    QString title;
    QString message;

    friend bool operator==(const MaterialCsvFault &, const MaterialCsvFault &) = default;
};

// Which rule set reads a file: the workspace's or the phone import's (see checkPhone).
enum class MaterialCsvRules { desktop, phone };

struct MaterialCsvImport {
    // The title of the fault for a header without a required column.
    static inline const QString kMissingColumn = QStringLiteral("Missing Column");
    // The largest file read, checked on its size before a byte is read, and the most rows taken
    // from it. A shop's materials are hundreds; every accepted row becomes a material the lists
    // hold and a part of a request, and splitting the text takes some ten times its size, so a
    // file past these is refused whole, unread, rather than held in memory.
    static constexpr qint64 kMaxFileBytes = 8LL * 1024 * 1024;
    static constexpr qsizetype kMaxRows = 20'000;

    std::vector<MaterialCsvRow> rows; // in file order
    QStringList errors;                // one per rejected row, in file order
    // What an accepted row was taken with that its file did not quite say: a minimum that did
    // not read as a number (0 is used), a name a spreadsheet would run as a formula. In file order.
    QStringList warnings;
    std::optional<MaterialCsvFault> fault;

    // The measure type a cell names: trimmed, blanks turned to "_", lower-cased, looked up.
    [[nodiscard]] static std::optional<MeasureType> parseMT(const std::optional<QString> &cell);
    // The rows of a file, the first its header; `heldNames` are the lower-case names of the
    // materials already there.
    [[nodiscard]] static MaterialCsvImport check(const std::vector<QStringList> &rows, const QSet<QString> &heldNames);
    // The same rows by the phone import's rules: cells trimmed of every Unicode blank and the
    // byte-order mark, a blank or unknown measure type told apart, a negative current stock
    // refused (the stock itself always starts at 0), and the phone's wording throughout.
    [[nodiscard]] static MaterialCsvImport checkPhone(const std::vector<QStringList> &rows, const QSet<QString> &heldNames);
    // Blanks and the byte-order mark taken off both ends of `text`.
    [[nodiscard]] static QString phoneTrim(QStringView text);
    // The bytes of a file: decoded, split and checked by `rules`; past kMaxFileBytes or kMaxRows
    // (header included) refused whole.
    [[nodiscard]] static MaterialCsvImport read(const QByteArray &bytes, const QSet<QString> &heldNames,
                                                MaterialCsvRules rules = MaterialCsvRules::desktop);
    // The file at `path`, read and checked on a worker thread.
    [[nodiscard]] static QCoro::Task<MaterialCsvImport> readFile(QString path, QSet<QString> heldNames,
                                                                 MaterialCsvRules rules = MaterialCsvRules::desktop);
};

} // namespace oz
