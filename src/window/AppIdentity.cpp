/*
 * Hands the constants of AppIdentity.h to Qt as the application's name, organization and version,
 * and sets the embedded icon as the default window icon.
 */
#include "window/AppIdentity.h"

#include "window/EmbeddedBitmaps.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace window {

void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(OrganizationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ApplicationVersion));
    QGuiApplication::setWindowIcon(windowIcon());
}

} // namespace window
