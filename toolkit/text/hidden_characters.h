#pragma once
// Characters that text from outside may carry but that a person reading it cannot see for what
// they are: control characters (NUL, line breaks, escapes), invisible format characters (the
// bidirectional marks, embeddings, overrides and isolates that make "vinyl\u202Egnp.exe" read
// as "vinylexe.png", zero-width joiners) and the line and paragraph separators. Names from
// files and servers are refused or cleaned with it before they are shown or used as names.
#include <QChar>
#include <QStringView>

namespace tk {

[[nodiscard]] inline bool isHiddenCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Calls `each(c, units)` for every character of `text` in order: its code point and its UTF-16
// units, a surrogate pair as one character (an unpaired surrogate as itself).
template<class Each>
void forEachCharacter(QStringView text, Each &&each)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : char32_t(text[at].unicode());
        each(c, text.sliced(at, pair ? 2 : 1));
        if (pair)
            ++at;
    }
}

[[nodiscard]] inline bool holdsHiddenCharacters(QStringView text)
{
    bool hidden = false;
    forEachCharacter(text, [&hidden](char32_t c, QStringView) { hidden = hidden || isHiddenCharacter(c); });
    return hidden;
}

} // namespace tk
