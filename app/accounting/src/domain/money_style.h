#pragma once
// How Money writes a negative amount: with a leading minus (the default) or, as statements
// and reports do, in parentheses. Passed as `{.parens = true}` so call sites read as named.

namespace oz::accounting {

struct MoneyStyle {
    bool parens = false;

    friend bool operator==(const MoneyStyle &, const MoneyStyle &) = default;
};

} // namespace oz::accounting
