#pragma once
// A search typed one character at a time up to its end and taken back to nothing, over and
// over: each call gives the next text in the field, so a benchmark's rounds both narrow a list
// and fill it up again.
#include <QString>

namespace bench {

class TypedBackAndForth final
{
public:
    explicit TypedBackAndForth(QString text) : m_text(std::move(text)) {}

    [[nodiscard]] QString next()
    {
        m_length += m_step;
        if (m_length == m_text.size() || m_length == 0)
            m_step = -m_step;
        return m_text.left(m_length);
    }

private:
    QString m_text;
    qsizetype m_length = 0;
    qsizetype m_step = 1;
};

} // namespace bench
