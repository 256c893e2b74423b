#pragma once
// List box with the click rule the window's code relies on: clearing the list
// and adding items raise nothing; a selection, by the user (mouse or keys) or
// from code with setListIndex, raises clicked() once, at once and nested.
// Items are kept sorted by their text.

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

private:
    void onSelectionChanged();
    bool m_quiet = false;
};

} // namespace toolkit
