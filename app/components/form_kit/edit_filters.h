#pragma once
// The rules that decide what an edit of a form field leaves in it. Pure functions, so the
// controls and their tests share them.
#include <QString>

namespace oz {

// A decimal number being typed: empty, or digits with at most one point and at most `places`
// characters after it ("12.50", ".5" and "5." pass; "-3", "1.2.3" and "12.505" at 2 do not).
[[nodiscard]] bool isDecimalDraft(const QString &text, int places);

// The text without carriage returns and line feeds.
[[nodiscard]] QString withoutLineBreaks(QString text);

// Only the digits 0 to 9 and points of `text`, in order: "12a.5" gives "12.5", "-4" gives "4".
[[nodiscard]] QString digitsAndPoints(const QString &text);

// The longest start of `text` that is digits, at most one point and digits: "12.5.7cm" gives
// "12.5", "a1" gives "". Unlike isDecimalDraft, which refuses an edit, this keeps what leads.
[[nodiscard]] QString leadingDecimal(const QString &text);

// Only the digits 0 to 9 of `text`, in order: "1a2" gives "12".
[[nodiscard]] QString digitsOnly(const QString &text);

} // namespace oz

#include <QValidator>

#include <optional>

namespace oz {

// The filters above as a line edit's validator: an edit they refuse leaves the text as it was;
// an edit they clean is taken cleaned, the caret kept after what it followed (at the end when
// a line break went).
struct EditFilterRules {
    std::optional<int> decimalPlaces;
    bool noLineBreaks = false;
    bool digitsAndPointsOnly = false;
    bool leadingDecimalOnly = false;
    bool digitsOnly = false;
};

class EditFilter final : public QValidator
{
public:
    EditFilter(EditFilterRules rules, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    EditFilterRules m_rules;
};

} // namespace oz
