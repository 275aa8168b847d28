// Character creation: the flow from the main menu's CREATE to the first save,
// the personal choices, the physique and attributes, and the skill adjustment.
#pragma once

// --- Physique and attributes
// --------------------------------------------------

// Height, build class and weight by dice and the player's culture.
void roll_physique();
// Psyche and the eleven attributes (at most 18) by dice and the culture.
void roll_attributes();
// The course reward: each attribute of 17 or less rises by 1.
void raise_attributes();
// Build class 1..5 of a 3d6 build roll; weight in pounds of a height and class;
// the strength shift of a weight.
int build_class(int build_roll);
int weight_for(int height, int build);
int strength_by_weight(int weight);
