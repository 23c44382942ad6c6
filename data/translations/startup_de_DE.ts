<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Die Suche nach einer neuen Version war nicht möglich.</source>
        <translation>Die Suche nach einer neuen Version war nicht möglich.</translation>
    </message>
</context>
</TS>
