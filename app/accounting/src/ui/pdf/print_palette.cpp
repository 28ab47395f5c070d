/*
 * Maps the colour roles of printed items to real colours. print gives a fixed set for paper;
 * screen gives that same set in the light look and one built from AcColors in the dark; of picks a
 * colour by role when an item is drawn. `paper` has no role, so code that needs the page's ground
 * has to read the field.
 */
#include "accounting/src/ui/pdf/print_palette.h"

#include "accounting/src/ui/kit/ac_colors.h"

namespace oz::accounting {

QColor PrintPalette::of(PrintInk role) const
{
    switch (role) {
    case PrintInk::ink:
        return ink;
    case PrintInk::heading:
        return heading;
    case PrintInk::text:
        return text;
    case PrintInk::muted:
        return muted;
    case PrintInk::rule:
        return rule;
    case PrintInk::border:
        return border;
    case PrintInk::fill:
        return fill;
    case PrintInk::shade:
        return shade;
    case PrintInk::tint:
        return tint;
    case PrintInk::black:
        return black;
    case PrintInk::white:
        return white;
    case PrintInk::markDraft:
        return markDraft;
    case PrintInk::markVoid:
        return markVoid;
    case PrintInk::markPaid:
        return markPaid;
    }
    // Reached only by a value that names no role. With no default label above, a compiler can warn
    // when a new role lacks its case.
    return black;
}

PrintPalette PrintPalette::print()
{
    return {.paper = QColor::fromRgb(0xFFFFFF),
            .ink = QColor::fromRgb(0x0B1F33),
            .heading = QColor::fromRgb(0x0B1F33),
            .text = QColor::fromRgb(0x16202C),
            .muted = QColor::fromRgb(0x677486),
            .rule = QColor::fromRgb(0xDDE2E8),
            .border = QColor::fromRgb(0xC3CBD5),
            .fill = QColor::fromRgb(0xEDF0F3),
            .shade = QColor::fromRgb(0xF6F7F9),
            .tint = QColor::fromRgb(0xEFF6FF),
            .black = QColor::fromRgb(0x000000),
            .white = QColor::fromRgb(0xFFFFFF),
            .markDraft = QColor::fromRgb(0x94A0AF),
            .markVoid = QColor::fromRgb(0xC0392B),
            .markPaid = QColor::fromRgb(0x2B8A57)};
}

PrintPalette PrintPalette::screen()
{
    // The look is read at the time of the call, so a palette made earlier keeps its colours when
    // the look changes.
    if (!AcColors::isDark())
        return print();
    // The role `ink` becomes navy here, while heading, text and black take AcColors::ink(): the
    // same word means different things on the two sides.
    return {.paper = AcColors::surface(),
            .ink = AcColors::navy(),
            .heading = AcColors::ink(),
            .text = AcColors::ink(),
            .muted = AcColors::slate500(),
            .rule = AcColors::line(),
            .border = AcColors::lineStrong(),
            .fill = AcColors::slate100(),
            .shade = AcColors::slate50(),
            .tint = AcColors::blue50(),
            .black = AcColors::ink(),
            .white = acWhite(),
            .markDraft = AcColors::slate400(),
            .markVoid = AcColors::red(),
            .markPaid = AcColors::green()};
}

} // namespace oz::accounting
