#include "TSMatList.h"

#include <algorithm>

void TSMatList::push(const Data& data)
{
    // An index written out of range by the owner keeps what it can name.
    const int keep = std::clamp(m_currentIdx + 1, 0, int(m_list.size()));
    m_list.erase(m_list.begin() + keep, m_list.end());
    m_list.append(data);
    m_currentIdx = int(m_list.size()) - 1;
}

void TSMatList::clear()
{
    m_list.clear();
    m_currentIdx = -1;
}
