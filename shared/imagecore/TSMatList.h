#pragma once

#include "ImagecoreExport.h"
#include "TSMat.h"

#include <QList>
#include <QString>

// An ordered list of images with a text each and a current entry: the apply
// history. Its owner reads the list and reads and writes the current index
// directly (negative = no entry is current).
//
// push() first drops the entries after the current one (the redo branch), then
// appends; the list has no length bound.
class IMAGECORE_EXPORT TSMatList
{
public:
    struct Data
    {
        Data() = default;
        Data(const TSMat& mat, const QString& text) : mat(mat), text(text) {}

        TSMat mat;
        QString text;
    };

    TSMatList() = default;

    int currentIndex() const { return m_currentIdx; }
    void setCurrentIndex(int index) { m_currentIdx = index; }
    const QList<Data>& list() const { return m_list; }

    void push(const Data& data);
    void clear();

    int m_currentIdx = -1;
    QList<Data> m_list;
};
