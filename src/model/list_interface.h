// The part of std::vector's interface that the records' own list types
// (InlineVector, SlimVector) share, written once over what each provides:
// data(), size(), emplace_back() and setSize() (which only records a new
// count, the elements past it already gone). Iterators are pointers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

// Builds the list operations on the storage of Derived, which passes itself as the template
// argument, so calls are resolved at compile time without virtual functions. Access and iteration
// go through data() and size(), and additions through emplace_back(), which alone deals with
// growth. Removals destroy the elements first and then record the smaller count with setSize().
// Indexes and positions are not checked.
template <typename Derived, typename T>
class ListInterface {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    bool empty() const noexcept { return self().size() == 0; }
    iterator begin() noexcept { return self().data(); }
    iterator end() noexcept { return self().data() + self().size(); }
    const_iterator begin() const noexcept { return self().data(); }
    const_iterator end() const noexcept { return self().data() + self().size(); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    T& operator[](size_t i) noexcept { return begin()[i]; }
    const T& operator[](size_t i) const noexcept { return begin()[i]; }
    T& front() noexcept { return begin()[0]; }
    const T& front() const noexcept { return begin()[0]; }
    // Needs at least one element; on an empty list this would point before the storage.
    T& back() noexcept { return end()[-1]; }
    const T& back() const noexcept { return end()[-1]; }

    void push_back(const T& item) { self().emplace_back(item); }
    void push_back(T&& item) { self().emplace_back(std::move(item)); }
    void pop_back() noexcept
    {
        // Destroyed before the count drops, because back() finds the element through the current
        // size.
        back().~T();
        self().setSize(self().size() - 1);
    }

    template <typename... Args>
    iterator emplace(const_iterator position, Args&&... args)
    {
        // Kept as an offset, since emplace_back may move the elements to new storage and leave
        // position dangling.
        const size_t at = size_t(position - begin());
        self().emplace_back(std::forward<Args>(args)...);
        // The new element is built at the end and rotated into place: inserting X at 1 in A B C
        // gives A B C X, then A X B C.
        std::rotate(begin() + at, end() - 1, end());
        return begin() + at;
    }
    iterator insert(const_iterator position, const T& item) { return emplace(position, item); }
    iterator insert(const_iterator position, T&& item) { return emplace(position, std::move(item)); }

    iterator erase(const_iterator first, const_iterator last)
    {
        // Rebuilt from begin() to get a mutable pointer out of a const_iterator.
        T* from = begin() + (first - begin());
        T* to = begin() + (last - begin());
        // With an empty range the move below would assign each later element to itself.
        if (from != to) {
            // Erasing positions 1 and 2 of A B C D moves D to position 1; newEnd is then 2, the
            // two leftover slots are destroyed and the size becomes 2.
            T* newEnd = std::move(to, end(), from);
            std::destroy(newEnd, end());
            self().setSize(size_t(newEnd - begin()));
        }
        return from;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }

    // Drops the elements but keeps the storage, so the capacity stays for refilling.
    void clear() noexcept
    {
        if (!empty()) {
            std::destroy(begin(), end());
            self().setSize(0);
        }
    }

    friend bool operator==(const Derived& a, const Derived& b)
    {
        // Given both ends of both lists, std::equal returns false for different lengths instead of
        // reading past the shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(const Derived& a, const Derived& b) { return !(a == b); }

protected:
    // For the constructors: copies of every item, in order.
    template <typename Items>
    void appendCopies(const Items& items)
    {
        // Reserved once, so the loop does not regrow the storage step by step.
        self().reserve(items.size());
        for (const T& item : items)
            push_back(item);
    }

private:
    // The cast holds only because Derived inherits from this very instantiation.
    Derived& self() noexcept { return static_cast<Derived&>(*this); }
    const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }
};
