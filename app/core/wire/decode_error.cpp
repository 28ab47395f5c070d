#include "core/wire/decode_error.h"

namespace oz {
namespace {

std::string describe(const std::string &record, const std::string &key, const std::string &problem)
{
    if (key.empty())
        return record + ": " + problem;
    return record + ": key \"" + key + "\" " + problem;
}

} // namespace

DecodeError::DecodeError(const std::string &record, const std::string &key, const std::string &problem)
    : std::runtime_error(describe(record, key, problem)), m_record(record), m_key(key), m_problem(problem)
{
}

DecodeError DecodeError::within(const std::string &outer) const
{
    return {outer + ": " + m_record, m_key, m_problem};
}

} // namespace oz
