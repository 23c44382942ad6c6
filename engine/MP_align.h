// Exposure alignment: the tuning of the zoom, rotation and shift searches.
#ifndef TAVINOR_MP_ALIGN_H
#define TAVINOR_MP_ALIGN_H

#ifdef __cplusplus
extern "C" {
#endif

// Search tuning, all set together by MP_UI_SetAlignQualityValues.
extern float MP_align_zoom_percent;          // largest relative zoom change searched
extern int MP_align_zoom_steps;              // zoom steps on each side of 1
extern int MP_align_zoom_centersteps;        // zoom centres on each side of the image centre, per axis
extern int MP_align_zoom_abtastrate;         // samples per side of the zoom measure
extern int MP_align_zoom_abtastrateC;        // the same when the zoom centre is the image centre
extern float MP_align_rotate_maxangle;       // largest rotation searched, degrees
extern int MP_align_rotate_anglesteps;       // angle steps on each side of 0
extern int MP_align_rotate_centersteps;      // rotation centres on each side of the image centre
extern int MP_align_rotate_abtastrate;       // samples per side of the rotation measure
extern int MP_align_rotate_abtastrateC;      // the same when the rotation centre is the image centre
extern float MP_align_scroll_radius;         // largest shift as a share of the mean side length
extern int MP_align_scroll_abtastrate;       // samples per side of the shift measure
extern int MP_align_scroll_equallinesx_stop; // twice the fruitless horizontal candidates ending a direction
extern int MP_align_scroll_equallinesy_stop; // the same for vertical candidates
extern int MP_align_detail_equallines_stop;  // fruitless rows that end a node search of the mesh alignment
extern int MP_align_mulitpass_maxpasses;     // passes of a multi-pass alignment
extern float MP_align_multipass_minimumimprove; // summed improvement a pass needs for the next to run
extern float MP_align_minimum_improvement;   // improvement that lets a pass be kept
extern float MP_def_pic_min_equality;        // lowest congruence after a kept pass
extern float MP_def_pic_percentil_for_equal; // congruence from which images count as aligned
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern int MP_align_zoom_predict_direction;

// Sets the search tuning of quality level 0..3 (a level above 3 or below 0
// gives level 1) and prints it while the kernel-output setting is on.
void MP_UI_SetAlignQualityValues(int level);

#ifdef __cplusplus
}
#endif

#endif
