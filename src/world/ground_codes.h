// Codes of the ground byte of a map cell: the ground cover in bits 0-2 and the
// bedrock in bits 3-5 (read and written with with_ground_cover, with_bedrock
// and bedrock_of of world/layers.h).
#pragma once

enum GroundCover : int {
  cover_none = 0,
  cover_lichen = 1,
  cover_moss = 2,
};

enum Bedrock : int {
  bedrock_none = 0,
  bedrock_base_rock = 1,
  bedrock_crag = 2,
};
