<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise the style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the colour field to choose the interface colour.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen interface colour.</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>bright design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Uses the bright colours of the colour field.</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>round design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rounds the corners of buttons and fields.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applies the chosen colour and design.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window without a change.</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows the welcome window at every start.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window.</translation>
    </message>
</context>
</TS>
