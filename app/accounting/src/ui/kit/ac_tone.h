#pragma once
// The five tones of the accounting pages' states, and the three colours each gives: a
// background, the colour of text and icons, and the colour of dots and rules.
#include <QColor>

namespace oz::accounting {

enum class AcTone { neutral, info, positive, warning, negative };

struct AcToneColors {
    QColor background;
    QColor color;
    QColor dot;

    // In the current palette.
    [[nodiscard]] static AcToneColors of(AcTone tone);
};

} // namespace oz::accounting
