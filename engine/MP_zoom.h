// Preview sizes and resampling of working images and 16-bit weight maps.
//
// A zoom maps the source window [x0, x1) x [y0, y1) of a srcWidth x
// srcHeight image onto a dstWidth x dstHeight destination whose rows are
// dstPitch pixels apart (all passed as floats, whole numbers in practice):
// a copy when the window has the destination's size, bilinear interpolation
// when either scale factor is below 2, an area average otherwise. Nothing is
// written when a buffer is missing or a destination size is not positive.
#ifndef TAVINOR_MP_ZOOM_H
#define TAVINOR_MP_ZOOM_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Preview size for a megapixel budget: both sides shrink by the first factor
// 0.9999, 0.9998, ... (not below 0.0002) whose area fits. Sets the engine's
// preview scaling factor; outScale may be null.
void MP_UI_calcPreviewResolution(float *outWidth, float *outHeight, float *outScale, float width,
                                 float height, float megapixels);

// The dispatchers: MP_UI_ runs on the calling thread, MP_MT_ on the task pool.
void MP_UI_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1);
void MP_MT_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1);
// Copy (nearest pixel when the sizes differ); srcHeight may be 0.
void MP_UI_zoomPreviewPictureSimple(const unsigned short *src, unsigned short *dst, float dstWidth,
                                    float dstHeight, float dstPitch, float srcWidth,
                                    float srcHeight, float x0, float y0, float x1, float y1);
// Bilinear, 14-bit weights, neighbours clamped to the image.
void MP_UI_zoomPreviewPictureInterpolate(const unsigned short *src, unsigned short *dst,
                                         float dstWidth, float dstHeight, float dstPitch,
                                         float srcWidth, float srcHeight, float x0, float y0,
                                         float x1, float y1);
void MP_MT_zoomPreviewPictureInterpolate(const unsigned short *src, unsigned short *dst,
                                         float dstWidth, float dstHeight, float dstPitch,
                                         float srcWidth, float srcHeight, float x0, float y0,
                                         float x1, float y1);
// Area average over windows of 2 * trunc(s / 2) pixels, clipped at the edges.
void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short *src, unsigned short *dst,
                                                    float dstWidth, float dstHeight,
                                                    float dstPitch, float srcWidth,
                                                    float srcHeight, float x0, float y0, float x1,
                                                    float y1);
void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short *src, unsigned short *dst,
                                                    float dstWidth, float dstHeight,
                                                    float dstPitch, float srcWidth,
                                                    float srcHeight, float x0, float y0, float x1,
                                                    float y1);
// Bilinear zoom of a single-channel 16-bit map.
void MP_MT_zoomWeightBufferInterpolate(const unsigned short *src, unsigned short *dst,
                                       float dstWidth, float dstHeight, float dstPitch,
                                       float srcWidth, float srcHeight, float x0, float y0,
                                       float x1, float y1);
// Supersampled bilinear zoom of float RGB pixels.
void MP_UI_zoomPreviewPictureInterpolateQuantize(const float *src, float *dst, float dstWidth,
                                                 float dstHeight, float dstPitch, float srcWidth,
                                                 float srcHeight, float x0, float y0, float x1,
                                                 float y1);

// Fills MP_izoomtable (MP_interpol.h) with the interpolation curve of a type:
// 1 linear, 2 square root, 3 cube root, 4 S-curve, 5 and 6 S-curves of the
// roots; any other type gives zero weights (no interpolation).
void MP_UI_CalcZoomTable(int type);

// Panorama view: the arguments a projection task reads through vars.
typedef struct MP_PanoramaViewArgs {
    int viewWidth, viewHeight, viewPitch;
    int srcWidth, srcHeight;
    const unsigned short *src;
    float yaw, pitch, zoom;
    void *dst; // ARGB words, viewPitch per row
} MP_PanoramaViewArgs;

// The projection task (defined with the panorama view); renders the view
// rows [starty, endy).
void MP_task_CalcPanoramaView(TaskFuncParams params);

// Cuts the view rows into one band per task with band ends rounded down to
// multiples of 32 (the projection works in blocks of 16 or 32 rows) and
// runs the projection task on them.
// Binds another projection task (tests, stand-ins); returns the one bound
// before. Null restores the panorama view's own task.
MP_TaskFunc MP_SetPanoramaViewTask(MP_TaskFunc task);
void MP_MT_CalcPanoramaView(int viewWidth, int viewHeight, int viewPitch, int srcWidth,
                            int srcHeight, const unsigned short *src, float yaw, float pitch,
                            float zoom, void *dst);

#ifdef __cplusplus
}
#endif

#endif
