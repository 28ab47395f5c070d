/*
 * Decodes the values of one JSON object by key, turning each failure into a DecodeError that names
 * the record and the key. The typed readers go through read, which fetches the value, converts it
 * and translates the WireProblem a converter throws; the optional ones first check for presence
 * and then call the same reader. The lookups share a position that moves with every hit, so
 * reading changes the object and none of the readers is const. The two free functions at the end
 * apply the same conversions to a value that stands alone.
 */
#include "accounting/src/services/report_object.h"

#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/domain/dates.h"

#include "core/wire/json_value.h"

#include <limits>

namespace oz::accounting {
namespace {

// Integers from any number: a real is truncated toward zero by the wire serializer.
qint64 integerOf(const tk::Json &json)
{
    // Must come before the signed read: 9223372036854775808 is one above the qint64 maximum and
    // would turn into a negative number there.
    if (json.is_number_unsigned() && json.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        throw WireProblem{"is out of the integer range"};
    if (json.is_number_integer())
        return json.get<qint64>();
    // A real such as 2.9 ends up here and gives 2, and -2.9 gives -2.
    if (json.is_number_float())
        return wireSerializer().readInteger(json);
    throw WireProblem{std::string("must be a number, got ") + jsonKindName(json)};
}

// A day key or ISO-8601 text, as the wire serializer reads it. A day key is turned into its day
// directly: the serializer's way through a local date-time asks the time zone on every value,
// which a reply of many thousand lines feels.
QDate dayOf(const tk::Json &json)
{
    if (json.is_number_integer()) {
        const qint64 key = integerOf(json);
        // fromDayKey takes an int, so the range is checked before the cast. A larger integer is
        // left to the serializer below, as text is.
        if (key >= std::numeric_limits<int>::min() && key <= std::numeric_limits<int>::max())
            return fromDayKey(int(key));
    }
    return wireSerializer().readDateTime(json).date();
}

// Throws a DecodeError itself rather than a WireProblem, because the constructor calls it outside
// read, where nothing would translate one. The result refers into `json` and copies nothing.
const tk::Json::object_t &objectOf(const tk::Json &json, const char *record)
{
    if (!json.is_object())
        throw DecodeError(record, {}, std::string("must be an object, got ") + jsonKindName(json));
    return json.get_ref<const tk::Json::object_t &>();
}

} // namespace

// Keeps a reference to the members of `json`, so that value must outlive this object.
ReportObject::ReportObject(const tk::Json &json, const char *record) : m_members(objectOf(json, record)), m_record(record) {}

// Walks the members once round, starting after the last hit. With three members and the last one
// just found, m_next is 3, and the next search starts at (3 + 0) % 3 = 0. An empty object never
// enters the loop, so there is no division by zero.
const tk::Json *ReportObject::find(std::string_view key)
{
    const std::size_t size = m_members.size();
    for (std::size_t step = 0; step < size; ++step) {
        const std::size_t at = (m_next + step) % size;
        // Not m_members[at]: the map's own operator[] takes a key and hides the vector's.
        const auto &[name, value] = *(m_members.begin() + std::ptrdiff_t(at));
        if (name == key) {
            m_next = at + 1;
            return &value;
        }
    }
    // A miss leaves m_next alone, so an absent key does not disturb the place for the next one.
    return nullptr;
}

template<class T>
std::optional<T> ReportObject::ifPresent(std::string_view key, T (ReportObject::*read)(std::string_view))
{
    if (!optionalValue(key))
        return std::nullopt;
    return (this->*read)(key);
}

// The value is fetched outside the try, as value already throws a complete DecodeError. The return
// type is deduced, so this definition has to stay above the readers that use it.
template<class Read>
auto ReportObject::read(std::string_view key, Read &&convert)
{
    const tk::Json &json = value(key);
    try {
        return convert(json);
    } catch (const WireProblem &problem) {
        fail(key, problem.text);
    }
}

const tk::Json &ReportObject::value(std::string_view key)
{
    const tk::Json *found = find(key);
    if (!found)
        fail(key, "is missing");
    // Null gets its own message here, before a converter could report it as a wrong type.
    if (found->is_null())
        fail(key, "must not be null");
    return *found;
}

const tk::Json *ReportObject::optionalValue(std::string_view key)
{
    const tk::Json *found = find(key);
    return found && !found->is_null() ? found : nullptr;
}

qint64 ReportObject::integer(std::string_view key)
{
    return read(key, integerOf);
}

std::optional<qint64> ReportObject::optionalInteger(std::string_view key)
{
    return ifPresent(key, &ReportObject::integer);
}

// Accepts whole numbers as well, so 5 reads as 5.0; a text such as "5" is refused.
double ReportObject::real(std::string_view key)
{
    return read(key, [](const tk::Json &json) {
        if (!json.is_number())
            throw WireProblem{std::string("must be a number, got ") + jsonKindName(json)};
        return json.get<double>();
    });
}

QString ReportObject::text(std::string_view key)
{
    return read(key, [](const tk::Json &json) {
        if (!json.is_string())
            throw WireProblem{std::string("must be a text, got ") + jsonKindName(json)};
        return QString::fromStdString(json.get_ref<const std::string &>());
    });
}

std::optional<QString> ReportObject::optionalText(std::string_view key)
{
    return ifPresent(key, &ReportObject::text);
}

bool ReportObject::boolean(std::string_view key)
{
    return read(key, [](const tk::Json &json) {
        if (!json.is_boolean())
            throw WireProblem{std::string("must be a boolean, got ") + jsonKindName(json)};
        return json.get<bool>();
    });
}

std::optional<bool> ReportObject::optionalBoolean(std::string_view key)
{
    return ifPresent(key, &ReportObject::boolean);
}

QDate ReportObject::date(std::string_view key)
{
    return read(key, dayOf);
}

// The inner object calls itself "span", and nested puts this record and key around its error, so a
// bad date can be traced to the span it belongs to.
DateSpan ReportObject::span(std::string_view key)
{
    return nested(key, [](const tk::Json &json) { return ReportObject(json, "span").startToEnd(); });
}

DateSpan ReportObject::startToEnd()
{
    // Read in its own statement because C++ does not fix the order in which arguments are
    // evaluated. This way "start" is looked up first, and is the one reported when both are
    // missing.
    const QDate start = date("start");
    return DateSpan(start, date("end"));
}

std::optional<DateSpan> ReportObject::optionalSpan(std::string_view key)
{
    return ifPresent(key, &ReportObject::span);
}

void ReportObject::fail(std::string_view key, const std::string &problem) const
{
    throw DecodeError(m_record, std::string(key), problem);
}

QDate reportDate(const tk::Json &json, const char *what)
{
    try {
        // Checked here because there is no value() call in front to refuse null. The key in the
        // error stays empty, since the date is not a member of a record.
        if (json.is_null())
            throw WireProblem{"must not be null"};
        return dayOf(json);
    } catch (const WireProblem &problem) {
        throw DecodeError(what, {}, problem.text);
    }
}

qint64 truncatedInteger(const tk::Json &json, const char *what)
{
    try {
        return integerOf(json);
    } catch (const WireProblem &problem) {
        throw DecodeError(what, {}, problem.text);
    }
}

} // namespace oz::accounting
