/*
 * Compares a cell's bytes with those last held and builds a new string only when they differ.
 */
#include "toolkit/sql/repeated_text.h"

namespace tk::sql {

std::optional<QString> RepeatedText::getOptional(const Cursor &cursor, int index)
{
    const QByteArrayView bytes = cursor.utf8(index);
    if (bytes.isNull())
        return cursor.getOptional<QString>(index);
    // Without m_held, an empty first text would equal the still empty m_utf8 and count as a
    // repeat.
    if (!m_held || bytes != m_utf8) {
        m_utf8 = bytes.toByteArray();
        m_text = QString::fromUtf8(bytes);
        m_held = true;
    }
    return m_text;
}

QString RepeatedText::get(const Cursor &cursor, int index)
{
    if (cursor.utf8(index).isNull())
        return cursor.get<QString>(index);
    return *getOptional(cursor, index);
}

} // namespace tk::sql
