// The family registry: every application of the product family keeps one
// small INI file about itself in ~/Orbavine Series/, and reads the others'
// files to offer them as targets of a result. This is the writer of our own
// entry, and the identity of this application it is made from.
//
// The identity is the shipped info.ini in the contents folder (in place of
// an application bundle's information file): "CFBundleDisplayName" names the
// executable in the application folder, "CFBundleIdentifier" the identifier
// other applications start it by. It is read at each call.
#ifndef TAVINOR_PLATFORM_FAMILYREGISTRY_H
#define TAVINOR_PLATFORM_FAMILYREGISTRY_H

#include <QString>

namespace Platform {

// This application's place in the family and its version.
constexpr int kVersionFamily = 5;
constexpr int kVersionVersion = 3;
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 27;
constexpr int kVersionBuild = 2713;

// "2.27.2713": the three numbers joined by ".".
QString versionText();
// The shipped identity file: the contents folder's info.ini.
QString applicationInfoFile();
// This application's registry file: ~/Orbavine Series/Tavinor.ini.
QString familyRegistryFile();

// Writes "Path" = applicationFolder, "Display_Name" and "Application" from
// the identity file's keys (each only when present there) and the five
// version keys into registryFile. Keys of an existing file that are not
// written keep their values. False when the file could not be written.
bool writeFamilyRegistryEntry(const QString &registryFile, const QString &applicationFolder,
                              const QString &infoFile);

} // namespace Platform

// Writes this application's registry entry (the application folder of the
// running program, the shipped identity). A failure is reported on standard
// error; start-up goes on.
void WriteVersionIni();

#endif
