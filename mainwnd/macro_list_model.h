// The rows of the open macro list as the main window's list view reads them: each cell is
// asked for when it is drawn, so a list of millions of macros costs no object per row.
// The document stays the one owner of the rows; the window calls reload() after every
// change of the list, since the rows change behind the model's back.
#pragma once

#include "model/tavrik_document.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

namespace tavrik::mainwnd {

class MacroListModel : public QAbstractTableModel {
public:
    // `stateIcons` are the pictures of the row states 0 to 3.
    MacroListModel(model::TavrikDocument &document, std::array<QIcon, 4> stateIcons, QObject *parent = nullptr);

    // Takes the document's rows as they are now; the view forgets its selection.
    void reload();

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Whether `row` is still in the document: at shut-down the rows go while the view
    // still shows them.
    [[nodiscard]] bool holds(int row) const;

    model::TavrikDocument &m_document;
    std::array<QIcon, 4> m_stateIcons;
    int m_rowCount = 0;
};

} // namespace tavrik::mainwnd
