#include "core/wire/repeated_texts.h"

namespace oz {
namespace {

thread_local RepeatedTexts *openTexts = nullptr;

} // namespace

RepeatedTexts::RepeatedTexts() : m_outer(openTexts)
{
    openTexts = this;
}

RepeatedTexts::~RepeatedTexts()
{
    openTexts = m_outer;
}

QString RepeatedTexts::text(std::string_view utf8)
{
    RepeatedTexts *const open = openTexts;
    if (!open)
        return qStringOf(utf8);
    const auto found = open->m_texts.find(utf8);
    if (found != open->m_texts.end())
        return found->second;
    return open->m_texts.emplace(std::string(utf8), qStringOf(utf8)).first->second;
}

} // namespace oz
