#include "utils/material_csv_import.h"

#include "core/api/reply_decoding.h"
#include "utils/csv_reader.h"

#include <toolkit/text/hidden_characters.h>
#include <toolkit/text/spreadsheet_formula.h>

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace oz {
namespace {

struct MaterialCsvField {
    std::vector<QLatin1StringView> names; // tried in this order, the first one present wins
};

const MaterialCsvField kMaterialCsvName{{QLatin1StringView("name")}};
const MaterialCsvField kMaterialCsvType{{QLatin1StringView("measure type"), QLatin1StringView("measuretype"),
                                         QLatin1StringView("measure_type"), QLatin1StringView("type")}};
const MaterialCsvField kMaterialCsvDescription{{QLatin1StringView("description"), QLatin1StringView("desc")}};
const MaterialCsvField kMaterialCsvMinimum{{QLatin1StringView("min stock level"), QLatin1StringView("minstocklevel"),
                                            QLatin1StringView("min_stock_level"), QLatin1StringView("min stock"),
                                            QLatin1StringView("minstock"), QLatin1StringView("min_stock"),
                                            QLatin1StringView("minimum stock")}};

const MaterialCsvField kMaterialCsvStock{{QLatin1StringView("current stock"), QLatin1StringView("currentstock"),
                                          QLatin1StringView("current_stock"), QLatin1StringView("stock")}};

const std::array<std::pair<QLatin1StringView, MeasureType>, 14> kMaterialCsvTypes{{
    {QLatin1StringView("running_meter"), MeasureType::running_meter},
    {QLatin1StringView("runningmeter"), MeasureType::running_meter},
    {QLatin1StringView("item_quantity"), MeasureType::item_quantity},
    {QLatin1StringView("itemquantity"), MeasureType::item_quantity},
    {QLatin1StringView("quantity"), MeasureType::item_quantity},
    {QLatin1StringView("liters"), MeasureType::liters},
    {QLatin1StringView("liter"), MeasureType::liters},
    {QLatin1StringView("l"), MeasureType::liters},
    {QLatin1StringView("square_meter"), MeasureType::square_meter},
    {QLatin1StringView("squaremeter"), MeasureType::square_meter},
    {QLatin1StringView("sqm"), MeasureType::square_meter},
    {QLatin1StringView("kilograms"), MeasureType::kilograms},
    {QLatin1StringView("kilogram"), MeasureType::kilograms},
    {QLatin1StringView("kg"), MeasureType::kilograms},
}};

const QString kMaterialCsvUnreadable = QStringLiteral("Unreadable file");
const QString kMaterialCsvTooLarge = QStringLiteral("File too large");

MaterialCsvImport refusedCsv(const QString &title, const QString &message)
{
    MaterialCsvImport refused;
    refused.fault = MaterialCsvFault{title, message};
    return refused;
}

MaterialCsvImport tooLargeCsv(const QString &limit)
{
    return refusedCsv(kMaterialCsvTooLarge, QStringLiteral("The CSV file has more than ") + limit
                                                + QStringLiteral(". Split it into smaller files and import them one at a time."));
}

MaterialCsvImport csvOverBytes()
{
    return tooLargeCsv(QString::number(MaterialCsvImport::kMaxFileBytes / (1024 * 1024)) + QStringLiteral(" MB"));
}

// The row error for a name that carries characters a reader cannot see, or null: such a name
// would be stored and shown as something other than what it reads as.
std::optional<QString> hiddenCharactersIn(const QString &name, const QString &prefix)
{
    if (!tk::holdsHiddenCharacters(name))
        return std::nullopt;
    return prefix + QStringLiteral("name holds control or text-direction characters");
}

// The position of the field's column, or -1.
qsizetype materialCsvColumn(const QStringList &header, const MaterialCsvField &field)
{
    for (const QLatin1StringView name : field.names) {
        if (const qsizetype at = header.indexOf(name); at >= 0)
            return at;
    }
    return -1;
}

std::optional<QString> materialCsvCell(const QStringList &row, qsizetype column)
{
    if (column < 0 || column >= row.size())
        return std::nullopt;
    return row[column].trimmed();
}

// A decimal number; anything else, the words for infinity and not-a-number included, is 0, so
// that no request carries a value the server cannot read.
double materialCsvNumber(const std::optional<QString> &cell)
{
    bool ok = false;
    const double value = cell.value_or(QString()).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// The words a rule set uses for the two warnings of an accepted row.
struct MaterialCsvWording {
    QString minimum;
    QString name;
};

const MaterialCsvWording kDesktopWording{QStringLiteral("min stock"), QStringLiteral("name")};
const MaterialCsvWording kPhoneWording{QStringLiteral("Min stock level"), QStringLiteral("Name")};

// The warnings of a row accepted as `stored` with its minimum cell `minimumCell`.
void warnOfAcceptedRow(const QString &stored, const std::optional<QString> &minimumCell, const QString &prefix,
                       const MaterialCsvWording &wording, QStringList &warnings)
{
    if (minimumCell && !minimumCell->isEmpty()) {
        bool ok = false;
        const double value = minimumCell->toDouble(&ok);
        if (!ok || !std::isfinite(value))
            warnings.append(prefix + wording.minimum + QStringLiteral(" \"") + *minimumCell + QStringLiteral("\" is not a number, 0 used"));
    }
    if (tk::readsAsSpreadsheetFormula(stored))
        warnings.append(prefix + wording.name + QStringLiteral(" \"") + stored + QStringLiteral("\" starts like a spreadsheet formula"));
}

bool materialCsvBlank(const QStringList &row)
{
    return std::ranges::all_of(row, [](const QString &cell) { return cell.trimmed().isEmpty(); });
}

bool phoneCsvBlank(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A)
        || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

std::optional<QString> phoneCsvCell(const QStringList &row, qsizetype column)
{
    if (column < 0 || column >= row.size())
        return std::nullopt;
    return MaterialCsvImport::phoneTrim(row[column]);
}

QString phoneCsvMissing(const QString &column)
{
    return QStringLiteral("Required column \"") + column + QStringLiteral("\" not found in CSV file.");
}

} // namespace

QString MaterialCsvImport::phoneTrim(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && phoneCsvBlank(text[begin]))
        ++begin;
    while (end > begin && phoneCsvBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

MaterialCsvImport MaterialCsvImport::checkPhone(const std::vector<QStringList> &rows, const QSet<QString> &heldNames)
{
    MaterialCsvImport result;
    if (rows.empty()) {
        result.fault = MaterialCsvFault{QStringLiteral("Empty CSV"), QStringLiteral("The CSV file is empty.")};
        return result;
    }
    QStringList header;
    header.reserve(rows.front().size());
    for (const QString &cell : rows.front())
        header.append(phoneTrim(cell.toLower()));
    const qsizetype nameAt = materialCsvColumn(header, kMaterialCsvName);
    const qsizetype typeAt = materialCsvColumn(header, kMaterialCsvType);
    if (nameAt < 0 || typeAt < 0) {
        result.fault = MaterialCsvFault{kMissingColumn,
                                        phoneCsvMissing(nameAt < 0 ? QStringLiteral("name") : QStringLiteral("measure type"))};
        return result;
    }
    const qsizetype descriptionAt = materialCsvColumn(header, kMaterialCsvDescription);
    const qsizetype minimumAt = materialCsvColumn(header, kMaterialCsvMinimum);
    const qsizetype stockAt = materialCsvColumn(header, kMaterialCsvStock);

    QSet<QString> taken = heldNames;
    for (size_t index = 1; index < rows.size(); ++index) {
        const QStringList &row = rows[index];
        if (std::ranges::all_of(row, [](const QString &cell) { return phoneTrim(cell).isEmpty(); }))
            continue;
        const QString prefix = QStringLiteral("Row ") + QString::number(index + 1) + QStringLiteral(": ");
        const std::optional<QString> name = phoneCsvCell(row, nameAt);
        if (!name || name->isEmpty()) {
            result.errors.append(prefix + QStringLiteral("Name is required"));
            continue;
        }
        if (const std::optional<QString> hidden = hiddenCharactersIn(*name, prefix)) {
            result.errors.append(*hidden);
            continue;
        }
        const std::optional<QString> typeCell = phoneCsvCell(row, typeAt);
        if (!typeCell || typeCell->isEmpty()) {
            result.errors.append(prefix + QStringLiteral("Measure type is required"));
            continue;
        }
        const std::optional<MeasureType> type = parseMT(phoneTrim(typeCell->toLower()));
        if (!type) {
            result.errors.append(prefix + QStringLiteral("Invalid measure type \"") + typeCell->toLower()
                                 + QStringLiteral("\". Valid options: running_meter, item_quantity, liters, kilograms, square_meter"));
            continue;
        }
        if (materialCsvNumber(phoneCsvCell(row, stockAt)) < 0) {
            result.errors.append(prefix + QStringLiteral("Current stock cannot be negative"));
            continue;
        }
        const std::optional<QString> minimumCell = phoneCsvCell(row, minimumAt);
        const double minimum = materialCsvNumber(minimumCell);
        if (minimum < 0) {
            result.errors.append(prefix + QStringLiteral("Min stock level cannot be negative"));
            continue;
        }
        QString stored = name->toLower();
        if (taken.contains(stored)) {
            result.errors.append(prefix + QStringLiteral("\"") + stored + QStringLiteral("\" already exists"));
            continue;
        }
        taken.insert(stored);
        warnOfAcceptedRow(stored, minimumCell, prefix, kPhoneWording, result.warnings);
        result.rows.push_back({.name = std::move(stored),
                               .description = phoneCsvCell(row, descriptionAt),
                               .measureType = *type,
                               .minStockLevel = minimum});
    }
    return result;
}

std::optional<MeasureType> MaterialCsvImport::parseMT(const std::optional<QString> &cell)
{
    if (!cell)
        return std::nullopt;
    QString key = cell->trimmed();
    for (QChar &c : key) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    key = key.toLower();
    for (const auto &[name, type] : kMaterialCsvTypes) {
        if (key == name)
            return type;
    }
    return std::nullopt;
}

MaterialCsvImport MaterialCsvImport::check(const std::vector<QStringList> &rows, const QSet<QString> &heldNames)
{
    MaterialCsvImport result;
    if (rows.empty()) {
        result.fault = MaterialCsvFault{QStringLiteral("Empty CSV"), QStringLiteral("The CSV file appears to be empty.")};
        return result;
    }
    QStringList header;
    header.reserve(rows.front().size());
    for (const QString &cell : rows.front())
        header.append(cell.toLower().trimmed());
    const qsizetype nameAt = materialCsvColumn(header, kMaterialCsvName);
    const qsizetype typeAt = materialCsvColumn(header, kMaterialCsvType);
    if (nameAt < 0 || typeAt < 0) {
        result.fault = MaterialCsvFault{kMissingColumn, nameAt < 0 ? QStringLiteral("\"name\" column not found.")
                                                                                  : QStringLiteral("\"measure type\" column not found.")};
        return result;
    }
    const qsizetype descriptionAt = materialCsvColumn(header, kMaterialCsvDescription);
    const qsizetype minimumAt = materialCsvColumn(header, kMaterialCsvMinimum);

    QSet<QString> taken = heldNames;
    for (size_t index = 1; index < rows.size(); ++index) {
        const QStringList &row = rows[index];
        if (materialCsvBlank(row))
            continue;
        const QString number = QString::number(index + 1);
        const std::optional<QString> name = materialCsvCell(row, nameAt);
        if (!name || name->isEmpty()) {
            result.errors.append(QStringLiteral("Row ") + number + QStringLiteral(": name is required"));
            continue;
        }
        if (const std::optional<QString> hidden = hiddenCharactersIn(*name, QStringLiteral("Row ") + number + QStringLiteral(": "))) {
            result.errors.append(*hidden);
            continue;
        }
        const std::optional<MeasureType> type = parseMT(materialCsvCell(row, typeAt));
        if (!type) {
            result.errors.append(QStringLiteral("Row ") + number + QStringLiteral(": invalid measure type"));
            continue;
        }
        const std::optional<QString> minimumCell = materialCsvCell(row, minimumAt);
        const double minimum = materialCsvNumber(minimumCell);
        if (minimum < 0) {
            result.errors.append(QStringLiteral("Row ") + number + QStringLiteral(": min stock cannot be negative"));
            continue;
        }
        QString stored = name->toLower();
        if (taken.contains(stored)) {
            result.errors.append(QStringLiteral("Row ") + number + QStringLiteral(": \"") + stored + QStringLiteral("\" already exists"));
            continue;
        }
        taken.insert(stored);
        warnOfAcceptedRow(stored, minimumCell, QStringLiteral("Row ") + number + QStringLiteral(": "), kDesktopWording, result.warnings);
        result.rows.push_back({.name = std::move(stored),
                               .description = materialCsvCell(row, descriptionAt),
                               .measureType = *type,
                               .minStockLevel = minimum});
    }
    return result;
}

MaterialCsvImport MaterialCsvImport::read(const QByteArray &bytes, const QSet<QString> &heldNames, MaterialCsvRules rules)
{
    if (bytes.size() > kMaxFileBytes)
        return csvOverBytes();
    try {
        const std::vector<QStringList> rows = CsvReader::read(bytes);
        if (qsizetype(rows.size()) > kMaxRows)
            return tooLargeCsv(QLocale(QLocale::English).toString(kMaxRows) + QStringLiteral(" rows"));
        return rules == MaterialCsvRules::phone ? checkPhone(rows, heldNames) : check(rows, heldNames);
    } catch (const CsvError &error) {
        return refusedCsv(kMaterialCsvUnreadable, QString::fromUtf8(error.what()));
    }
}

QCoro::Task<MaterialCsvImport> MaterialCsvImport::readFile(QString path, QSet<QString> heldNames, MaterialCsvRules rules)
{
    return onWorkerThread([path = std::move(path), heldNames = std::move(heldNames), rules] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return refusedCsv(kMaterialCsvUnreadable, QStringLiteral("The file could not be opened: ") + file.errorString());
        // Refused on its size, unread; one byte past the size is read, so that read() refuses a
        // file that grew past the limit since.
        if (file.size() > kMaxFileBytes)
            return csvOverBytes();
        return read(file.read(file.size() + 1), heldNames, rules);
    });
}

} // namespace oz
