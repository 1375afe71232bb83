#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tarnim {

inline constexpr int kNoIndex = -1; ///< Index of a single element (one that is not in an array).

[[noreturn]] void failMissingElement(const QString &name, int index);

/// Elements of one kind under one name, reached by index the way the drawing writes them:
/// `od(6)`. Indices need not be contiguous; asking for one that is absent stops the program
/// with the name and index, in every build.
template<typename T>
class ElementArray {
public:
    explicit ElementArray(const char *name)
        : m_name(QString::fromLatin1(name))
    {
    }

    T &operator()(int index) const
    {
        if (index < 0 || index >= int(m_members.size()) || !m_members[size_t(index)])
            failMissingElement(m_name, index);
        return *m_members[size_t(index)];
    }

    bool contains(int index) const { return index >= 0 && index < int(m_members.size()) && m_members[size_t(index)]; }
    /// How many members the array holds.
    int count() const
    {
        int n = 0;
        for (T *member : m_members)
            n += member ? 1 : 0;
        return n;
    }
    const QString &name() const { return m_name; }

    void insert(int index, T *member)
    {
        if (index >= int(m_members.size()))
            m_members.resize(size_t(index) + 1, nullptr);
        m_members[size_t(index)] = member;
    }

private:
    QString m_name;
    std::vector<T *> m_members;
};

/// A single element, reached by its name with empty parentheses: `setumei()`.
template<typename T>
class Single {
public:
    explicit Single(const char *name)
        : m_name(QString::fromLatin1(name))
    {
    }

    T &operator()() const
    {
        if (!m_element)
            failMissingElement(m_name, -1);
        return *m_element;
    }
    bool exists() const { return m_element; }
    const QString &name() const { return m_name; }
    void set(T *element) { m_element = element; }

private:
    QString m_name;
    T *m_element = nullptr;
};

} // namespace tarnim
