/*
 * Turns request arguments into JSON and reads back a reply of plain numbers. An absent day or text
 * is sent as an explicit null, and a reply with a wrong kind of value throws DecodeError instead
 * of giving a partial result.
 */
#include "accounting/src/data/wire_args.h"

#include "accounting/src/data/dates.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_value.h"

namespace oz::accounting {

tk::Json spanArg(const DateSpan &span)
{
    return {{"start", span.startKey()}, {"end", span.endKey()}};
}

tk::Json spanParameters(const DateSpan &span)
{
    tk::Json parameters = tk::Json::object();
    parameters["span"] = spanArg(span);
    return parameters;
}

tk::Json optDayArg(const std::optional<QDate> &day)
{
    return day ? tk::Json(dayKey(*day)) : tk::Json(nullptr);
}

tk::Json optTextArg(const std::optional<QString> &text)
{
    // An empty text stays an empty text here and only an absent one becomes null, unlike in
    // trimmedTextArg.
    return text ? tk::Json(text->toStdString()) : tk::Json(nullptr);
}

tk::Json textListArg(const QStringList &texts)
{
    tk::Json list = tk::Json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

tk::Json trimmedTextArg(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? tk::Json(nullptr) : tk::Json(trimmed.toStdString());
}

DoubleMap doubleMapOf(const tk::Json &json)
{
    if (!json.is_object())
        throw DecodeError("numbers", {}, std::string("must be an object, got ") + jsonKindName(json));
    DoubleMap numbers;
    numbers.reserve(json.size());
    for (const auto &[key, value] : json.items()) {
        // The key goes into the error, so {"a": 2, "b": null} fails naming b. Whole numbers are
        // accepted too, 2 becoming 2.0.
        if (!value.is_number())
            throw DecodeError("numbers", key, std::string("must be a number, got ") + jsonKindName(value));
        numbers.emplace_back(QString::fromStdString(key), value.get<double>());
    }
    return numbers;
}

} // namespace oz::accounting
