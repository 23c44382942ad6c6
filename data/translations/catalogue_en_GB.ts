<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping operators. A double click adds the operator to the filter list.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Every filter available. A double click adds a filter to the chosen filters; the context menu shows and hides categories.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen filters in the order they are applied. Drag to reorder, tick to switch a filter on or off, double click to remove it.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show filters of every importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show only the most important filters</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show only filters of medium importance</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show only special-purpose filters</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search filters by name: only filters whose name contains the text stay visible.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama-ready filters only</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Switch all on</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Switch on up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Switch on only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
</TS>
