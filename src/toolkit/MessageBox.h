#pragma once
// The toolkit's modal message box: a prompt, an OK button only, no icon, and
// the application's title.

#include <QString>

class QWidget;

namespace toolkit {

void showMessage(QWidget *parent, const QString &prompt);

} // namespace toolkit
