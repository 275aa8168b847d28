// Food and carcasses age one day at a time; every object has a quality grade
// 1..5 and a flag telling whether the player knows it.
#pragma once
#include "core/objects.h"

// One day of spoilage of a copy of the object's record: 0 nothing happened,
// 1 one day less, 2 the freshness ran out or the thing spoiled now. The aged record
// goes to out on 1 and 2; the stored object is not changed. force 1 spoils at once.
int spoil_object(int id, int force, int terrain, ObjectRecord* out);
// The same step, aged in template_object (loaded through current_object).
int spoil_object_to_template(int id, int force, int terrain);

void set_quality_grade(int grade, ObjectRecord* record);
int quality_grade(const ObjectRecord* record);
// A non-zero flag marks the grade known, 0 marks it unknown; the grade stays.
void set_quality_known(int flag, ObjectRecord* record);
int quality_known(const ObjectRecord* record);
