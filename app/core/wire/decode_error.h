#pragma once
// The one failure of every record decoder: a required key missing or of the wrong JSON kind, a
// text that does not read as the value it should hold. The whole reply is rejected with it.
#include <stdexcept>
#include <string>

namespace oz {

class DecodeError final : public std::runtime_error
{
public:
    // `record` is the path of the record being read ("Task", "Task.printSpecs[2]"), `key` the
    // offending key (empty when the record itself is at fault), `problem` what is wrong with it.
    DecodeError(const std::string &record, const std::string &key, const std::string &problem);

    // A failure whose record words its own message: `what()` is `message` alone, as a screen
    // shows it, wherever the record sits; record and key stay available to the caller.
    [[nodiscard]] static DecodeError worded(const std::string &record, const std::string &key,
                                            const std::string &message);

    [[nodiscard]] const std::string &record() const { return m_record; }
    [[nodiscard]] const std::string &key() const { return m_key; }
    [[nodiscard]] const std::string &problem() const { return m_problem; }

    // The same failure seen from an enclosing record, such as "Task.printSpecs[2]".
    [[nodiscard]] DecodeError within(const std::string &outer) const;

private:
    DecodeError(const std::string &record, const std::string &key, const std::string &problem, bool worded);

    std::string m_record;
    std::string m_key;
    std::string m_problem;
    bool m_worded = false;
};

} // namespace oz
