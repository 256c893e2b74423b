#include "window/AppIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace window {

void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(OrganizationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/varnolex.png")));
}

} // namespace window
