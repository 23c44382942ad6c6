// The block of RAW adjustment values handed to the application's RAW
// adjustment chain: 80 consecutive 4-byte slots. Float slots hold relative
// values 0..1 (IEEE single precision); slot 68 (automatic fit of the
// geometry) and slot 79 (panorama mode) are 32-bit integer flags; slots 6,
// 73 and 74 are reserved. The slot order and width are fixed: camera
// profiles and the adjustment module address the block by slot.
#ifndef TAVINOR_MP_RAWADJUST_H
#define TAVINOR_MP_RAWADJUST_H

#ifdef __cplusplus
extern "C" {
#endif

#define MP_RAWADJUST_SLOTS 80

typedef union MP_RAWADJUST_SLOT {
    float f;
    int i;
} MP_RAWADJUST_SLOT;

typedef struct MP_RAWADJUST_DATA {
    MP_RAWADJUST_SLOT slot[MP_RAWADJUST_SLOTS];
} MP_RAWADJUST_DATA;

#ifdef __cplusplus
}
static_assert(sizeof(MP_RAWADJUST_DATA) == 320, "the RAW adjustment block is 80 four-byte slots");
#endif

#endif
