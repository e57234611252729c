/*
 * Presents the document's macro rows to a Qt table view without copying them. reload() resets the
 * model and stores a row count taken from the document; data() reads each cell from the document's
 * commands and the row's state at draw time, after checking through holds() that the row still
 * exists. Headers come from model::ColumnHeading. The model keeps only a reference, so the
 * document must outlive it.
 */
#include "macro_list_model.h"

#include "platform/qt_text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tavrik::mainwnd {

MacroListModel::MacroListModel(model::TavrikDocument &document, std::array<QIcon, 4> stateIcons, QObject *parent)
    : QAbstractTableModel(parent), m_document(document), m_stateIcons(std::move(stateIcons))
{ }

void MacroListModel::reload()
{
    beginResetModel();
    // A view addresses rows with int; rows past that stay in the file but are not shown.
    m_rowCount = static_cast<int>(std::min<size_t>(m_document.list().size(), std::numeric_limits<int>::max()));
    endResetModel();
}

int MacroListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: rows exist only under the root.
    return parent.isValid() ? 0 : m_rowCount;
}

int MacroListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(model::kColumnCount);
}

bool MacroListModel::holds(int row) const
{
    // Checks the document's current size, not m_rowCount, so a row removed since the last reload()
    // gets no data; rows are also empty while the commands are not bound.
    return row >= 0 && static_cast<size_t>(row) < m_document.list().size() && m_document.commandsBound();
}

QVariant MacroListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !holds(index.row()))
        return {};
    const auto row = static_cast<size_t>(index.row());
    const auto column = static_cast<size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, which helps when a column is too narrow to show it whole.
    case Qt::ToolTipRole:
        return platform::ToQString(m_document.commands().columnText(row, column));
    case Qt::DecorationRole:
        if (column == 0)
            return m_stateIcons.at(static_cast<size_t>(m_document.list().row(row).state));
        return {};
    default:
        return {};
    }
}

QVariant MacroListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column titles are given; vertical headers and other roles get an empty value.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        static_cast<size_t>(section) >= model::kColumnCount)
        return {};
    return platform::ToQString(model::ColumnHeading(static_cast<size_t>(section)));
}

} // namespace tavrik::mainwnd
