// The picture of what the character is doing, beside the status cells. A work
// picture (felling, tanning ...) stays until the next command begins, even if
// the panel is refreshed with a plain posture in between.
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"

int activity_code = 1;
int shown_activity = 999;
int work_picture_shown = 0;

namespace {

struct ActivityPicture {
  int code;
  const char* file;
  int work;
};

constexpr ActivityPicture activity_pictures[] = {
    {1, "act_standing.jpg", 0},        {2, "act_hiding.jpg", 0},     {3, "act_fallen.jpg", 0},
    {4, "watercraft.png", 0},          {5, "act_running.jpg", 0},    {6, "act_sleep.jpg", 0},
    {100, "act_physician.jpg", 0},     {101, "act_ritual.jpg", 0},   {102, "act_treefall.jpg", 1},
    {103, "act_archery.jpg", 0},       {104, "act_trapset.jpg", 1},  {105, "act_firemake.jpg", 1},
    {106, "act_fish.jpg", 0},          {107, "act_fireburn.jpg", 1}, {108, "act_woodwork.jpg", 1},
    {109, "act_bigwoodwork.jpg", 1},   {110, "act_gotfish.jpg", 1},  {200, "act_harvest.jpg", 1},
    {201, "act_shroomharvest.jpg", 1}, {202, "act_tanning.jpg", 1},  {203, "act_dry.jpg", 1},
    {204, "act_swimming.jpg", 0},
};

// Any code not listed shows the standing picture.
const ActivityPicture& picture_of(int code) {
  for (const ActivityPicture& p : activity_pictures)
    if (p.code == code) return p;
  return activity_pictures[0];
}

}  // namespace

const char* activity_picture(int code) { return picture_of(code).file; }
int is_work_picture(int code) { return picture_of(code).work; }

void show_activity_picture(int code) {
  if (code != 0) activity_code = code;
  const ActivityPicture& picture = picture_of(activity_code);
  if (work_picture_shown && !picture.work) return;
  if (activity_code == shown_activity) return;
  work_picture_shown = picture.work;
  show_picture(picture.file, 665, 25);
  shown_activity = activity_code;
  draw_bevel_box(665, 25, 790, 185, 0);
}
