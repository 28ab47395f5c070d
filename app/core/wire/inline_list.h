#pragma once
// A record's short list (a task's assignees, print specs and log ids): up to N entries are kept
// inside the record, more in one heap block as a std::vector keeps them. A reply of thousands of
// records decodes most such lists without an allocation, and frees them without one. It offers
// the part of std::vector's interface that records and their readers use; entries move when the
// list grows or moves, so they must move without throwing.
//
//   InlineList<QString, 2> assignees{"u1", "u2"};   // inside
//   assignees.push_back("u3");                      // now one block, as a vector's
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace oz {

template<class T, std::size_t N>
class InlineList final
{
    static_assert(N > 0, "a list with no room inside is a std::vector");
    static_assert(std::is_nothrow_move_constructible_v<T>, "entries move when the list grows or moves");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T &;
    using const_reference = const T &;
    using iterator = T *;
    using const_iterator = const T *;

    InlineList() noexcept {}
    InlineList(std::initializer_list<T> entries) : InlineList(entries.begin(), entries.end()) {}
    template<std::input_iterator Iterator>
    InlineList(Iterator first, Iterator last)
    {
        for (; first != last; ++first)
            emplace_back(*first);
    }
    InlineList(const InlineList &other) : InlineList(other.begin(), other.end()) {}
    InlineList(InlineList &&other) noexcept { takeFrom(other); }
    InlineList &operator=(const InlineList &other)
    {
        if (this != &other) {
            InlineList copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineList &operator=(InlineList &&other) noexcept
    {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    ~InlineList() { release(); }

    [[nodiscard]] size_type size() const noexcept { return m_size; }
    [[nodiscard]] bool empty() const noexcept { return m_size == 0; }
    [[nodiscard]] size_type capacity() const noexcept { return m_capacity; }
    // True while the entries are kept inside the list, without a block of their own.
    [[nodiscard]] bool isInline() const noexcept { return m_capacity == N; }

    [[nodiscard]] T *data() noexcept { return isInline() ? inlineEntries() : m_heap; }
    [[nodiscard]] const T *data() const noexcept { return isInline() ? inlineEntries() : m_heap; }
    [[nodiscard]] iterator begin() noexcept { return data(); }
    [[nodiscard]] iterator end() noexcept { return data() + m_size; }
    [[nodiscard]] const_iterator begin() const noexcept { return data(); }
    [[nodiscard]] const_iterator end() const noexcept { return data() + m_size; }
    [[nodiscard]] T &operator[](size_type position) noexcept { return data()[position]; }
    [[nodiscard]] const T &operator[](size_type position) const noexcept { return data()[position]; }
    [[nodiscard]] T &front() noexcept { return data()[0]; }
    [[nodiscard]] const T &front() const noexcept { return data()[0]; }
    [[nodiscard]] T &back() noexcept { return data()[m_size - 1]; }
    [[nodiscard]] const T &back() const noexcept { return data()[m_size - 1]; }

    void reserve(size_type wanted)
    {
        if (wanted > m_capacity)
            moveTo(wanted);
    }
    template<class... Args>
    T &emplace_back(Args &&...args)
    {
        if (m_size == m_capacity)
            moveTo(2 * m_capacity);
        T *const entry = ::new (static_cast<void *>(data() + m_size)) T(std::forward<Args>(args)...);
        ++m_size;
        return *entry;
    }
    void push_back(const T &entry) { emplace_back(entry); }
    void push_back(T &&entry) { emplace_back(std::move(entry)); }
    // Keeps the block of a list that spilled, as std::vector::clear keeps its capacity.
    void clear() noexcept
    {
        std::destroy_n(data(), m_size);
        m_size = 0;
    }

    friend bool operator==(const InlineList &a, const InlineList &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    [[nodiscard]] T *inlineEntries() noexcept { return std::launder(reinterpret_cast<T *>(m_inline)); }
    [[nodiscard]] const T *inlineEntries() const noexcept { return std::launder(reinterpret_cast<const T *>(m_inline)); }

    // Moves the entries to a block of `capacity` entries.
    void moveTo(size_type capacity)
    {
        T *const block = std::allocator<T>().allocate(capacity);
        std::uninitialized_move_n(data(), m_size, block);
        const size_type size = m_size;
        release();
        m_heap = block;
        m_capacity = std::uint32_t(capacity);
        m_size = std::uint32_t(size);
    }
    // Takes the other's entries, leaving it empty and inline: a block changes hands, entries kept
    // inside move one by one.
    void takeFrom(InlineList &other) noexcept
    {
        if (other.isInline()) {
            std::uninitialized_move_n(other.inlineEntries(), other.m_size, inlineEntries());
            std::destroy_n(other.inlineEntries(), other.m_size);
        } else {
            m_heap = other.m_heap;
            m_capacity = other.m_capacity;
        }
        m_size = other.m_size;
        other.m_size = 0;
        other.m_capacity = N;
    }
    // Destroys the entries and frees the block, leaving the list empty and inline.
    void release() noexcept
    {
        clear();
        if (!isInline())
            std::allocator<T>().deallocate(m_heap, m_capacity);
        m_capacity = N;
    }

    // The entries kept inside, or, once the list spilled, its block.
    union {
        alignas(T) std::byte m_inline[N * sizeof(T)];
        T *m_heap;
    };
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
};

} // namespace oz
