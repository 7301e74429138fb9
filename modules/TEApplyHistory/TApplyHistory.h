#pragma once

#include "TEffect.h"
#include "THistoryDiskStore.h"
#include "TSMatList.h"

#include <QString>

// The apply history of an editing run: the opened image and every applied
// result, one of them current (the program's Undo and Redo step through it).
// The current image is published as the effect's input and output, so a
// preview shows it (TApplyHistoryWorker passes its input through).
//
// Every operation ends by publishing: input, then output, then
// outputTextChanged when the current text differs from the one before.
// Index and count signals are emitted on every move, canForward/canBackward
// only when they flip; stepping past an end and clearing an empty history
// emit nothing. The list drops the redo branch on push (TSMatList).
//
// Every entry can be stepped back to with its pixels unchanged, but only the
// current image and, nearest first, as many others as fit memoryBudget()
// (writes on their way to the cache included) stay in memory; the others'
// pixels go to the run's cache folder and are read back when stepped to. An
// image the cache cannot take stays in memory, and cacheUnwritable() tells
// so once. An entry whose file went behind the history's back (a cache
// cleaner) is dropped when found, with every other entry whose file went and
// whose pixels are not in memory: a step to it stays where it was, and
// entriesLost() names them. An entry in memory whose file went is kept, and
// written anew when its pixels go to the cache again. Entries let
// go of (redo branch, clear) are freed on the image server's thread, their
// files removed.
class TApplyHistory : public TEffect
{
    Q_OBJECT
    Q_PROPERTY(int currentIdx READ currentIdx NOTIFY currentIdxChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool canForward READ canForward NOTIFY canForwardChanged)
    Q_PROPERTY(bool canBackward READ canBackward NOTIFY canBackwardChanged)
    Q_PROPERTY(QString outputText READ outputText NOTIFY outputTextChanged)
    // Names the current entry for the run's lifetime (-1 while empty): a
    // pushed entry never takes the id of one it replaced.
    Q_PROPERTY(int currentEntryId READ currentEntryId NOTIFY currentEntryIdChanged)

public:
    explicit TApplyHistory(QObject* parent = nullptr);
    ~TApplyHistory() override;

    int currentIdx() const { return m_history.currentIndex(); }
    int count() const { return m_history.list().size(); }
    TSMat currentMat() const;
    QString outputText() const;
    int currentEntryId() const;

    // Default: 1 GB, or an eighth of the physical memory when that is less.
    qint64 memoryBudget() const { return m_memoryBudget; }
    void setMemoryBudget(qint64 bytes) { m_memoryBudget = bytes; }

signals:
    void canForwardChanged(bool canForward);
    void canBackwardChanged(bool canBackward);
    void currentIdxChanged(int currentIdx);
    void countChanged(int count);
    void outputTextChanged(const QString& outputText);
    void currentEntryIdChanged(int currentEntryId);
    // The texts of the entries dropped because their images were lost; when
    // the texts alone cannot tell them apart (another entry has the same
    // text), also their places in the history as it was (1 the first), else
    // no places.
    void entriesLost(const QStringList& texts, const QList<int>& places);
    // The first time an image stays in memory because the cache cannot take
    // it: the disk is full, or the cache folder cannot be had or written.
    void cacheUnwritable(bool diskFull);

public slots:
    void push(const TSMat& image, const QString& text);
    void clear();
    bool canForward() const { return currentIdx() < count() - 1; }
    void forward();
    bool canBackward() const { return currentIdx() > 0; }
    void backward();

private:
    // Index and count, then the flags that differ from the ones given.
    void announceMove(bool couldForward, bool couldBackward);
    // Forward and backward: index made current, the lost entries dropped.
    void stepTo(int index);
    void publish(const QString& textBefore);
    // Sends the pixels of the entries beyond the budget to the cache, waits
    // while too many writes are pending, then makes sure the current image
    // is in memory; false when it was lost.
    bool keepWithinBudget();
    void moveToCache(int index);
    bool loadCurrent();
    // Drops the current entry and every other whose file went and whose
    // pixels are not in memory, then makes the entry with the id current
    // again (the nearest one left when it went too); returns the dropped
    // entries' ids.
    QList<int> dropLostEntries(int cameFromId);
    // entriesLost() of the entries with the ids, as they stood in a history
    // of those ids and texts.
    void tellLost(const QList<int>& lostIds, const QList<int>& ids, const QStringList& texts);
    QStringList texts() const;
    void tellUnwritable(bool diskFull);
    qint64 imageBytes(int index) const;
    // Frees entries let go of: pixels on the server thread, files removed.
    void release(QList<TSMatList::Data> entries, const QList<int>& ids);

    TSMatList m_history;
    QList<int> m_entryIds; // parallel to the list's entries, the cache's keys
    int m_nextEntryId = 0;
    THistoryDiskStore m_cache;
    qint64 m_memoryBudget;
    bool m_toldUnwritable = false;
};

// The factory of the class for TEFactory: the parent becomes the new effect's
// parent only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTApplyHistory(TEBase* parent);
