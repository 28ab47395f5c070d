/*
 * Words the short caption for an editor's lines, such as "New quote · 1 line" or "Quote · 3 lines
 * · changed"; an unstored draft never shows "changed".
 */
#include "accounting/src/domain/editor_draft.h"

namespace oz::accounting {

QString linesDraftSummary(const QString &kind, bool stored, qsizetype lines, bool changed)
{
    const QString count = QString::number(lines) + (lines == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
    if (!stored)
        return QStringLiteral("New ") + kind.toLower() + QStringLiteral(" · ") + count;
    return kind + QStringLiteral(" · ") + count + (changed ? QStringLiteral(" · changed") : QString());
}

} // namespace oz::accounting
