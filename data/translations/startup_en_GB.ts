<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Die Suche nach einer neuen Version war nicht möglich.</source>
        <translation>The check for a newer version could not be made.</translation>
    </message>
</context>
</TS>
