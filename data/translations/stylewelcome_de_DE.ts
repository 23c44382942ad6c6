<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface-Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie im Farbfeld, um die Farbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Wählt die hellen Farben des Farbfelds.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rundet die Ecken von Schaltflächen und Feldern ab.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt die gewählte Farbe und das Design.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster ohne Änderung.</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt das Willkommensfenster bei jedem Start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster.</translation>
    </message>
</context>
</TS>
