/*
 * Keeps a sorted, single-selection list silent when code clears it or adds items, by setting a
 * quiet flag around those calls. The selection-changed slot emits clicked() only when the flag is
 * off. The mouse handler adds a clicked() for a press on the item that is already selected, which
 * changes no selection.
 */
#include "toolkit/ListBox.h"

#include <QMouseEvent>

namespace toolkit {

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(true);
    // Like the list boxes the layout was drawn for: long names are clipped.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::onSelectionChanged);
}

void ListBox::clearItems()
{
    // Clearing a list that has a selection changes the selection, which would otherwise raise
    // clicked().
    m_quiet = true;
    clear();
    m_quiet = false;
}

void ListBox::addListItem(const QString &text)
{
    m_quiet = true;
    addItem(text);
    m_quiet = false;
}

QString ListBox::listItem(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

int ListBox::listIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::setListIndex(int index)
{
    // A negative index empties the selection silently. A valid index goes through setCurrentRow,
    // so the selection change raises clicked().
    if (index < 0) {
        m_quiet = true;
        clearSelection();
        setCurrentRow(-1);
        m_quiet = false;
        return;
    }
    setCurrentRow(index);
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // Read before the base handler runs, since that handler may change the selection.
    const bool again = pressed.isValid() && selectionModel()->isSelected(pressed);
    QListWidget::mousePressEvent(event);
    // The selection stays as it was, yet the user has clicked an item.
    if (again && !m_quiet)
        emit clicked();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    // A press beside the items keeps the current selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // A deselecting command, such as a Ctrl-click on the selected item, becomes no update.
    return (flags & QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : flags;
}

void ListBox::onSelectionChanged()
{
    // The check listIndex() >= 0 leaves out a change to an empty selection.
    if (!m_quiet && listIndex() >= 0)
        emit clicked();
}

} // namespace toolkit
