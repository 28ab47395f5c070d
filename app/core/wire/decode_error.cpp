/*
 * Builds an exception message from record, key and problem, and keeps those parts so that within
 * can compose it anew under an outer record.
 */
#include "core/wire/decode_error.h"

namespace oz {
namespace {

std::string describe(const std::string &record, const std::string &key, const std::string &problem, bool worded)
{
    if (worded)
        return problem;
    if (key.empty())
        return record + ": " + problem;
    return record + ": key \"" + key + "\" " + problem;
}

} // namespace

DecodeError::DecodeError(const std::string &record, const std::string &key, const std::string &problem)
    : DecodeError(record, key, problem, false)
{
}

DecodeError::DecodeError(const std::string &record, const std::string &key, const std::string &problem, bool worded)
    : std::runtime_error(describe(record, key, problem, worded)), m_record(record), m_key(key), m_problem(problem),
      m_worded(worded)
{
}

DecodeError DecodeError::worded(const std::string &record, const std::string &key, const std::string &message)
{
    return {record, key, message, true};
}

// Returns a new error: record "Item" within "Order" reads "Order: Item: ...". A worded message
// stays as it is, with only the stored record growing.
DecodeError DecodeError::within(const std::string &outer) const
{
    return {outer + ": " + m_record, m_key, m_problem, m_worded};
}

} // namespace oz
