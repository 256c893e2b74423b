#pragma once
// Who the application says it is: its title (also the message box's title),
// maker and version.

namespace window {

constexpr const char *ApplicationName = "Varnolex";
constexpr const char *OrganizationName = "Korvessa";
constexpr const char *ApplicationVersion = "1.00.0012";

void applyApplicationIdentity();

} // namespace window
