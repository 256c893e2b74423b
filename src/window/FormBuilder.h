#pragma once
// Turns the window description into widgets on a given window.

#include <QHash>
#include <QString>

class QWidget;

namespace window {

// Every control built, by "Name" or, for a member of a group, "Name(index)".
using FormControls = QHash<QString, QWidget *>;

QString controlKey(const char *name, int index);

FormControls buildForm(QWidget *window);

} // namespace window
