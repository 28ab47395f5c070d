#pragma once
// The accounting module's recurring text styles: a font and the palette colour it is drawn in,
// made afresh at each call, so the colour is the current palette's. The family is the
// application's; the callers of eyebrow() upper-case its text themselves.
//
//   const AcTextStyle title = AcText::pageTitle();
//   painter.setFont(title.font);
//   painter.setPen(title.color);
#include <QColor>
#include <QFont>

namespace oz::accounting {

struct AcTextStyle {
    QFont font;
    QColor color;

    // The same font in another colour.
    [[nodiscard]] AcTextStyle withColor(const QColor &other) const { return {font, other}; }
};

class AcText final
{
public:
    AcText() = delete;

    [[nodiscard]] static AcTextStyle amount();       // 13, ink2: amounts in tables and panels
    [[nodiscard]] static AcTextStyle muted();        // 12, slate500
    [[nodiscard]] static AcTextStyle eyebrow();      // 10.5 semibold, spaced 0.6, slate500
    [[nodiscard]] static AcTextStyle label();        // 11.5 semibold, slate600: field labels
    [[nodiscard]] static AcTextStyle sectionTitle(); // 13.5 semibold, ink
    [[nodiscard]] static AcTextStyle pageTitle();    // 19 semibold, spaced -0.2, ink
    [[nodiscard]] static AcTextStyle figure();       // 21 semibold, spaced -0.3, ink: KPI values
};

// The application's family at `size` and `weight`, with `letterSpacing` logical pixels between
// letters: the one way the accounting views make a font.
[[nodiscard]] QFont acFont(qreal size, int weight = 400, qreal letterSpacing = 0);

// The room `text` takes in `font` in whole pixels, rounded up: what a control asks for to show
// it uncut.
[[nodiscard]] int acTextWidth(const QFont &font, const QString &text);
// `text` as it fits `room`: whole when it fits, else cut with an ellipsis.
[[nodiscard]] QString acElided(const QFont &font, const QString &text, qreal room);

} // namespace oz::accounting
