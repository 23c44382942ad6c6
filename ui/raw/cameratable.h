// The supported RAW cameras, one entry per camera: maker, one blank, model.
// The table is written at build time by tools/cameralist from the camera list
// of the LibRaw that FreeImage decodes RAW files with; makers' entries stand
// together, and no maker name begins another maker's name.
#ifndef TAVINOR_UI_RAW_CAMERATABLE_H
#define TAVINOR_UI_RAW_CAMERATABLE_H

extern const char *const g_szSupportedCameras[];
extern const int g_iSupportedCameraCount;
// "LibRaw " and the version of the library the table was read from.
extern const char *const g_szSupportedCameraSource;

#endif
