/*
 * Shows a modal box with an OK button only, titled with the application name, and waits until the
 * user closes it.
 */
#include "toolkit/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace toolkit {

void showMessage(QWidget *parent, const QString &prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), prompt,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace toolkit
