#pragma once
// List box with the click rule the window's code relies on: clearing the list
// and adding items raise nothing; a selection, by the user (mouse or keys) or
// from code with setListIndex, raises clicked() once, at once and nested, and
// so does a click on the item already selected. As in the platform's list
// box, only the left button chooses, and a click beside the items or with
// Ctrl on the selected one keeps the selection. Items are kept sorted by text.

#include <QListWidget>

namespace toolkit {

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void clearItems();
    void addListItem(const QString &text);
    QString listItem(int index) const;
    int listIndex() const; // -1 when nothing is selected
    void setListIndex(int index);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    void onSelectionChanged();
    bool m_quiet = false;
};

} // namespace toolkit
