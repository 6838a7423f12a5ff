#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include <vector>

// A list model that moves from one list to the next by telling views only what changed:
// rows that left are removed, rows that arrived are inserted, rows whose content changed get
// dataChanged. A reset is kept for wholesale changes: duplicate keys, rows that stay but come
// back in another order, or a change scattered over more than kMaxRuns separate runs (a
// category switch over a large catalogue), where a view rebuilds only its visible items
// instead of replaying hundreds of row signals.
class RowDiffModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    static constexpr qsizetype kMaxRuns = 64;

protected:
    // key(item) names a row across updates; same(a, b) says a row still shows the same.
    // Rows should be cheap to move (an index, a pointer or a small struct).
    template<typename T, typename Key, typename Same>
    void syncRows(QList<T> &rows, const QList<T> &next, Key key, Same same)
    {
        if (rows.size() == next.size()) {
            bool sameKeys = true;
            for (qsizetype i = 0; i < rows.size() && sameKeys; ++i)
                sameKeys = key(rows.at(i)) == key(next.at(i));
            if (sameKeys) {
                updateInPlace(rows, next, same);
                return;
            }
        }

        using K = std::decay_t<decltype(key(next.first()))>;
        QHash<K, qsizetype> nextIndex;
        nextIndex.reserve(next.size());
        for (qsizetype j = 0; j < next.size(); ++j) {
            nextIndex.insert(key(next.at(j)), j);
            if (nextIndex.size() != j + 1)
                return reset(rows, next);
        }

        // Which old rows stay, and which new rows were there before.
        std::vector<bool> kept(size_t(rows.size()), false);
        std::vector<bool> fromOld(size_t(next.size()), false);
        qsizetype lastTarget = -1;
        qsizetype runs = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto found = nextIndex.constFind(key(rows.at(i)));
            if (found == nextIndex.cend()) {
                if (i == 0 || kept[size_t(i - 1)])
                    ++runs;
                continue;
            }
            if (*found <= lastTarget)
                return reset(rows, next); // moved, or a duplicate key among the old rows
            lastTarget = *found;
            kept[size_t(i)] = true;
            fromOld[size_t(*found)] = true;
        }
        for (qsizetype j = 0; j < next.size(); ++j) {
            if (!fromOld[size_t(j)] && (j == 0 || fromOld[size_t(j - 1)]))
                ++runs;
        }
        if (runs > kMaxRuns)
            return reset(rows, next);

        // Removals from the end, one range per run, so earlier indices stay valid.
        for (qsizetype i = rows.size() - 1; i >= 0;) {
            if (kept[size_t(i)]) {
                --i;
                continue;
            }
            qsizetype first = i;
            while (first > 0 && !kept[size_t(first - 1)])
                --first;
            beginRemoveRows({}, int(first), int(i));
            rows.remove(first, i - first + 1);
            endRemoveRows();
            i = first - 1;
        }

        // rows now holds the kept items in the order they take in next.
        QList<qsizetype> changed;
        qsizetype at = 0;
        for (qsizetype j = 0; j < next.size();) {
            if (fromOld[size_t(j)]) {
                if (!same(rows.at(at), next.at(j))) {
                    rows[at] = next.at(j);
                    changed.append(at);
                }
                ++at;
                ++j;
                continue;
            }
            qsizetype last = j;
            while (last + 1 < next.size() && !fromOld[size_t(last + 1)])
                ++last;
            beginInsertRows({}, int(at), int(at + last - j));
            rows.insert(at, last - j + 1, T{});
            for (qsizetype n = j; n <= last; ++n)
                rows[at + n - j] = next.at(n);
            endInsertRows();
            at += last - j + 1;
            j = last + 1;
        }
        // Same content now; taking the new list keeps it shared with the caller's.
        rows = next;
        emitChanged(changed);
    }

private:
    template<typename T, typename Same>
    void updateInPlace(QList<T> &rows, const QList<T> &next, Same same)
    {
        QList<qsizetype> changed;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!same(rows.at(i), next.at(i)))
                changed.append(i);
        }
        rows = next;
        emitChanged(changed);
    }

    template<typename T> void reset(QList<T> &rows, const QList<T> &next)
    {
        beginResetModel();
        rows = next;
        endResetModel();
    }

    // One dataChanged per run of neighbouring rows.
    void emitChanged(const QList<qsizetype> &changedRows)
    {
        for (qsizetype n = 0; n < changedRows.size();) {
            qsizetype last = n;
            while (last + 1 < changedRows.size()
                   && changedRows.at(last + 1) == changedRows.at(last) + 1)
                ++last;
            Q_EMIT dataChanged(index(int(changedRows.at(n))), index(int(changedRows.at(last))));
            n = last + 1;
        }
    }
};
