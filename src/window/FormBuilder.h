#pragma once
// Turns the window description into widgets on a given window.

#include <QHash>
#include <QSize>
#include <QString>

class QWidget;

namespace window {

// Every control built, by "Name" or, for a member of a group, "Name(index)".
using FormControls = QHash<QString, QWidget *>;

QString controlKey(const char *name, int index);

FormControls buildForm(QWidget *window);

// The inside of the diagram's control, in pixels at a device-pixel ratio of 1:
// the size the diagram is shown at, and that of its embedded shown-size copy.
QSize diagramShownSize();

} // namespace window
