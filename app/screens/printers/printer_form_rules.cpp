/*
 * Reads the form's raw text and derives from it the number errors, the save check, the difference
 * from the record and the request. The functions keep no state. typedOf is the one reading behind
 * both newPrinterOf and changesOf, so creating and editing trim alike; formDirty builds on
 * changesOf, and formOk on numError. Building a request reports no error, so formOk has to be
 * asked first: an unreadable number simply becomes none there.
 */
#include "screens/printers/printer_form_rules.h"

#include <QLocale>

#include <cmath>

namespace oz {
namespace {

template <typename T>
std::optional<T> ifChanged(const T &typed, const T &stored)
{
    // None means "leave the field alone", so an emptied text still comes back as a value: "" over
    // "Hall" gives "", not none.
    return typed == stored ? std::nullopt : std::optional<T>(typed);
}

struct Typed {
    QString name;
    QString nickname;
    QString location;
    std::optional<double> width;
    std::optional<double> speed;
};

Typed typedOf(const PrinterFormInput &input)
{
    return {input.name.trimmed(), input.nickname.trimmed(), input.location.trimmed(), readNumber(input.width), readNumber(input.speed)};
}

} // namespace

std::optional<double> readNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The C locale fixes the decimal point whatever the system language: "12.5" is read, "12,5" is
    // not.
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // The conversion accepts words such as "inf" and "nan", which would otherwise get through as
    // numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QString> numError(const QString &text, std::optional<double> stored)
{
    if (text.trimmed().isEmpty())
        return stored ? std::optional(printerForm::kCantClear) : std::nullopt;
    const std::optional<double> value = readNumber(text);
    if (!value || *value <= 0)
        return printerForm::kNotPositive;
    return std::nullopt;
}

bool formOk(const PrinterFormInput &input, const Printer *stored)
{
    // Without a record both numbers count as never set, so blank width and speed pass when
    // creating.
    return !input.name.trimmed().isEmpty() && !input.nickname.trimmed().isEmpty()
           && !numError(input.width, stored ? stored->maxWidth : std::nullopt)
           && !numError(input.speed, stored ? stored->printSpeed : std::nullopt);
}

bool formDirty(const PrinterFormInput &input, const Printer *stored)
{
    if (!stored) {
        for (const QString *text : {&input.name, &input.nickname, &input.location, &input.width, &input.speed}) {
            // Looks at the text and not the parsed number, so "abc" as a width already counts as
            // input while spaces don't.
            if (!text->trimmed().isEmpty())
                return true;
        }
        return false;
    }
    const PrinterRepo::PrinterChanges changes = changesOf(input, *stored);
    // changesOf leaves out a number that was emptied, so presence is compared as well: 160 on
    // record and a blank input give no change to send, yet the form is dirty.
    return changes.name || changes.nickname || changes.location || changes.maxWidth || changes.printSpeed
           || readNumber(input.width).has_value() != stored->maxWidth.has_value()
           || readNumber(input.speed).has_value() != stored->printSpeed.has_value();
}

PrinterRepo::NewPrinter newPrinterOf(const PrinterFormInput &input)
{
    Typed typed = typedOf(input);
    // A blank location is none here, but the empty text in an edit, where none means unchanged.
    return {.location = typed.location.isEmpty() ? std::nullopt : std::optional(typed.location),
            .name = typed.name,
            .nickname = typed.nickname,
            .maxWidth = typed.width,
            .printSpeed = typed.speed};
}

PrinterRepo::PrinterChanges changesOf(const PrinterFormInput &input, const Printer &stored)
{
    Typed typed = typedOf(input);
    // A number emptied or unreadable is no change to send: the form refuses to save it.
    const auto numberChange = [](std::optional<double> value, std::optional<double> was) -> std::optional<double> {
        // Comparing the optionals makes a first number differ from none, so it is sent; "160.0"
        // over 160 is equal and is not.
        return value && value != was ? value : std::nullopt;
    };
    return {.location = ifChanged(typed.location, stored.location.value_or(QString())),
            .maxWidth = numberChange(typed.width, stored.maxWidth),
            .name = ifChanged(typed.name, stored.name),
            .nickname = ifChanged(typed.nickname, stored.nickname),
            .printSpeed = numberChange(typed.speed, stored.printSpeed)};
}

} // namespace oz
