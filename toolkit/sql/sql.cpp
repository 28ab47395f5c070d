/*
 * Assembles SQL text by plain concatenation, after names and values have been quoted or formatted
 * as numbers. A piece holds either a pointer to a literal or its own QString; text() resolves the
 * two, and appending goes through it.
 */
#include "toolkit/sql/sql.h"

#include <QLocale>

namespace tk::sql {

Sql Sql::identifier(QStringView name)
{
    QString quoted = name.toString();
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return Sql(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

Sql Sql::join(const std::vector<Sql> &parts, const Sql &separator)
{
    Sql joined{QString()};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

Sql Sql::integer(qint64 value)
{
    return Sql(QString::number(value));
}

Sql Sql::real(double value)
{
    // 1.0 prints as "1" and becomes "1.0", so SQLite reads a real and not an integer; 1e+30
    // already counts as real through its exponent.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return Sql(text);
}

Sql Sql::text(QStringView value)
{
    QString quoted = value.toString();
    // it's becomes 'it''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return Sql(QLatin1Char('\'') + quoted + QLatin1Char('\''));
}

Sql Sql::currentUnixSeconds()
{
    return Sql("(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))");
}

QString Sql::text() const
{
    return m_literal ? QString::fromUtf8(m_literal) : m_text;
}

Sql Sql::operator+(const Sql &other) const
{
    return Sql(text() + other.text());
}

Sql &Sql::operator+=(const Sql &other)
{
    *this = *this + other;
    return *this;
}

} // namespace tk::sql
