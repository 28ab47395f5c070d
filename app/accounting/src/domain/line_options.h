#pragma once
// The document-wide facts the line math needs besides the line itself: whether the regime
// reverse-charges imports, whether reverse-charged tax is self-assessed (purchases), and
// whether unit prices include tax. Written with designated initialisers at call sites.

namespace oz::accounting {

struct LineOptions {
    bool importsReverseCharge = false;
    bool selfAssess = false;
    bool taxInclusive = false;

    friend bool operator==(const LineOptions &, const LineOptions &) = default;
};

} // namespace oz::accounting
