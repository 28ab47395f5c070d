/*
 * Upper-cases the first unit alone; an empty text passes through unchanged.
 */
#include "extensions/string_extension.h"

namespace oz {

QString capitalize(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace oz
