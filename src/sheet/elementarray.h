#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tarnim {

inline constexpr int kNoIndex = -1; ///< Index of a single element (one that is not in an array).

/// Stops the program: a handler or a row asked for `name(index)`, which the table lacks.
[[noreturn]] void failMissingElement(const QString &name, int index);

class ElementNames;
class Frame;
class Image;
class Label;
class Line;
class Shape;

/// Elements of one kind under one name, reached by index the way the sheet names them:
/// `od(6)`. Indices need not be contiguous; asking for one that is absent stops the program
/// with the name and index, in every build.
template<typename T>
class ElementArray {
public:
    /// The array `name`, entered in `names` so that the builder finds it.
    ElementArray(ElementNames &names, const char *name);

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
    /// Calls `visit` with each member, lowest index first.
    template<typename Visit>
    void forEach(Visit visit) const
    {
        for (T *member : m_members) {
            if (member)
                visit(*member);
        }
    }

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
    /// A clock: its row in the clocks' table names it and leads the builder to it.
    Single() = default;
    /// The element the table names `name`; `names` leads the builder to it.
    Single(ElementNames &names, const char *name);

    T &operator()() const
    {
        if (!m_element)
            failMissingElement(m_name, kNoIndex);
        return *m_element;
    }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    void set(T *element) { m_element = element; }

private:
    QString m_name;
    T *m_element = nullptr;
};

/// The sheet's element arrays and single elements by name: the builder puts each element it
/// makes where its row's name says.
class ElementNames {
public:
    template<typename T>
    void enter(const char *name, T *holder) { m_holders.emplace(name, holder); }

    /// Puts `element` where `name(index)` leads, or stops the program when nothing of its kind
    /// goes by that name.
    template<typename T>
    void place(const char *name, int index, T &element) const
    {
        const auto found = m_holders.find(name);
        if (found != m_holders.end()) {
            if (auto *array = std::get_if<ElementArray<T> *>(&found->second); array && index != kNoIndex) {
                (*array)->insert(index, &element);
                return;
            }
            if (auto *single = std::get_if<Single<T> *>(&found->second); single && index == kNoIndex) {
                (*single)->set(&element);
                return;
            }
        }
        qFatal("tarnim: the table has a row %s(%d), but the sheet has no such element", name, index);
    }

private:
    using Holder = std::variant<ElementArray<Shape> *, Single<Shape> *, ElementArray<Line> *, Single<Line> *,
        ElementArray<Label> *, Single<Label> *, ElementArray<Image> *, Single<Image> *, ElementArray<Frame> *, Single<Frame> *>;
    std::map<std::string, Holder, std::less<>> m_holders;
};

template<typename T>
ElementArray<T>::ElementArray(ElementNames &names, const char *name)
    : m_name(QString::fromLatin1(name))
{
    names.enter(name, this);
}

template<typename T>
Single<T>::Single(ElementNames &names, const char *name)
    : m_name(QString::fromLatin1(name))
{
    names.enter(name, this);
}

} // namespace tarnim
