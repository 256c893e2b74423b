#pragma once
// Controls that share one name and are told apart by an index; only the
// indexes that exist are members, gaps included.

#include <QtGlobal>
#include <map>
#include <vector>

namespace toolkit {

template <class Control>
class ControlGroup
{
public:
    void add(int index, Control *control) { m_members[index] = control; }

    // nullptr for an index that is not a member.
    Control *operator()(int index) const
    {
        const auto it = m_members.find(index);
        return it == m_members.end() ? nullptr : it->second;
    }

    std::vector<int> indexes() const
    {
        std::vector<int> result;
        for (const auto &member : m_members)
            result.push_back(member.first);
        return result;
    }

private:
    std::map<int, Control *> m_members;
};

} // namespace toolkit
