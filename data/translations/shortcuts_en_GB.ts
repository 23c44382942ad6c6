<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens this list in your web browser</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the list of keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Selective painter</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Stencil retouch</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry masks</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Start page (new project)</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load image series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export image series</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset window positions</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Tavinor homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About Tavinor</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Show EXIF data</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Show histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show or hide the interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (1:1)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the magnifier</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the first image</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the last image</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Actual size (1:1)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint: add</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint: add within edges</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Paint: remove</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Paint: remove within edges</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Paint: smooth</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pick colour</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: ray cast</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Weaker edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Stronger edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Show or hide the mask</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select the previous stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select the next stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stencils on or off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete the selected stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller stencil</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select the previous shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select the next shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete the selected shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show no shapes</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show the selected shape</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all shapes</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move down</translation>
    </message>
</context>
</TS>
