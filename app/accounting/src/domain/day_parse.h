#pragma once
// What parseDay made of a typed date: exactly one of the day (a calendar date) or the
// message that says why the text is not one.
#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

struct DayParse {
    std::optional<QDate> date;
    std::optional<QString> message;

    [[nodiscard]] static DayParse of(QDate day) { return {day, std::nullopt}; }
    [[nodiscard]] static DayParse error(QString text) { return {std::nullopt, std::move(text)}; }

    friend bool operator==(const DayParse &, const DayParse &) = default;
};

} // namespace oz::accounting
