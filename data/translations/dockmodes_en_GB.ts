<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Shows the unprocessed picture (left) and the result (right) pixel for pixel around the pointer. %1 holds the spot; a click on the picture switches the view.</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Shows the finishing panels: noise reduction, grain, sensor defects and local adjustments.</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Shows the filter catalogue, the chosen filters and the information assistant.</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Saves the result as an animation for web pages.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title shown in the animation.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Name shown in the animation.</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG quality of the animation's pictures.</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Computes the animation and saves it.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget tavin VERSION_PRO</source>
        <translation>&lt;b&gt;Noise reduction and finishing&lt;/b&gt;&lt;p&gt;The finishing mode offers noise reduction, grain, sensor defects and local adjustments; the expert mode the filter catalogue with the chosen filters. The magnifier compares picture and result under the pointer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
</context>
</TS>
