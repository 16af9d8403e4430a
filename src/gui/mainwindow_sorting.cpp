// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the shown category.
#include "mainwindow.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "useful_tools.h"

#include <QHash>
#include <QItemSelection>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// UTF-16 units in the order of the characters they encode: the units of
// characters beyond U+FFFF (surrogates) after those of U+E000 to U+FFFF.
int codeOrder(ushort unit) {
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

bool nameSortsBefore(const QString &name, const QString &other) {
    const int common = std::min(name.size(), other.size());
    for (int n = 0; n < common; ++n) {
        const ushort a = name.at(n).unicode();
        const ushort b = other.at(n).unicode();
        if (a != b)
            return codeOrder(a) < codeOrder(b);
    }
    return name.size() < other.size();
}

// Row r of table takes the cells of row order[r]. Each cycle of the order is
// followed, so a cell is put back while the processor still holds it, and a
// row that keeps its place is left alone. Views are told once, not twice for
// each cell moved.
void reorderRows(QTableWidget *table, const QList<int> &order) {
    const int rowCount = table->rowCount();
    const int columnCount = table->columnCount();
    {
        const QSignalBlocker quiet(table->model());
        std::vector<bool> placed(static_cast<size_t>(rowCount));
        std::vector<QTableWidgetItem *> first(static_cast<size_t>(columnCount));
        for (int start = 0; start < rowCount; ++start) {
            if (placed[static_cast<size_t>(start)] || order.at(start) == start)
                continue;
            for (int column = 0; column < columnCount; ++column)
                first[static_cast<size_t>(column)] = table->takeItem(start, column);
            int row = start;
            for (int from = order.at(row); from != start; row = from, from = order.at(row)) {
                for (int column = 0; column < columnCount; ++column)
                    table->setItem(row, column, table->takeItem(from, column));
                placed[static_cast<size_t>(row)] = true;
            }
            for (int column = 0; column < columnCount; ++column)
                table->setItem(row, column, first[static_cast<size_t>(column)]);
            placed[static_cast<size_t>(row)] = true;
        }
    }
    if (rowCount > 0)
        emit table->model()->dataChanged(table->model()->index(0, 0),
                                         table->model()->index(rowCount - 1, columnCount - 1));
}

qint64 numericKey(DownloadSort sort, const QString &cell) {
    switch (sort) {
    case DownloadSort::Size:
        return sizeSortKey(cell);
    case DownloadSort::Status:
        return statusSortRank(cell);
    default: // names are compared as text, not as numbers
        return dateSortKey(cell);
    }
}

} // namespace

qint64 sizeSortKey(const QString &sizeText) {
    return convertToByte(sizeText).value_or(0);
}

int statusSortRank(const QString &status) {
    static const QStringList ranked = {QStringLiteral("complete"), QStringLiteral("stopped"),
                                       QStringLiteral("error"), QStringLiteral("downloading"),
                                       QStringLiteral("waiting")};
    const int index = ranked.indexOf(status);
    return index < 0 ? 6 : index + 1;
}

qint64 dateSortKey(const QString &date) {
    // The form nowDate writes; '0' stands for a digit.
    static const QString form = QStringLiteral("0000/00/00 , 00:00:00");
    if (date.size() != form.size())
        return 0;
    qint64 number = 0;
    for (int n = 0; n < form.size(); ++n) {
        const QChar c = date.at(n);
        if (form.at(n) != QLatin1Char('0')) {
            if (c != form.at(n))
                return 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

int sortColumn(DownloadSort sort) {
    switch (sort) {
    case DownloadSort::Name:
        return 0;
    case DownloadSort::Status:
        return 1;
    case DownloadSort::Size:
        return 2;
    case DownloadSort::FirstTry:
        return 10;
    case DownloadSort::LastTry:
        return 11;
    }
    return 0;
}

QList<int> sortedRows(DownloadSort sort, const QStringList &cells) {
    std::vector<int> rows(static_cast<size_t>(cells.size()));
    std::iota(rows.begin(), rows.end(), 0);
    if (sort == DownloadSort::Name) {
        std::stable_sort(rows.begin(), rows.end(), [&cells](int a, int b) {
            return nameSortsBefore(cells.at(a), cells.at(b));
        });
    } else {
        std::vector<qint64> keys;
        keys.reserve(rows.size());
        for (const QString &cell : cells)
            keys.push_back(numericKey(sort, cell));
        // Ranks go up; sizes and dates down, the largest and newest first.
        const bool ascending = sort == DownloadSort::Status;
        std::stable_sort(rows.begin(), rows.end(), [&keys, ascending](int a, int b) {
            const qint64 left = keys[static_cast<size_t>(a)];
            const qint64 right = keys[static_cast<size_t>(b)];
            return ascending ? left < right : left > right;
        });
    }
    return QList<int>(rows.begin(), rows.end());
}

QStringList sortedGidList(const QStringList &gidList, const QStringList &rowGids) {
    // Counted, so a gid listed twice stays twice and one listed once is
    // taken by one row only.
    QHash<QString, int> unplaced;
    unplaced.reserve(gidList.size());
    for (const QString &gid : gidList)
        ++unplaced[gid];
    QStringList shown;
    shown.reserve(gidList.size());
    for (auto gid = rowGids.crbegin(); gid != rowGids.crend(); ++gid) {
        const auto count = unplaced.find(*gid);
        if (count == unplaced.end() || *count == 0)
            continue;
        --*count;
        shown.append(*gid);
    }
    QStringList sorted;
    sorted.reserve(gidList.size());
    for (const QString &gid : gidList) {
        int &count = unplaced[gid];
        if (count > 0) {
            --count;
            sorted.append(gid);
        }
    }
    return sorted + shown;
}

void MainWindow::sortByName() {
    holdTableThen([this] { sortByName2(); });
}

void MainWindow::sortBySize() {
    holdTableThen([this] { sortBySize2(); });
}

void MainWindow::sortByStatus() {
    holdTableThen([this] { sortByStatus2(); });
}

void MainWindow::sortByFirstTry() {
    holdTableThen([this] { sortByFirstTry2(); });
}

void MainWindow::sortByLastTry() {
    holdTableThen([this] { sortByLastTry2(); });
}

void MainWindow::sortByName2() {
    sortDownloadTable(DownloadSort::Name);
}

void MainWindow::sortBySize2() {
    sortDownloadTable(DownloadSort::Size);
}

void MainWindow::sortByStatus2() {
    sortDownloadTable(DownloadSort::Status);
}

void MainWindow::sortByFirstTry2() {
    sortDownloadTable(DownloadSort::FirstTry);
}

void MainWindow::sortByLastTry2() {
    sortDownloadTable(DownloadSort::LastTry);
}

void MainWindow::sortDownloadTable(DownloadSort sort) {
    const int rowCount = download_table->rowCount();
    const int columnCount = download_table->columnCount();
    QStringList cells;
    QStringList gidsBefore;
    cells.reserve(rowCount);
    gidsBefore.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        cells.append(cellText(row, sortColumn(sort)));
        gidsBefore.append(cellText(row, 8));
    }
    // Row r now shows what row order[r] showed.
    const QList<int> order = sortedRows(sort, cells);

    // The rows' own cells move, so the table shows what the last batch left.
    reorderRows(download_table, order);

    // The selected downloads stay selected, so a command after the sort
    // takes the rows the user chose.
    QSet<int> selected;
    for (const QModelIndex &index : download_table->selectionModel()->selectedRows())
        selected.insert(index.row());
    QItemSelection selection;
    QStringList rowGids;
    rowGids.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const int from = order.at(row);
        if (selected.contains(from))
            selection.select(download_table->model()->index(row, 0),
                             download_table->model()->index(row, columnCount - 1));
        rowGids.append(gidsBefore.at(from));
    }
    if (!selected.isEmpty())
        download_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The next batch finds each gid where it is now; the first row from the
    // top counts, as in a rescan.
    m_rowOfGid.clear();
    m_rowOfGid.reserve(rowCount);
    for (int row = rowCount - 1; row >= 0; --row)
        m_rowOfGid.insert(rowGids.at(row), row);

    const QString category = current_category_tree_index.data().toString();
    if (const std::optional<DbRecord> record =
            marrowvale_db->searchCategoryInCategoryTable(category)) {
        const QStringList gids = record->value(QStringLiteral("gid_list")).toStringList();
        const QStringList sorted = sortedGidList(gids, rowGids);
        if (sorted != gids)
            marrowvale_db->updateCategoryTable(
                {{{QStringLiteral("category"), category}, {QStringLiteral("gid_list"), sorted}}});
    }
    checking_flag.store(0);
}
